// Drawing cost of a busy screen: 200 text labels and 100 shapes on the 720 x 1280 canvas.
//  - FirstFrame: a fresh renderer, so every label is rasterised through SDL_ttf;
//  - CachedFrame: the same screen drawn whole again, text from the texture cache, through SDL's
//    software renderer (which also fills every pixel on the CPU);
//  - SmallChangeFrame: one shape changes colour each frame, so only its box is drawn again over
//    the kept frame (then the kept frame is copied out);
//  - CachedFrameSubmit: only the engine's part of a cached frame (collecting the draw order,
//    building shape meshes, laying out text from the cache), painted into a painter that
//    keeps nothing, as it would cost with a GPU renderer.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/NullPainter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Offscreen.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

void BuildScreen() {
    engine::Engine::Reset();
    auto* canvas = GameObject::Create("Canvas");
    canvas->SetLocalScale(0.01f);
    canvas->SetSize({720, 1280});
    for (int i = 0; i < 100; ++i) {
        auto* o = GameObject::Create("shape", canvas);
        o->SetLocalPosition({-300.0f + (i % 10) * 66, 560.0f - (i / 10) * 60});
        o->SetSize({56, 50});
        auto* img = o->AddComponent<engine::Image>();
        img->shape = i % 3 == 0   ? engine::Image::Shape::Circle
                     : i % 3 == 1 ? engine::Image::Shape::RoundedRectangle
                                  : engine::Image::Shape::Rectangle;
        img->color = Color(0.2f + (i % 5) * 0.15f, 0.5f, 0.8f, 0.9f);
    }
    for (int i = 0; i < 200; ++i) {
        auto* o = GameObject::Create("label", canvas);
        o->SetLocalPosition({-180.0f + (i % 2) * 360, -10.0f - (i / 2) * 6.2f});
        o->SetSize({340, 30});
        auto* t = o->AddComponent<engine::Text>();
        t->text = "Chapter " + std::to_string(i + 1) + " of the book";
        t->font = i % 2 ? engine::FontFace::Serif : engine::FontFace::Sans;
        t->fontSize = 24;
        t->color = Color(1, 1, 1);
    }
}

void FirstFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    BuildScreen();
    for (auto _ : state) {
        state.PauseTiming();
        auto* target = new engine::Offscreen(720, 1280);
        state.ResumeTiming();
        target->Draw();
        state.PauseTiming();
        delete target;
        state.ResumeTiming();
    }
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond);

void CachedFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    BuildScreen();
    engine::Offscreen target(720, 1280);
    target.Draw();
    for (auto _ : state) {
        // Drawn whole, as though the kept frame were lost.
        target.renderer().Invalidate();
        target.Draw();
    }
    state.counters["draw_calls"] = target.renderer().drawCalls();
    state.counters["rasterised"] = target.renderer().textCache().rasterisedLastFrame();
}
BENCHMARK(CachedFrame)->Unit(benchmark::kMillisecond);

void SmallChangeFrame(benchmark::State& state) {
    engine::Log::SetEcho(false);
    BuildScreen();
    auto* shape = GameObject::Find("shape")->GetComponent<engine::Image>();
    engine::Offscreen target(720, 1280);
    target.Draw();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        shape->color = flip ? Color(1, 1, 0, 1) : Color(0, 1, 1, 1);
        target.Draw();
    }
    const SDL_Rect r = target.renderer().redrawn();
    state.counters["redrawn_pixels"] = r.w * r.h;
    state.counters["draw_calls"] = target.renderer().drawCalls();
}
BENCHMARK(SmallChangeFrame)->Unit(benchmark::kMillisecond);

// What a frame whose picture did not change costs the window: the frame recorded and hashed by
// Renderer::Prepare, nothing sent to SDL and nothing presented.
void UnchangedFramePrepare(benchmark::State& state) {
    engine::Log::SetEcho(false);
    BuildScreen();
    engine::Offscreen target(720, 1280);
    target.Draw();
    bool changed = false;
    for (auto _ : state) changed |= target.renderer().Prepare();
    if (changed) state.SkipWithError("an unchanged screen was reported changed");
}
BENCHMARK(UnchangedFramePrepare)->Unit(benchmark::kMicrosecond);

void CachedFrameSubmit(benchmark::State& state) {
    engine::Log::SetEcho(false);
    BuildScreen();
    NullPainter painter;
    std::vector<engine::Graphic*> order;
    engine::DrawOrder::Collect(order);
    for (auto* g : order) g->Paint(painter);  // warm the text layouts
    for (auto _ : state) {
        engine::DrawOrder::Collect(order);
        for (auto* g : order) g->Paint(painter);
    }
    benchmark::DoNotOptimize(painter.vertices);
    state.counters["graphics"] = static_cast<double>(order.size());
}
BENCHMARK(CachedFrameSubmit)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
