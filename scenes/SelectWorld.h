#pragma once

// The book screen ("SelectWorld"): the books of the Bible on buttons, one page per division,
// swiped sideways, with page dots and the previous and next page buttons.
class SelectWorld {
  public:
    // Builds the scene's objects.
    static void Build();
};
