/*
 * Fills a progress dialog when it starts: Progress maps the dialog type to a counter and a total,
 * and Start writes both to the text and the bar. The stored preference is the first value,
 * replaced by the controller's count when a controller exists.
 */
#include "menus/ModeInfoDialog.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/Prefs.h"
#include "progress/RandomProgressController.h"

bool ModeInfoDialog::Progress(DialogType type, int32_t& counter, int32_t& total) {
    switch (type) {
        case DialogType::ChapterModeInfo:
            counter = Prefs::randomChapterProgress;
            total = TOTAL_CHAPTERS;
            break;
        case DialogType::BookModeInfo:
            counter = Prefs::randomBookProgress;
            total = TOTAL_BOOKS;
            break;
        case DialogType::BibleModeInfo:
            counter = Prefs::randomBibleProgress;
            total = TOTAL_VERSES;
            break;
        // Other dialog kinds leave counter and total untouched.
        default:
            return false;
    }
    // The counter as checked against its file, which may not have been read yet.
    if (auto* rp = RandomProgressController::instance()) {
        counter = rp->Completed(type == DialogType::ChapterModeInfo ? ModeType::CHAPTER
                                : type == DialogType::BookModeInfo  ? ModeType::BOOK
                                                                    : ModeType::BIBLE);
    }
    return true;
}

void ModeInfoDialog::Start() {
    Dialog::Start();
    int32_t counter = 0;
    int32_t total = 1;
    if (!Progress(dialogType, counter, total)) return;
    if (progressText) progressText->text = std::to_string(counter) + "/" + std::to_string(total);
    // The cast comes before the division, as integer division would give 0 until the end: 33 of 66
    // fills 0.5.
    if (progressBar) progressBar->fillAmount = static_cast<float>(counter) / total;
}
