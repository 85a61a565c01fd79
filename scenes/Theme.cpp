#include "scenes/Theme.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/ui/FontLibrary.h"

void Theme::InstallFonts(const std::vector<std::filesystem::path>& places) {
    // The serif derived with lining figures lives in fonts/ beside the program in a build, in
    // the game's data folder when installed; the packaged families stand in when it is absent.
    for (const std::filesystem::path& place : places) {
        const std::filesystem::path dir = place / "fonts";
        std::error_code ec;
        if (std::filesystem::is_directory(dir, ec)) {
            engine::FontLibrary::AddFontFolder(dir.string());
            break;
        }
    }
    engine::FontLibrary::SetFamilies(engine::FontFace::Serif, {SERIF_FAMILY, "EB Garamond"});
    engine::FontLibrary::SetFamilies(engine::FontFace::Sans, {SANS_FAMILY, "DejaVu Sans"});
    // Without the derived small capitals a reference is set in the plain serif.
    engine::FontLibrary::SetFamilies(engine::FontFace::SmallCaps,
                                     {SMALL_CAPS_FAMILY, SERIF_FAMILY, "EB Garamond"});
    // The original words of the meaning card: faces made for their scripts (DejaVu Sans has
    // both alphabets, without the finer Hebrew points, where they are missing).
    engine::FontLibrary::SetFamilies(engine::FontFace::Hebrew, {"Ezra SIL", "DejaVu Sans"});
    engine::FontLibrary::SetFamilies(engine::FontFace::Greek, {"Gentium Plus", "DejaVu Sans"});
}
