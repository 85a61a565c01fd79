// velmora-prefs: reads and writes the player's preference store through the same encrypted
// wrapper the game uses, so a save can be inspected or repaired without the game.
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/DataFolder.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/PrefStore.h"
#include "progress/Backup.h"
#include "progress/Prefs.h"
#include "progress/SecurePrefs.h"
#include "progress/SecurePrefsX.h"

namespace {

// Parses one command, picks the data folder, opens the store and runs the command against it, with
// failures told by exit code: 2 for wrong usage, 1 for a command that could not be done. Commands
// that write take the folder lock and open the store for editing; get, list and backup open it for
// inspection, if need be from a rolled-back temporary copy. The helpers and main share the single
// store instance, so it must be open before Show or Set runs. Set and DeleteKey are followed by
// one Save at the end of main, while backup and restore return before it.
const char* USAGE =
    "usage: velmora-prefs [--data-dir DIR] get KEY | set KEY VALUE... | delete KEY | list |\n"
    "                     backup FILE | restore FILE\n"
    "  get KEY          print the value under KEY, decrypted\n"
    "  set KEY VALUE    store VALUE under KEY in the key's form (array keys take one VALUE per\n"
    "                   entry)\n"
    "  delete KEY       remove KEY\n"
    "  list             print every key and its value\n"
    "  backup FILE      write the whole save (values and progress files) to FILE\n"
    "  restore FILE     replace the save with a backup, keeping the old one as *.before-restore\n"
    "The data folder defaults to the game's own per-user folder.\n";

// The value under the key as a maintainer reads it (array entries joined with the separator);
// false when absent or unreadable.
bool Show(const std::string& key, std::string& out, const char* separator) {
    engine::PrefStore& store = engine::PrefStore::Instance();
    if (!store.HasKey(key)) return false;
    // The type actually stored is asked before the form expected of the key, so a number is
    // printed as a number even under a key whose form is encrypted.
    if (store.IsInt(key)) {
        out = std::to_string(store.GetInt(key));
        return true;
    }
    // std::to_string writes six decimals, so a stored 0.5 is shown as 0.500000.
    if (store.IsFloat(key)) {
        out = std::to_string(store.GetFloat(key));
        return true;
    }
    switch (Prefs::FormOf(key)) {
        case Prefs::Form::PlainText:
        case Prefs::Form::PlainInt:
        case Prefs::Form::PlainDouble:
            out = store.GetString(key);
            return true;
        case Prefs::Form::Array: {
            out.clear();
            for (const auto& entry : SecurePrefsX::GetStringArray(key)) {
                if (!out.empty()) out += separator;
                out += entry;
            }
            return true;
        }
        case Prefs::Form::Encrypted:
            break;
    }
    if (auto text = SecurePrefs::TryDecrypt(key)) {
        out = *text;
        return true;
    }
    // The text is filled in although the result is false: list prints it as the value, and get
    // uses it as its error message.
    out = "<cannot be decrypted>";
    return false;
}

bool Set(const std::string& key, const std::vector<std::string>& values) {
    engine::PrefStore& store = engine::PrefStore::Instance();
    // The list must hold at least one value, since front() on an empty vector is undefined; main
    // ensures it by asking for three arguments or more with set.
    const std::string& value = values.front();
    if (Prefs::FormOf(key) != Prefs::Form::Array) {
        // A result here means the value was refused, and its text says what the key accepts, which
        // completes the "takes" message.
        if (auto takes = Prefs::CheckValue(key, value)) {
            std::fprintf(stderr, "velmora-prefs: %s takes %s\n", key.c_str(), takes->c_str());
            return false;
        }
    }
    switch (Prefs::FormOf(key)) {
        case Prefs::Form::PlainText:
            store.SetString(key, value);
            return true;
        case Prefs::Form::PlainInt: {
            char* end = nullptr;
            long n = std::strtol(value.c_str(), &end, 10);
            // The end pointer rejects trailing text: "12x" stops at the x. An empty value leaves
            // it on the terminator, just as a good number does, so that needs its own test. The
            // range is checked before the cast to 32 bits: where long has 64 bits, 3000000000
            // parses but is refused here instead of being cut to another number.
            if (value.empty() || *end != '\0' || n < INT32_MIN || n > INT32_MAX) {
                std::fprintf(stderr, "velmora-prefs: %s takes an integer\n", key.c_str());
                return false;
            }
            store.SetInt(key, static_cast<int32_t>(n));
            return true;
        }
        case Prefs::Form::PlainDouble: {
            char* end = nullptr;
            double d = std::strtod(value.c_str(), &end);
            // As with integers, the whole text must be used up: "1e3" is taken as 1000, while
            // "1.5kg" stops at the k and is refused.
            if (value.empty() || *end != '\0') {
                std::fprintf(stderr, "velmora-prefs: %s takes a number\n", key.c_str());
                return false;
            }
            SecurePrefs::SetDouble(key, d);
            return true;
        }
        case Prefs::Form::Array:
            return SecurePrefsX::SetStringArray(key, values);
        case Prefs::Form::Encrypted:
            return SecurePrefs::SetString(key, value);
    }
    return false;
}

// A private copy of a folder's store and journal, removed when it goes.
struct TempCopy {
    // Stays empty until a folder has been made, which is how the destructor knows whether there is
    // something to remove.
    std::filesystem::path dir;
    bool Make(const std::filesystem::path& from) {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-prefs-XXXXXX").string();
        // mkdtemp replaces the X characters inside the buffer it is given, so it needs the
        // string's writable data, and afterwards pattern holds the real path.
        if (!::mkdtemp(pattern.data())) return false;
        // Set before the copying starts, so that a copy failing halfway is still cleaned up by the
        // destructor.
        dir = pattern;
        std::error_code ec;
        for (const char* name : {"prefs.sqlite", "prefs.sqlite-journal"}) {
            // Both files are required: if the journal disappears before it is copied, because a
            // running game has finished its save, Make fails.
            std::filesystem::copy_file(from / name, dir / name, ec);
            if (ec) return false;
        }
        return true;
    }
    ~TempCopy() {
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path dataDir;
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    if (!args.empty() && args[0] == "--version") {
        std::printf("velmora-prefs %s\n", VELMORA_VERSION);
        return 0;
    }
    // The option is recognised only as the first argument. After it is erased, args[0] is the
    // command in both spellings.
    if (args.size() >= 2 && args[0] == "--data-dir") {
        dataDir = args[1];
        args.erase(args.begin(), args.begin() + 2);
    } else if (!args.empty() && args[0].rfind("--data-dir=", 0) == 0) {
        dataDir = args[0].substr(std::string("--data-dir=").size());
        args.erase(args.begin());
        // Without this check an empty "--data-dir=" would go on to the default folder below, and a
        // command could change the player's real save by mistake.
        if (dataDir.empty()) {
            std::fputs(USAGE, stderr);
            return 2;
        }
    }
    if (args.empty()) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    const std::string command = args[0];
    // The counts include the command itself, so get needs exactly one operand and set needs a key
    // with one value or more. The code below indexes args[1] without checking again, except for
    // list, which has no operand.
    const bool ok = (command == "list" && args.size() == 1) ||
                    ((command == "get" || command == "delete" || command == "backup" ||
                      command == "restore") &&
                     args.size() == 2) ||
                    (command == "set" && args.size() >= 3);
    if (!ok) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    if (command == "set" && args[1].empty()) {
        std::fputs("velmora-prefs: a key cannot be empty\n", stderr);
        return 2;
    }
    if (dataDir.empty()) dataDir = engine::DataFolder::PlatformRoot("Velmora", "Velmora");
    if (dataDir.empty()) {
        std::fputs("velmora-prefs: no data folder; pass --data-dir\n", stderr);
        return 1;
    }
    // get and list only read: they take no lock and leave every file as it is. set and delete
    // write, so they need the folder's writer lock and refuse a damaged store instead of
    // replacing it.
    const bool writes = command == "set" || command == "delete" || command == "restore";
    // For commands that do not write, Held only means that no lock is needed; none was taken, and
    // both checks below let them pass.
    const auto lock = writes ? engine::FolderLock::Acquire(dataDir) : engine::FolderLock::Result::Held;
    if (lock == engine::FolderLock::Result::Busy) {
        std::fprintf(stderr, "velmora-prefs: Velmora is already running on %s; close it first\n",
                     dataDir.c_str());
        return 1;
    }
    if (lock == engine::FolderLock::Result::Refused) {
        std::fprintf(stderr, "velmora-prefs: the data folder cannot be used: %s\n",
                     engine::FolderLock::Problem().c_str());
        return 1;
    }
    // A save cut short leaves a journal a read-only open cannot get past: it is rolled back in
    // place when no game holds the folder, else read past on a rolled-back copy.
    std::filesystem::path readDir = dataDir;
    // Declared at this level and not inside the block below, because its destructor deletes the
    // folder and the store opened from it is read until main returns.
    TempCopy copy;
    if (!writes && engine::PrefStore::HasJournal(dataDir)) {
        const auto rollBackLock = engine::FolderLock::Acquire(dataDir);
        std::string problem;
        if (rollBackLock == engine::FolderLock::Result::Held) {
            problem = engine::PrefStore::RollBackJournal(dataDir);
            // The lock was needed only for the rollback, and releasing it lets the game start
            // while this command is still reading.
            engine::FolderLock::Release();
        } else if (copy.Make(dataDir)) {
            // Only the store is read from the copy. dataDir keeps naming the real folder, which
            // the progress files still come from.
            readDir = copy.dir;
            problem = engine::PrefStore::RollBackJournal(readDir);
        } else {
            problem = "no temporary copy could be made";
        }
        if (!problem.empty()) {
            std::fprintf(stderr, "velmora-prefs: a save cut short cannot be rolled back: %s\n",
                         problem.c_str());
            return 1;
        }
    }
    engine::PrefStore& store = engine::PrefStore::Instance();
    if (!store.Open(readDir, writes ? engine::PrefStore::Access::Edit
                                    : engine::PrefStore::Access::Inspect)) {
        std::fprintf(stderr, "velmora-prefs: %s\n", store.Problem().c_str());
        return 1;
    }
    // Opening can succeed on a store that cannot be written, so this is asked separately and
    // before CheckStoredValues and the command itself.
    if (writes && store.IsReadOnly()) {
        std::fprintf(stderr, "velmora-prefs: the store in %s cannot be written\n", dataDir.c_str());
        return 1;
    }
    // A value the current salts cannot read is kept aside before anything overwrites it.
    if (writes) Prefs::CheckStoredValues();

    // Damage the open did not see shows on the read that meets it; the tool says so and fails.
    auto damaged = [&store] {
        // The store keeps its problem as text and does not interrupt the caller, so this has to be
        // asked again after each step that may have met damage.
        if (store.Problem().empty()) return false;
        std::fprintf(stderr, "velmora-prefs: %s\n", store.Problem().c_str());
        return true;
    };
    if (damaged()) return 1;

    if (command == "get") {
        std::string value;
        // Damage is asked about before the result is used; otherwise a key lost to a damaged read
        // would be reported as "no such key".
        const bool shown = Show(args[1], value, "\n");
        if (damaged()) return 1;
        if (!shown) {
            std::fprintf(stderr, "velmora-prefs: %s: %s\n", args[1].c_str(),
                         store.HasKey(args[1]) ? value.c_str() : "no such key");
            return 1;
        }
        std::printf("%s\n", value.c_str());
        return 0;
    }
    if (command == "backup" || command == "restore") {
        engine::DataFolder::SetRoot(dataDir);  // the progress files; the store may be a copy
        // Backup answers with a problem text, and no value means success.
        const auto problem = command == "backup" ? Backup::Write(args[1])
                                                 : Backup::RestoreFile(args[1]);
        if (problem) {
            std::fprintf(stderr, "velmora-prefs: %s\n", problem->c_str());
            return 1;
        }
        if (command == "restore") {
            std::printf("restored %s; the replaced save is kept as *%s in %s\n", args[1].c_str(),
                        Backup::BEFORE_RESTORE, dataDir.c_str());
        } else {
            std::printf("wrote %s\n", args[1].c_str());
        }
        return 0;
    }
    if (command == "list") {
        for (const auto& key : store.Keys()) {
            std::string value;
            // The result is ignored on purpose: one value that cannot be decrypted shows its
            // placeholder and the listing goes on with exit code 0. Damage to the store, however,
            // makes the exit code 1 after the rows have been printed.
            Show(key, value, ", ");
            std::printf("%s = %s\n", key.c_str(), value.c_str());
        }
        return damaged() ? 1 : 0;
    }
    if (command == "delete") {
        if (!store.HasKey(args[1])) {
            std::fprintf(stderr, "velmora-prefs: %s: no such key\n", args[1].c_str());
            return 1;
        }
        store.DeleteKey(args[1]);
    } else if (!Set(args[1], std::vector<std::string>(args.begin() + 2, args.end()))) {
        return 1;
    }
    // Asked before Save, so that a change made on a store found to be damaged does not reach the
    // explicit save below.
    if (damaged()) return 1;
    if (!store.Save()) {
        std::fputs("velmora-prefs: the store could not be saved\n", stderr);
        return 1;
    }
    return 0;
}
