#pragma once

namespace engine {

// Vertical placement of a block of text lines inside their rectangle.
enum class TextVerticalAlign { Top, Middle, Bottom };

}  // namespace engine
