#pragma once

#include <cstdint>

// The four ways to play: the classic progression and the three random modes.
enum class ModeType : int32_t { CLASSIC = 0, CHAPTER = 1, BOOK = 2, BIBLE = 3 };
