/*
 * Checks in which folders the program looks for its data, and in what order. Places builds the
 * list from the program's folder and an XDG_DATA_DIRS value, and Find returns the first listed
 * path that holds a file of the given name. Real folders are needed only for Find; the order tests
 * compare paths alone.
 */
#include "content/DataFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

// A fresh folder holding a bin/ and a share/velmora/ as an installed prefix does.
struct Prefix {
    fs::path root;
    Prefix() {
        // The process id keeps test programs running at the same time apart, and remove_all clears
        // what an earlier run with the same id left.
        root = fs::temp_directory_path() / ("velmora-datafiles-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        fs::create_directories(root / "share" / "velmora");
    }
    ~Prefix() { fs::remove_all(root); }
    void Touch(const fs::path& p) { std::ofstream(root / p) << "x"; }
};

}  // namespace

TEST(DataFiles, SearchOrderIsBesideTheProgramThenTheInstallThenXdg) {
    auto places = DataFiles::Places("/opt/velmora/bin", "/usr/share:relative:/srv/data/");
    // Of the three entries the relative one is dropped and the trailing slash of /srv/data/ makes
    // no difference, so two remain after the program's folder and its install folder.
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[0], fs::path("/opt/velmora/bin"));
    EXPECT_EQ(places[1], fs::path("/opt/velmora/share/velmora"));
    EXPECT_EQ(places[2], fs::path("/usr/share/velmora"));
    EXPECT_EQ(places[3], fs::path("/srv/data/velmora"));
}

TEST(DataFiles, UnsetXdgDataDirsMeansTheStandardFolders) {
    for (const char* unset : {static_cast<const char*>(nullptr), ""}) {
        auto places = DataFiles::Places("/usr/bin", unset);
        // /usr/bin's installed data folder is /usr/share/velmora: listed once.
        ASSERT_EQ(places.size(), 3u);
        EXPECT_EQ(places[1], fs::path("/usr/share/velmora"));
        EXPECT_EQ(places[2], fs::path("/usr/local/share/velmora"));
    }
}

TEST(DataFiles, FindTakesTheFirstPlaceHoldingAFileAndSurvivesAMovedPrefix) {
    Prefix prefix;
    prefix.Touch("share/velmora/velmora.pack");
    auto places = DataFiles::Places(prefix.root / "bin", "/nonexistent");
    // Nothing is in bin/ yet, so the search falls through to share/velmora.
    EXPECT_EQ(DataFiles::Find("velmora.pack", places),
              (prefix.root / "share" / "velmora" / "velmora.pack").lexically_normal());
    prefix.Touch("bin/velmora.pack");
    EXPECT_EQ(DataFiles::Find("velmora.pack", places), prefix.root / "bin" / "velmora.pack");

    fs::path moved = prefix.root.string() + "-moved";
    fs::rename(prefix.root, moved);
    // With the copy in bin/ gone, the moved share folder has to answer, which works only if it is
    // worked out from the program's folder.
    fs::remove(moved / "bin" / "velmora.pack");
    EXPECT_EQ(DataFiles::Find("velmora.pack", DataFiles::Places(moved / "bin", "/nonexistent")),
              (moved / "share" / "velmora" / "velmora.pack").lexically_normal());
    // Prefix deletes only the old root, so the renamed folder has to be removed here.
    fs::remove_all(moved);
}

TEST(DataFiles, AFolderOfTheNameIsNotAFile) {
    Prefix prefix;
    fs::create_directories(prefix.root / "bin" / "velmora.pack");
    EXPECT_FALSE(DataFiles::Find("velmora.pack", {prefix.root / "bin"}).has_value());
}
