#pragma once

#include <cstdint>
#include <string>

#include "progress/ModeType.h"
#include "ui/YesNoDialog.h"

namespace engine {
class Text;
}

// The offer to start a finished random unit again: the whole Bible (Bible mode), the current book
// (book mode) or the current chapter (chapter mode). Yes empties that unit's record and plays it
// at once; No leaves the record alone and steps back from the choice.
class ResetRandomDialog : public YesNoDialog {
  public:
    // The label of the question.
    engine::Text* resetDialogText = nullptr;
    // What is offered for reset.
    std::string toResetString = "this chapter";

    // What is offered for reset in a mode, for the world in question.
    static std::string ToResetString(ModeType mode, int32_t world);
    // The question shown for what is offered.
    static std::string Question(const std::string& toReset);

    // Resets the unit and starts play (run by the yes button).
    void Reset();
    // Steps back from the choice (run by the no button).
    void Decline();

  protected:
    void Awake() override;
    void Start() override;
};
