#pragma once

// The chapter screen ("SelectSubworld"): the chapters of the current book as a list of rows,
// each with its progress, locked, in progress or done.
class SelectSubworld {
  public:
    // Builds the scene's objects.
    static void Build();
};
