#include "engine/ui/HeldFrame.h"

#include "engine/ui/Mesh.h"
#include "engine/ui/Painter.h"

namespace engine {

namespace {
// Holds are numbered across every held frame, so a painter tells a new one from the last.
unsigned nextHold = 0;
}  // namespace

void HeldFrame::Hold() {
    if (++nextHold == 0) ++nextHold;
    hold_ = nextHold;
}

void HeldFrame::Paint(Painter& painter) const {
    const Color c = EffectiveColor();
    if (c.a <= 0 || hold_ == 0) return;
    if (painter.DrawHeldFrame(hold_, c.a)) return;
    const Rect r = LocalRect();
    if (r.Width() <= 0 || r.Height() <= 0) return;
    Mesh mesh;
    mesh.AddFan(r.Center(), Mesh::RectOutline(r.min, r.max),
                Color(standIn.r, standIn.g, standIn.b, standIn.a * c.a), 0);
    const Frame f = WorldFrame();
    mesh.Map([&](Vec2 p) { return f.Map(p); });
    painter.DrawMesh(mesh);
}

}  // namespace engine
