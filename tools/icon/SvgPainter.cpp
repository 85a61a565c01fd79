/*
 * Turns meshes and text runs into SVG elements and wraps them in a square document. Each draw call
 * appends to one shared body, and SVG paints in document order, so calls must come from back to
 * front. World positions become pixels around a centre origin, which the document's view box
 * matches.
 */
#include "tools/icon/SvgPainter.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/ui/FontLibrary.h"

namespace {

// Channels are clamped so each fits two hex digits, and rounded: 0.5 gives 128, written 80. Alpha
// is left to the callers, which write it as an opacity.
std::string Hex(const engine::Color& c) {
    auto ch = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", ch(c.r), ch(c.g), ch(c.b));
    return buf;
}

// World units to SVG units: canvas pixels from the canvas centre, y down.
float X(float worldX) { return worldX * 100; }
// SVG's y axis points down, so a world height of 2 becomes -200.
float Y(float worldY) { return -worldY * 100; }

std::string Escape(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

}  // namespace

void SvgPainter::DrawMesh(const engine::Mesh& mesh) {
    // Paths per colour, in the order the colours first appear, so overlaps keep their order.
    std::vector<std::pair<engine::Color, std::string>> paths;
    // Stops before an incomplete last triple.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        // A fringe triangle fades to transparent on some of its corners: left out.
        if (a.color.a != b.color.a || b.color.a != c.color.a || a.color.a <= 0) continue;
        // Alpha is compared too, since a path has one opacity for all its triangles.
        auto same = [&](const engine::Color& k) {
            return k.r == a.color.r && k.g == a.color.g && k.b == a.color.b && k.a == a.color.a;
        };
        auto it = std::find_if(paths.begin(), paths.end(), [&](auto& p) { return same(p.first); });
        if (it == paths.end()) {
            paths.push_back({a.color, ""});
            it = paths.end() - 1;
        }
        char buf[160];
        std::snprintf(buf, sizeof buf, "M%.2f %.2fL%.2f %.2fL%.2f %.2fZ", X(a.pos.x), Y(a.pos.y),
                      X(b.pos.x), Y(b.pos.y), X(c.pos.x), Y(c.pos.y));
        it->second += buf;
    }
    for (const auto& [color, d] : paths) {
        body_ << "<path fill=\"" << Hex(color) << "\"";
        if (color.a < 1) body_ << " fill-opacity=\"" << color.a << "\"";
        body_ << " d=\"" << d << "\"/>\n";
    }
}

void SvgPainter::DrawText(const TextRun& run) {
    float px = run.size * run.scale.y * 100;
    // SVG places text by its baseline, so the ascent is added to move down from the run's origin
    // at the top.
    float ascent = engine::FontLibrary::Ascent(run.face, run.bold, run.size) * run.scale.y * 100;
    body_ << "<text x=\"" << X(run.origin.x) << "\" y=\"" << Y(run.origin.y) + ascent
          << "\" font-family=\"" << Escape(engine::FontLibrary::Family(run.face))
          << "\" font-size=\"" << px << "\"" << (run.bold ? " font-weight=\"bold\"" : "")
          << " fill=\"" << Hex(run.color) << "\"";
    if (run.color.a < 1) body_ << " fill-opacity=\"" << run.color.a << "\"";
    body_ << ">" << Escape(run.text) << "</text>\n";
}

std::string SvgPainter::Document(float side) const {
    std::ostringstream out;
    // The view box puts 0,0 in the middle: a side of 512 gives "-256 -256 512 512".
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << side << "\" height=\"" << side
        << "\" viewBox=\"" << -side / 2 << " " << -side / 2 << " " << side << " " << side
        << "\">\n"
        << body_.str() << "</svg>\n";
    return out.str();
}
