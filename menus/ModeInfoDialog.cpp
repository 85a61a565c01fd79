#include "menus/ModeInfoDialog.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/Prefs.h"

bool ModeInfoDialog::Progress(DialogType type, int32_t& counter, int32_t& total) {
    switch (type) {
        case DialogType::ChapterModeInfo:
            counter = Prefs::randomChapterProgress;
            total = TOTAL_CHAPTERS;
            return true;
        case DialogType::BookModeInfo:
            counter = Prefs::randomBookProgress;
            total = TOTAL_BOOKS;
            return true;
        case DialogType::BibleModeInfo:
            counter = Prefs::randomBibleProgress;
            total = TOTAL_VERSES;
            return true;
        default:
            return false;
    }
}

void ModeInfoDialog::Start() {
    Dialog::Start();
    int32_t counter = 0;
    int32_t total = 1;
    if (!Progress(dialogType, counter, total)) return;
    if (progressText) progressText->text = std::to_string(counter) + "/" + std::to_string(total);
    if (progressBar) progressBar->fillAmount = static_cast<float>(counter) / total;
}
