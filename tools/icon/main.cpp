// velmora-icon: draws the application icon (a full-bleed square with one bold mark, simpler at
// the smallest sizes) at every size a desktop asks for (PNG) and as SVG, and the web app's icons
// (plain and maskable), with the game's own widgets and renderer. Run by the build.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/DataFiles.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/headless/HeadlessDriver.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "scenes/Theme.h"
#include "scenes/UiFactory.h"
#include "tools/icon/SvgPainter.h"

namespace fs = std::filesystem;

namespace {

// The icon's side in canvas pixels.
constexpr float ICON_SIDE = 720;

// The icon: a full-bleed ink square holding one bold, high-contrast mark. At full size the mark
// is a pale gold cross inside a gold ring (the letter wheel); the small sizes (16 to 32 pixels)
// draw the cross alone, larger and thicker, so it stays a clear shape of a few pixels.
void BuildIcon(bool simple) {
    using engine::Image;
    engine::GameObject* canvas = UiFactory::MakeCanvas();
    UiFactory::Panel(canvas, "Ground", {0, 0}, {ICON_SIDE, ICON_SIDE}, Theme::INK);
    const float bar = simple ? 190 : 92;
    const float height = simple ? 600 : 400;
    const float arm = simple ? 500 : 300;
    const float armY = simple ? 95 : 60;
    if (!simple) {
        Image* ring = UiFactory::Panel(canvas, "Wheel", {0, 0}, {580, 580}, Theme::GOLD,
                                       Image::Shape::Ring);
        ring->ringThickness = 58;
    }
    UiFactory::Panel(canvas, "CrossUpright", {0, 0}, {bar, height}, Theme::GOLD_PALE,
                     Image::Shape::RoundedRectangle, bar * 0.12f);
    UiFactory::Panel(canvas, "CrossArm", {0, armY}, {arm, bar}, Theme::GOLD_PALE,
                     Image::Shape::RoundedRectangle, bar * 0.12f);
}

void BuildIconScene() {
    BuildIcon(false);
}

void BuildSimpleIconScene() {
    BuildIcon(true);
}

// Draws the icon at side x side pixels with transparent corners: drawn once on black and once on
// white, the difference of the two gives each pixel's coverage.
SDL_Surface* DrawIcon(int side) {
    int height = static_cast<int>(std::ceil(side * 1280.0 / 720.0));
    engine::Offscreen dark(side, height), light(side, height);
    if (!dark.ok() || !light.ok()) return nullptr;
    dark.renderer().background = dark.renderer().barColor = engine::Color(0, 0, 0, 1);
    light.renderer().background = light.renderer().barColor = engine::Color(1, 1, 1, 1);
    dark.Draw();
    light.Draw();
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    int top = (height - side) / 2;
    auto* pixels = static_cast<Uint8*>(out->pixels);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            engine::Color b = dark.Pixel(x, y + top), w = light.Pixel(x, y + top);
            float alpha = std::clamp(1.0f - (w.g - b.g), 0.0f, 1.0f);
            auto channel = [&](float v) {
                float c = alpha > 0 ? v / alpha : 0;
                return static_cast<Uint8>(std::clamp(c, 0.0f, 1.0f) * 255 + 0.5f);
            };
            Uint8* p = pixels + y * out->pitch + x * 4;
            p[0] = channel(b.r);
            p[1] = channel(b.g);
            p[2] = channel(b.b);
            p[3] = static_cast<Uint8>(alpha * 255 + 0.5f);
        }
    }
    return out;
}

// The web app's "maskable" icon: the icon inside the middle 64 % (the part every mask shape
// keeps) on an opaque square of its own ink.
SDL_Surface* DrawMaskable(int side) {
    const int inner = side * 64 / 100;
    SDL_Surface* emblem = DrawIcon(inner);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    if (!emblem || !out) {
        SDL_FreeSurface(emblem);
        SDL_FreeSurface(out);
        return nullptr;
    }
    const engine::Color ink = Theme::INK;
    SDL_FillRect(out, nullptr,
                 SDL_MapRGBA(out->format, static_cast<Uint8>(ink.r * 255 + 0.5f),
                             static_cast<Uint8>(ink.g * 255 + 0.5f),
                             static_cast<Uint8>(ink.b * 255 + 0.5f), 0xff));
    SDL_SetSurfaceBlendMode(emblem, SDL_BLENDMODE_BLEND);
    SDL_Rect at{(side - inner) / 2, (side - inner) / 2, inner, inner};
    SDL_BlitSurface(emblem, nullptr, out, &at);
    SDL_FreeSurface(emblem);
    return out;
}

bool WritePng(SDL_Surface* surface, const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (!surface || IMG_SavePNG(surface, path.c_str()) != 0) {
        std::fprintf(stderr, "velmora-icon: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: velmora-icon OUTDIR APP_ID\n", stderr);
        return 2;
    }
    const fs::path out = argv[1];
    const std::string id = argv[2];
    engine::Log::SetEchoLevel(engine::Log::Level::Warning);
    Theme::InstallFonts(DataFiles::Places(DataFiles::ProgramFolder(argv[0]), nullptr));
    engine::Engine::RegisterScene("Icon", BuildIconScene);
    engine::Engine::RegisterScene("SimpleIcon", BuildSimpleIconScene);
    engine::HeadlessDriver driver;

    // The small sizes first, in the simpler drawing.
    if (!engine::Engine::LoadSceneNow("SimpleIcon")) return 1;
    driver.Step(2);
    for (int side : {16, 22, 24, 32}) {
        SDL_Surface* icon = DrawIcon(side);
        std::string size = std::to_string(side) + "x" + std::to_string(side);
        const bool ok = WritePng(icon, out / "hicolor" / size / "apps" / (id + ".png"));
        SDL_FreeSurface(icon);
        if (!ok) return 1;
    }

    if (!engine::Engine::LoadSceneNow("Icon")) return 1;
    driver.Step(2);
    for (int side : {48, 64, 128, 256, 512}) {
        SDL_Surface* icon = DrawIcon(side);
        std::string size = std::to_string(side) + "x" + std::to_string(side);
        bool ok = WritePng(icon, out / "hicolor" / size / "apps" / (id + ".png"));
        if (ok && side == 256) ok = WritePng(icon, out / "icon.png");
        SDL_FreeSurface(icon);
        if (!ok) return 1;
    }

    // The web app's icons (web/Site.cmake copies them into the site).
    for (int side : {192, 512}) {
        const std::string name = std::to_string(side) + ".png";
        SDL_Surface* icon = DrawIcon(side);
        bool ok = WritePng(icon, out / "web" / ("icon-" + name));
        SDL_FreeSurface(icon);
        SDL_Surface* maskable = DrawMaskable(side);
        ok = ok && WritePng(maskable, out / "web" / ("maskable-" + name));
        SDL_FreeSurface(maskable);
        if (!ok) return 1;
    }

    SvgPainter svg;
    for (const engine::Graphic* g : engine::DrawOrder::Collect()) g->Paint(svg);
    fs::path svgPath = out / "hicolor" / "scalable" / "apps" / (id + ".svg");
    fs::create_directories(svgPath.parent_path());
    std::ofstream file(svgPath);
    file << svg.Document(ICON_SIDE);
    if (!file.flush()) {
        std::fprintf(stderr, "velmora-icon: cannot write %s\n", svgPath.c_str());
        return 1;
    }
    engine::Engine::Reset();
    return 0;
}
