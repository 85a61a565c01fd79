/*
 * Packs the preference store and the progress files into one JSON text sealed with a digest, and
 * puts such a text back in place of the current save. Make gathers the parts and Write stores
 * them; RestoreFile reads a file and hands it to Restore, which goes no further unless Check
 * accepts the text. Restore then works in a fixed order: keep the current save aside, replace the
 * store, replace the files, let the progress controller reload. Where a function returns an
 * optional text, the text is the problem and an empty result means success.
 */
#include "progress/Backup.h"

#include <openssl/evp.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PrefStore.h"
#include "progress/RandomProgressController.h"

using engine::DataFolder;
using engine::PrefStore;
using nlohmann::json;

namespace {

// The progress files a backup carries.
constexpr const char* FILES[] = {RandomProgressController::CHAPTER_FILE,
                                 RandomProgressController::BOOK_FILE,
                                 RandomProgressController::BIBLE_FILE};

// Each byte becomes two digits, high half first, so 0x3f adds "3f" and the 32 bytes of SHA-256
// give 64 characters. A failed digest gives the empty text.
std::string Sha256Hex(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static const char HEX[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += HEX[digest[i] >> 4];
        out += HEX[digest[i] & 15];
    }
    return out;
}

// What the digest covers: the version, the values and the files, in one canonical dump (keys in
// byte order).
std::string Covered(const json& backup) {
    // at() throws on a missing member, so Check confirms all three before it calls this. The
    // digest itself is not covered, which lets the same function serve a backup before and after
    // it is added.
    return json{{"version", backup.at("version")},
                {"store", backup.at("store")},
                {"files", backup.at("files")}}
        .dump();
}

}  // namespace

std::string Backup::Make() {
    const PrefStore& store = PrefStore::Instance();
    json values = json::object();
    for (const std::string& key : store.Keys()) {
        // The value is tagged with its stored type, because Restore picks the setter by that tag.
        // Whatever is neither int nor float goes out as text.
        if (store.IsInt(key)) {
            values[key] = {{"int", store.GetInt(key)}};
        } else if (store.IsFloat(key)) {
            values[key] = {{"float", store.GetFloat(key)}};
        } else {
            values[key] = {{"text", store.GetString(key)}};
        }
    }
    // What the game holds of the progress files, written first if a write failed.
    if (auto* progress = RandomProgressController::instance()) progress->WritePending();
    json files = json::object();
    for (const char* name : FILES) {
        // A file that cannot be read is left out instead of stored empty; Restore takes the
        // absence as an instruction to remove that file.
        if (auto text = DataFolder::ReadAllText(name)) files[name] = *text;
    }
    json backup = {{"format", FORMAT}, {"version", VERSION}, {"store", values}, {"files", files}};
    backup["digest"] = Sha256Hex(Covered(backup));
    // The indentation does not affect the digest, since Check parses the text and dumps the
    // covered parts again.
    return backup.dump(1);
}

std::string Backup::FileName() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "velmora-backup-%Y-%m-%d-%H%M%S.json", &local);
    return name;
}

std::optional<std::string> Backup::Write(const std::filesystem::path& file) {
    const std::string text = Make();
    // The temporary file lies beside the target, so the rename stays within one folder and an
    // earlier backup of that name survives a failed write.
    const std::filesystem::path temp = file.string() + ".tmp";
    {
        // The stream lives only in this inner block, so the file is closed before it is renamed.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing first makes an error of the last buffered bytes, such as a full disk, show in
        // the test below; the destructor would swallow it.
        out.flush();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return "cannot write " + file.string();
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return "cannot write " + file.string() + ": " + ec.message();
    }
    engine::Log::Info("backup: wrote " + file.string());
    return std::nullopt;
}

std::optional<std::string> Backup::Check(const std::string& text) {
    // With exceptions turned off, text that is not JSON comes back as a discarded value, which the
    // next test catches.
    const json backup = json::parse(text, nullptr, false);
    if (backup.is_discarded() || !backup.is_object() || backup.value("format", "") != FORMAT) {
        return "the file is not a Velmora backup";
    }
    // A missing version becomes null and fails the integer test. The contains test is needed
    // because operator[] on a const object must not be given an absent key.
    const json& version = backup.contains("version") ? backup["version"] : json();
    if (!version.is_number_integer()) return "the backup is damaged (no format version)";
    // Tested before the layout and the digest, so a newer format gets the advice to update and is
    // not reported as damaged.
    if (version.get<int64_t>() > VERSION) {
        return "the backup was made by a newer version of Velmora (format " +
               std::to_string(version.get<int64_t>()) + "); update the game to restore it";
    }
    // The order of these tests matters: each member is proved present before it is read, and
    // Covered runs last, when its three members are known to exist.
    if (!backup.contains("store") || !backup["store"].is_object() || !backup.contains("files") ||
        !backup["files"].is_object() || !backup.contains("digest") ||
        !backup["digest"].is_string() || backup["digest"] != Sha256Hex(Covered(backup))) {
        return "the backup is damaged (its contents do not match its digest)";
    }
    for (const auto& [key, value] : backup["store"].items()) {
        // Exactly one type tag is allowed: {"int": 3} passes, {"int": 3, "text": "a"} does not.
        // Restore relies on this when it treats a value with neither int nor float as text.
        const bool ok = !key.empty() && value.is_object() && value.size() == 1 &&
                        ((value.contains("int") && value["int"].is_number_integer()) ||
                         (value.contains("float") && value["float"].is_number()) ||
                         (value.contains("text") && value["text"].is_string()));
        if (!ok) return "the backup is damaged (the value of \"" + key + "\" cannot be read)";
    }
    for (const auto& [name, content] : backup["files"].items()) {
        bool known = false;
        // Restore walks FILES only, so a file under another name would be dropped without a word
        // if it were not refused here.
        for (const char* file : FILES) known = known || name == file;
        if (!known || !content.is_string()) return "the backup is damaged (an unknown file " + name + ")";
    }
    return std::nullopt;
}

std::optional<std::string> Backup::Restore(const std::string& text) {
    if (auto problem = Check(text)) return problem;
    const json backup = json::parse(text);
    PrefStore& store = PrefStore::Instance();
    if (!store.IsOpen() || store.IsReadOnly()) return "the save cannot be written";
    // The current save, kept aside whole before anything changes.
    const std::filesystem::path root = DataFolder::Root();
    std::error_code ec;
    // The copy below is taken from the store's file on disk, so the store is saved first.
    if (!store.Save()) return "the current save cannot be written, so it is not replaced";
    const std::filesystem::path storeFile = store.Path();
    std::filesystem::copy_file(storeFile, storeFile.string() + BEFORE_RESTORE,
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return "the current save cannot be kept aside: " + ec.message();
    for (const char* name : FILES) {
        const std::string aside = std::string(name) + BEFORE_RESTORE;
        if (auto current = DataFolder::ReadAllText(name)) {
            if (!DataFolder::WriteAllText(aside, *current)) return "the current " + std::string(name) + " cannot be kept aside";
        } else {
            // With no current file, a copy left by an earlier restore is removed, so that the
            // copies kept aside all belong to the same save.
            std::filesystem::remove(root / aside, ec);
        }
    }
    // From here on the current save changes. Clearing first keeps keys that the backup lacks from
    // surviving among the restored ones.
    store.DeleteAll();
    for (const auto& [key, value] : backup["store"].items()) {
        if (value.contains("int")) {
            store.SetInt(key, value["int"].get<int32_t>());
        } else if (value.contains("float")) {
            store.SetFloat(key, value["float"].get<float>());
        } else {
            store.SetString(key, value["text"].get<std::string>());
        }
    }
    // The store is saved before any progress file is touched, so a failure here leaves those files
    // as they were.
    if (!store.Save()) return "the restored values cannot be saved (the save kept aside is untouched)";
    for (const char* name : FILES) {
        const json& files = backup["files"];
        if (files.contains(name)) {
            if (!DataFolder::WriteAllText(name, files[name].get<std::string>())) {
                return "the restored " + std::string(name) + " cannot be written";
            }
        } else {
            // The backed-up save had no such file; leaving the current one would mix its progress
            // with the restored values.
            std::filesystem::remove(root / name, ec);
        }
    }
    if (auto* progress = RandomProgressController::instance()) progress->Reload();
    engine::Log::Info("backup: restored; the save it replaced is kept as *" + std::string(BEFORE_RESTORE));
    return std::nullopt;
}

std::optional<std::string> Backup::RestoreFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Only opening is tested here; a text cut short fails to parse in Check.
    if (!in) return "cannot read " + file.string();
    const std::string text(std::istreambuf_iterator<char>(in), {});
    return Restore(text);
}
