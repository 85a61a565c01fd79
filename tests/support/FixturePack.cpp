/*
 * Builds a small level pack in a temporary folder of its own and removes it with the object. The
 * constructor writes the verses and the word list to text files, runs LevelPackBuilder over them
 * and keeps its result and error text. A test then calls Use to make the engine's resources read
 * that pack, either from its own fixture or from the shared sample.
 */
#include "tests/support/FixturePack.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/storage/Resources.h"
#include "tools/levels/LevelPackBuilder.h"

namespace {

// A file that cannot be opened leaves the stream failed, so the writes do nothing and the result
// is false. An empty list gives an empty file and true.
bool WriteLines(const std::string& file, const std::vector<std::string>& lines) {
    std::ofstream out(file);
    for (const std::string& line : lines) out << line << "\n";
    return static_cast<bool>(out);
}

}  // namespace

FixturePack::FixturePack() : FixturePack(SampleVerses()) {}

FixturePack::FixturePack(const std::vector<std::string>& verseLines,
                         const std::vector<std::string>& dictionary,
                         const std::string& definitions, const std::string& originals) {
    // mkdtemp replaces the six X characters in place, so it needs a string it can write to.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-pack-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        error = "cannot create a temporary folder";
        return;
    }
    // Set as soon as the folder exists, so the destructor also clears up after a later step has
    // failed. It stays empty when no folder was made.
    folder = pattern;
    file = folder + "/fixture.pack";
    const std::string kjv = folder + "/kjv.txt";
    const std::string dict = folder + "/dict.txt";
    if (!WriteLines(kjv, verseLines) || !WriteLines(dict, dictionary)) {
        error = "cannot write the fixture sources";
        return;
    }
    LevelPackBuilder builder;
    builder.SetDefinitions(definitions);
    builder.SetOriginals(originals);
    ok = builder.Build(kjv, dict, file);
    error = builder.Error();
}

FixturePack::~FixturePack() {
    if (folder.empty()) return;
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

// Hands over only the path. The file goes when this object does, so keep the pack alive while
// resources are read from it.
void FixturePack::Use() const {
    engine::Resources::SetPackFile(file);
}

const FixturePack& FixturePack::Sample() {
    // Built on the first call and shared from then on, so the pack is made once per test run and
    // removed at exit.
    static const FixturePack sample;
    return sample;
}

std::vector<std::string> FixturePack::SampleVerses() {
    return {
        "Ge1:1 In the beginning God created the heaven and the earth.",
        "Ge1:2 And the earth was without form, and void; and darkness was upon the face of the "
        "deep. And the Spirit of God moved upon the face of the waters.",
        "Ge1:3 And God said, Let there be light: and there was light.",
        "Ge1:4 And God saw the light, that it was good: and God divided the light from the "
        "darkness.",
        "Ge1:5 And God called the light Day, and the darkness he called Night. And the evening "
        "and the morning were the first day.",
        "Psa23:1 The LORD is my shepherd; I shall not want.",
        "Psa23:2 He maketh me to lie down in green pastures: he leadeth me beside the still "
        "waters.",
        "Psa23:3 He restoreth my soul: he leadeth me in the paths of righteousness for his name's "
        "sake.",
        "John11:35 Jesus wept.",
        "John11:36 Then said the Jews, Behold how he loved him!",
        "1Th5:16 Rejoice evermore.",
        "1Th5:17 Pray without ceasing.",
        "1Th5:18 In every thing give thanks: for this is the will of God in Christ Jesus "
        "concerning you.",
    };
}

std::vector<std::string> FixturePack::SampleDictionary() {
    // The list is unsorted and awkward on purpose of testing: it repeats "an", has "god" in both
    // cases, and holds an apostrophe, an accented letter and words found in no sample verse, such
    // as "zebra".
    return {"a",     "an",   "at",     "god", "God",     "earth",    "earth's", "heaven",
            "zebra", "café", "quartz", "an",  "jumping", "abcdefgh", "light",   "dog"};
}
