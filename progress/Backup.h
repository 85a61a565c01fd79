#pragma once

#include <filesystem>
#include <optional>
#include <string>

// A backup of the player's save: one versioned JSON file holding every value of the preference
// store (as stored, so encrypted values stay encrypted and new keys ride along) and every
// random-mode progress file, with a SHA-256 digest over both. The same file restores on the
// desktop and in the browser. Restore checks the file whole before touching anything: a damaged,
// foreign or newer-format file is refused with a message; otherwise the current save is kept
// aside first (prefs.sqlite and each progress file copied to NAME.before-restore) and the
// backup's values and files replace it. Both work on the preference store the game uses
// (PrefStore::Instance, opened on the data folder) and the data folder's root.
class Backup {
  public:
    // The format's name, in every backup.
    static constexpr const char* FORMAT = "velmora-backup";
    // The format version this build writes and the newest it reads.
    static constexpr int VERSION = 1;
    // Suffix of the copies a restore keeps of the save it replaces.
    static constexpr const char* BEFORE_RESTORE = ".before-restore";

    // The backup of the current save as text.
    static std::string Make();
    // Writes the backup to the file (through a temporary file renamed over it); the problem in
    // words, or nothing on success.
    static std::optional<std::string> Write(const std::filesystem::path& file);
    // Checks a backup's text: the problem in words ("not a Velmora backup", "damaged", "made by a
    // newer version"), or nothing when it can be restored.
    static std::optional<std::string> Check(const std::string& text);
    // Restores the backup's text over the current save (after Check, keeping the save aside);
    // the problem in words, or nothing on success. The store is saved at once.
    static std::optional<std::string> Restore(const std::string& text);
    // Reads and restores a backup file.
    static std::optional<std::string> RestoreFile(const std::filesystem::path& file);
    // A file name for a backup made now: "velmora-backup-YYYY-MM-DD-HHMMSS.json".
    static std::string FileName();
};
