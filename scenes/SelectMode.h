#pragma once

// The mode screen ("SelectMode"): the classic mode and the three random modes on four cards, each
// with its progress, gold once finished, and the information buttons of the random modes.
class SelectMode {
  public:
    // Builds the scene's objects.
    static void Build();
};
