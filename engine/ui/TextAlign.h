#pragma once

namespace engine {

// Horizontal placement of text lines inside their rectangle.
enum class TextAlign { Left, Center, Right };

}  // namespace engine
