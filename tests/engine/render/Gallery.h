#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

// A scene holding one of every widget, laid out on the 720 x 1280 canvas, for the renderer's
// tests: shapes, sprites in a grid, filled images, labels in both faces, rich text, a button, a
// transparent group, a scroll view with rows, and a line on its own sorting layer.
struct Gallery {
    engine::GameObject* canvas = nullptr;
    engine::Image* rect = nullptr;
    engine::Image* rounded = nullptr;
    engine::Image* circle = nullptr;
    engine::Image* ring = nullptr;
    engine::Image* dial = nullptr;
    engine::Image* bar = nullptr;
    engine::Text* title = nullptr;
    engine::RichText* verse = nullptr;
    engine::Button* button = nullptr;
    engine::Text* buttonLabel = nullptr;
    engine::GameObject* group = nullptr;
    engine::ScrollView* scroll = nullptr;
    engine::LineRenderer* line = nullptr;
    engine::AudioSource* sound = nullptr;
    int clicks = 0;

    // Builds the gallery in the active scene.
    void Build();
};
