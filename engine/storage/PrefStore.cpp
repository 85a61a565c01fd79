#include "engine/storage/PrefStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/StorageSync.h"

namespace engine {

namespace {

// A prepared statement that finalises itself.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt; }
    explicit operator bool() const { return stmt != nullptr; }

  private:
    sqlite3_stmt* stmt = nullptr;
};

bool Exec(sqlite3* db, const char* sql, int* rcOut = nullptr) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rcOut) *rcOut = rc;
    return rc == SQLITE_OK;
}

std::string ErrorOf(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

std::string TextOf(sqlite3_stmt* s, int column) {
    const unsigned char* text = sqlite3_column_text(s, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(s, column)));
}

// Errors that mean the file itself is damaged or not a store, as opposed to busy or unwritable.
bool IsDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT || rc == SQLITE_FORMAT ||
           rc == SQLITE_MISMATCH || rc == SQLITE_SCHEMA;
}

// The column names of a table, in order (none when it does not exist).
std::vector<std::string> ColumnsOf(sqlite3* db, const char* table) {
    std::vector<std::string> names;
    Statement info(db, (std::string("PRAGMA table_info(") + table + ")").c_str());
    while (info && sqlite3_step(info.get()) == SQLITE_ROW) names.push_back(TextOf(info.get(), 1));
    return names;
}

// "file:" URI of a path, for opening with URI parameters.
std::string FileUri(const std::filesystem::path& path, const char* parameters) {
    static const char* HEX = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7f) {
            uri += '%';
            uri += HEX[c >> 4];
            uri += HEX[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?" + parameters;
}

}  // namespace

PrefStore& PrefStore::Instance() {
    static PrefStore store;
    return store;
}

PrefStore::~PrefStore() {
    Close();
}

void PrefStore::Reset() {
    Close();
    values.clear();
    dirty.clear();
    deleteAll = false;
    aside.clear();
    asideAdded.clear();
    asideDropped.clear();
    readOnly = false;
}

bool PrefStore::Open(const std::filesystem::path& folder, Access access) {
    Reset();
    problem.clear();
    lastMessage.clear();
    // A write past the file-size limit must fail like a full disk instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    path = folder / FILE_NAME;
    std::error_code ec;
    if (access != Access::Play && !std::filesystem::is_directory(folder, ec)) {
        problem = "no data folder " + folder.string();
        return false;
    }
    if (access == Access::Play) DataFolder::CreateFolder(folder);

    // What is there: nothing (a fresh store), a regular file, or something that is not ours.
    struct stat info {};
    const bool exists = ::lstat(path.c_str(), &info) == 0;
    std::string damage;
    if (exists && S_ISLNK(info.st_mode)) {
        damage = "a symbolic link";
    } else if (exists && !S_ISREG(info.st_mode)) {
        damage = "not a regular file";
    } else if (exists && info.st_size == 0) {
        damage = "an empty file";
    }
    if (!exists && access == Access::Inspect) {
        problem = "no preference store in " + folder.string();
        return false;
    }

    Outcome outcome = Outcome::Damaged;
    if (damage.empty()) {
        if (access == Access::Inspect) {
            if (OpenReadOnlyFile()) return true;
            outcome = IsDamage(lastError) ? Outcome::Damaged : Outcome::Unwritable;
        } else {
            outcome = OpenFile(!exists);
            if (outcome == Outcome::Ok && !LoadAll()) {
                outcome = IsDamage(lastError) ? Outcome::Damaged : Outcome::Unwritable;
            }
            if (outcome == Outcome::Ok) return true;
        }
        damage = Reason();
    }
    Close();
    values.clear();
    aside.clear();

    if (outcome == Outcome::Unwritable) {
        if (access == Access::Inspect) {
            problem = "cannot read " + path.string() + ": " + damage;
            return false;
        }
        // Busy, unwritable or a full disk: leave the file alone and play with what it holds.
        if (exists && OpenReadOnlyFile()) {
            readOnly = true;
            problem = "cannot be written (" + damage + ")";
            Log::Warning("preference store " + path.string() + " cannot be written (" + damage +
                         "); playing with the saved values, changes cannot be saved");
            return true;
        }
        Close();
        values.clear();
        // An empty file this attempt made (a file-size limit, a full disk) would read as damage
        // next time; it goes.
        struct stat made {};
        if (!exists && ::lstat(path.c_str(), &made) == 0 && S_ISREG(made.st_mode) &&
            made.st_size == 0) {
            ::unlink(path.c_str());
        }
        problem = "cannot be opened (" + damage + ")";
        Log::Error("preference store " + path.string() + " cannot be opened (" + damage +
                   "); starting from defaults, changes will not be saved");
        return false;
    }
    if (access != Access::Play) {
        problem = path.string() + " is not a readable preference store (" + damage + ")";
        return false;
    }
    Log::Warning("preference store " + path.string() + " is damaged or not ours (" + damage +
                 "); moving it aside and starting from defaults");
    MoveAside();
    lastMessage.clear();
    if (OpenFile(true) == Outcome::Ok && LoadAll()) return true;
    damage = Reason();
    Reset();
    problem = "cannot be created (" + damage + ")";
    Log::Error("preference store " + path.string() + " cannot be created (" + damage +
               "); preferences will not be saved");
    return false;
}

std::string PrefStore::Reason() const {
    if (!lastMessage.empty()) return lastMessage;
    if (db && sqlite3_errcode(db) != SQLITE_OK) return sqlite3_errmsg(db);
    return sqlite3_errstr(lastError);
}

void PrefStore::Close() {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

PrefStore::Outcome PrefStore::OpenFile(bool create) {
    if (DataFolder::WriteFault() != 0) {
        lastError = SQLITE_READONLY;
        return Outcome::Unwritable;
    }
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    if (create) flags |= SQLITE_OPEN_CREATE;
    lastError = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (lastError != SQLITE_OK) return IsDamage(lastError) ? Outcome::Damaged : Outcome::Unwritable;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    // SQLite quietly opens a file it may not write (an immutable file, a read-only mount) for
    // reading only; that is the read-only case, not a store to save into.
    if (sqlite3_db_readonly(db, "main") == 1) {
        lastError = SQLITE_READONLY;
        lastMessage = "the file or its folder is read-only";
        return Outcome::Unwritable;
    }
    // Owner-only, like every file of the data folder; the journal takes the same mode.
    ::chmod(path.c_str(), 0600);
    // Each save is one atomic commit through the rollback journal, made durable by FULL sync.
    // Nothing is memory-mapped (a write-ahead log maps its index file, which dies with a SIGBUS
    // when the folder stops being writable), and a store left in that mode by an earlier version
    // is turned back here.
    if (!Exec(db, "PRAGMA mmap_size=0", &lastError) ||
        !Exec(db, "PRAGMA journal_mode=DELETE", &lastError) ||
        !Exec(db, "PRAGMA synchronous=FULL", &lastError)) {
        return IsDamage(lastError) ? Outcome::Damaged : Outcome::Unwritable;
    }
    return CheckSchema(create);
}

bool PrefStore::OpenReadOnlyFile() {
    const int flags =
        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_URI;
    lastError = sqlite3_open_v2(FileUri(path, "mode=ro").c_str(), &db, flags, nullptr);
    if (lastError == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 2000);
        Exec(db, "PRAGMA mmap_size=0");
        if (CheckSchema(false) == Outcome::Ok && LoadAll()) return true;
    }
    // A store an earlier version left in write-ahead mode needs its side files, which a
    // read-only folder cannot get; read it as unchanging then, unless a journal says a save was
    // cut short (the file alone may be half written).
    std::filesystem::path journal = path;
    journal += "-journal";
    std::error_code ec;
    if (IsDamage(lastError) || std::filesystem::exists(journal, ec)) return false;
    Close();
    values.clear();
    aside.clear();
    lastError = sqlite3_open_v2(FileUri(path, "mode=ro&immutable=1").c_str(), &db, flags, nullptr);
    if (lastError != SQLITE_OK) return false;
    sqlite3_extended_result_codes(db, 1);
    return CheckSchema(false) == Outcome::Ok && LoadAll();
}

// Ours is the table prefs(key, value) with key as its primary key, and the side table
// prefs_aside(key, value); anything else under those names is a foreign store.
PrefStore::Outcome PrefStore::CheckSchema(bool create) {
    if (create &&
        (!Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)",
               &lastError) ||
         !Exec(db,
               "CREATE TABLE IF NOT EXISTS prefs_aside(key TEXT NOT NULL, value TEXT NOT NULL, "
               "PRIMARY KEY(key, value))",
               &lastError))) {
        return IsDamage(lastError) ? Outcome::Damaged : Outcome::Unwritable;
    }
    Statement check(db, "PRAGMA quick_check");
    lastError = check ? sqlite3_step(check.get()) : sqlite3_errcode(db);
    if (lastError != SQLITE_ROW)
        return IsDamage(lastError) ? Outcome::Damaged : Outcome::Unwritable;
    if (TextOf(check.get(), 0) != "ok") {
        lastError = SQLITE_CORRUPT;
        lastMessage = "integrity check failed: " + TextOf(check.get(), 0);
        return Outcome::Damaged;
    }
    const std::vector<std::string> ours{"key", "value"};
    if (ColumnsOf(db, "prefs") != ours) {
        lastError = SQLITE_SCHEMA;
        lastMessage = "no table prefs(key, value): not a preference store";
        return Outcome::Damaged;
    }
    std::vector<std::string> side = ColumnsOf(db, "prefs_aside");
    if (!side.empty() && side != ours) {
        lastError = SQLITE_SCHEMA;
        lastMessage = "a table prefs_aside of other columns: not a preference store";
        return Outcome::Damaged;
    }
    if (side.empty() && !readOnly && !create && (sqlite3_db_readonly(db, "main") == 0)) {
        // A store of an earlier version: the side table joins it.
        if (!Exec(db,
                  "CREATE TABLE IF NOT EXISTS prefs_aside(key TEXT NOT NULL, value TEXT NOT NULL, "
                  "PRIMARY KEY(key, value))",
                  &lastError)) {
            return IsDamage(lastError) ? Outcome::Damaged : Outcome::Unwritable;
        }
    }
    lastError = SQLITE_OK;
    return Outcome::Ok;
}

bool PrefStore::LoadAll() {
    // In key order, so each value goes in at the end of the map without a search.
    Statement select(db, "SELECT key, value FROM prefs ORDER BY key");
    if (!select) {
        lastError = sqlite3_errcode(db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = select.get();
        std::string key = TextOf(s, 0);
        switch (sqlite3_column_type(s, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 v = sqlite3_column_int64(s, 1);
                if (v < std::numeric_limits<int32_t>::min() ||
                    v > std::numeric_limits<int32_t>::max()) {
                    Log::Warning("preference store: integer out of range under key " + key +
                                 " ignored");
                    continue;
                }
                values.emplace_hint(values.end(), std::move(key), static_cast<int32_t>(v));
                break;
            }
            case SQLITE_FLOAT:
                values.emplace_hint(values.end(), std::move(key),
                                    static_cast<float>(sqlite3_column_double(s, 1)));
                break;
            case SQLITE_TEXT:
                values.emplace_hint(values.end(), std::move(key), TextOf(s, 1));
                break;
            default:
                Log::Warning("preference store: value of unknown type under key " + key +
                             " ignored");
                break;
        }
    }
    lastError = rc == SQLITE_DONE ? SQLITE_OK : rc;
    return rc == SQLITE_DONE && LoadAside();
}

bool PrefStore::LoadAside() {
    if (ColumnsOf(db, "prefs_aside").empty()) return true;
    Statement select(db, "SELECT key, value FROM prefs_aside ORDER BY rowid");
    if (!select) {
        lastError = sqlite3_errcode(db);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        aside.emplace(TextOf(select.get(), 0), TextOf(select.get(), 1));
    }
    lastError = rc == SQLITE_DONE ? SQLITE_OK : rc;
    return rc == SQLITE_DONE;
}

void PrefStore::MoveAside() {
    std::error_code ec;
    std::filesystem::path aside = path;
    aside += ".corrupt";
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
        aside = path;
        aside += ".corrupt." + std::to_string(n);
    }
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        std::filesystem::rename(path, aside, ec);
        if (ec) {
            Log::Error("preference store: cannot move " + path.string() +
                       " aside: " + ec.message());
            std::filesystem::remove(path, ec);
        } else {
            Log::Warning("preference store: moved the unreadable file to " + aside.string());
        }
    }
    // The journal and log files belong to the file moved aside; a fresh store must not replay
    // them.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path from = path;
        from += suffix;
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, ec))) continue;
        std::filesystem::path to = aside;
        to += suffix;
        std::filesystem::rename(from, to, ec);
        if (ec) std::filesystem::remove(from, ec);
    }
}

void PrefStore::MarkDirty(std::string_view key) {
    if (dirty.find(key) == dirty.end()) dirty.emplace(key);
}

bool PrefStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

int32_t PrefStore::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (const auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return defaultValue;
}

void PrefStore::SetInt(std::string_view key, int32_t value) {
    values.insert_or_assign(std::string(key), Value(value));
    MarkDirty(key);
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    if (const auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

void PrefStore::SetFloat(std::string_view key, float value) {
    values.insert_or_assign(std::string(key), Value(value));
    MarkDirty(key);
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values.find(key);
    if (it != values.end()) {
        if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    }
    return std::string(defaultValue);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    values.insert_or_assign(std::string(key), Value(std::string(value)));
    MarkDirty(key);
}

void PrefStore::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    MarkDirty(key);
}

void PrefStore::DeleteAll() {
    values.clear();
    dirty.clear();
    deleteAll = true;
}

std::vector<std::string> PrefStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& [key, value] : values) keys.push_back(key);
    return keys;
}

bool PrefStore::IsInt(std::string_view key) const {
    auto it = values.find(key);
    return it != values.end() && std::holds_alternative<int32_t>(it->second);
}

bool PrefStore::IsFloat(std::string_view key) const {
    auto it = values.find(key);
    return it != values.end() && std::holds_alternative<float>(it->second);
}

void PrefStore::KeepAside(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return;
    std::string text;
    if (const auto* i = std::get_if<int32_t>(&it->second)) {
        text = std::to_string(*i);
    } else if (const auto* f = std::get_if<float>(&it->second)) {
        text = std::to_string(*f);
    } else {
        text = std::get<std::string>(it->second);
    }
    auto entry = std::make_pair(std::string(key), std::move(text));
    asideDropped.erase(entry);
    if (aside.insert(entry).second) asideAdded.insert(std::move(entry));
}

std::vector<std::string> PrefStore::AsideTexts(std::string_view key) const {
    std::vector<std::string> texts;
    for (auto it = aside.lower_bound(std::make_pair(std::string(key), std::string()));
         it != aside.end() && it->first == key; ++it) {
        texts.push_back(it->second);
    }
    return texts;
}

void PrefStore::DropAside(std::string_view key, std::string_view text) {
    auto entry = std::make_pair(std::string(key), std::string(text));
    if (aside.erase(entry) == 0) return;
    if (asideAdded.erase(entry) == 0) asideDropped.insert(std::move(entry));
}

bool PrefStore::Save() {
    if (!HasPendingChanges()) return true;
    // Said once, by Open: a read-only store fails every save without another line.
    if (readOnly) return false;
    if (!db) {
        Log::Error("preference store: no file is open; changes are not saved");
        return false;
    }
    if (!Exec(db, "BEGIN IMMEDIATE")) {
        Log::Error("preference store: cannot start a save: " + ErrorOf(db));
        return false;
    }
    bool ok = true;
    if (int fault = DataFolder::WriteFault()) {
        ok = false;
        Log::Error(std::string("preference store: save failed: ") + std::strerror(fault));
    }
    // Values kept aside reach the disk first, in the same transaction as what replaces them.
    {
        Statement keep(db, "INSERT OR IGNORE INTO prefs_aside(key, value) VALUES(?1, ?2)");
        Statement drop(db, "DELETE FROM prefs_aside WHERE key = ?1 AND value = ?2");
        ok = ok && keep && drop;
        for (const auto* set : {&asideAdded, &asideDropped}) {
            sqlite3_stmt* s = set == &asideAdded ? keep.get() : drop.get();
            for (auto it = set->begin(); ok && it != set->end(); ++it) {
                sqlite3_reset(s);
                sqlite3_bind_text(s, 1, it->first.data(), static_cast<int>(it->first.size()),
                                  SQLITE_STATIC);
                sqlite3_bind_text(s, 2, it->second.data(), static_cast<int>(it->second.size()),
                                  SQLITE_STATIC);
                ok = sqlite3_step(s) == SQLITE_DONE;
            }
        }
    }
    if (ok && deleteAll) ok = Exec(db, "DELETE FROM prefs");
    Statement upsert(db,
                     "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
    ok = ok && upsert && remove;
    for (auto it = dirty.begin(); ok && it != dirty.end(); ++it) {
        const std::string& key = *it;
        auto found = values.find(key);
        sqlite3_stmt* s = found == values.end() ? remove.get() : upsert.get();
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (found != values.end()) {
            const Value& v = found->second;
            if (const auto* i = std::get_if<int32_t>(&v)) {
                sqlite3_bind_int(s, 2, *i);
            } else if (const auto* f = std::get_if<float>(&v)) {
                sqlite3_bind_double(s, 2, *f);
            } else {
                const auto& text = std::get<std::string>(v);
                sqlite3_bind_text(s, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        ok = sqlite3_step(s) == SQLITE_DONE;
    }
    if (ok) ok = Exec(db, "COMMIT");
    if (!ok) {
        if (!DataFolder::WriteFault()) {
            Log::Error("preference store: save failed: " + ErrorOf(db));
        }
        Exec(db, "ROLLBACK");
        return false;
    }
    dirty.clear();
    deleteAll = false;
    asideAdded.clear();
    asideDropped.clear();
    StorageSync::Written();
    return true;
}

}  // namespace engine
