#include "engine/storage/PrefStore.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/StorageSync.h"
#include "engine/storage/WriterThread.h"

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

// The value in a column as the store holds it; nothing (with a log line) for an integer outside
// 32 bits or a value of another type.
std::optional<std::variant<int32_t, float, std::string>> ValueOf(sqlite3_stmt* s, int column,
                                                                 std::string_view key) {
    switch (sqlite3_column_type(s, column)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 v = sqlite3_column_int64(s, column);
            if (v < std::numeric_limits<int32_t>::min() ||
                v > std::numeric_limits<int32_t>::max()) {
                Log::Warning("preference store: integer out of range under key " +
                             std::string(key) + " ignored");
                return std::nullopt;
            }
            return static_cast<int32_t>(v);
        }
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(s, column));
        case SQLITE_TEXT:
            return TextOf(s, column);
        default:
            Log::Warning("preference store: value of unknown type under key " + std::string(key) +
                         " ignored");
            return std::nullopt;
    }
}

// The first text after every text that starts with the prefix; empty when there is none (the
// prefix is all 0xff bytes).
std::string PastPrefix(std::string prefix) {
    while (!prefix.empty() && static_cast<unsigned char>(prefix.back()) == 0xff) prefix.pop_back();
    if (!prefix.empty()) prefix.back() = static_cast<char>(prefix.back() + 1);
    return prefix;
}

}  // namespace

PrefStore& PrefStore::Instance() {
    static PrefStore store;
    return store;
}

PrefStore::PrefStore() = default;

PrefStore::~PrefStore() {
    Close();
}

void PrefStore::Reset() {
    Close();
    carried = {};
    unsaved = false;
    commitDamage = 0;
    values.clear();
    allKnown = false;
    dirty.clear();
    deleteAll = false;
    aside.clear();
    asideAdded.clear();
    asideDropped.clear();
    readOnly = false;
}

bool PrefStore::Open(const std::filesystem::path& folder, Access how) {
    Reset();
    access = how;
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
    std::string fault;
    if (exists && S_ISLNK(info.st_mode)) {
        fault = "a symbolic link";
    } else if (exists && !S_ISREG(info.st_mode)) {
        fault = "not a regular file";
    } else if (exists && info.st_size == 0) {
        fault = "an empty file";
    }
    if (!exists && access == Access::Inspect) {
        problem = "no preference store in " + folder.string();
        return false;
    }

    Outcome outcome = Outcome::Damaged;
    if (fault.empty()) {
        if (access == Access::Inspect) {
            if (OpenReadOnlyFile()) return true;
            outcome = IsDamage(lastError) ? Outcome::Damaged : Outcome::Unwritable;
        } else {
            outcome = OpenFile(!exists);
            if (outcome == Outcome::Ok && !PrepareReads()) {
                outcome = IsDamage(lastError) ? Outcome::Damaged : Outcome::Unwritable;
            }
            // A store made just now holds nothing to read.
            allKnown = !exists;
            if (outcome == Outcome::Ok) return true;
        }
        fault = Reason();
    }
    Close();
    values.clear();
    allKnown = false;
    aside.clear();

    if (outcome == Outcome::Unwritable) {
        if (access == Access::Inspect) {
            problem = "cannot read " + path.string() + ": " + fault;
            return false;
        }
        // Busy, unwritable or a full disk: leave the file alone and play with what it holds.
        if (exists && OpenReadOnlyFile()) {
            readOnly = true;
            problem = "cannot be written (" + fault + ")";
            Log::Warning("preference store " + path.string() + " cannot be written (" + fault +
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
        problem = "cannot be opened (" + fault + ")";
        Log::Error("preference store " + path.string() + " cannot be opened (" + fault +
                   "); starting from defaults, changes will not be saved");
        return false;
    }
    if (access != Access::Play) {
        problem = path.string() + " is not a readable preference store (" + fault + ")";
        return false;
    }
    Log::Warning("preference store " + path.string() + " is damaged or not ours (" + fault +
                 "); moving it aside and starting from defaults");
    MoveAside();
    if (Recreate()) return true;
    fault = Reason();
    Reset();
    problem = "cannot be created (" + fault + ")";
    Log::Error("preference store " + path.string() + " cannot be created (" + fault +
               "); preferences will not be saved");
    return false;
}

std::string PrefStore::Reason() const {
    if (!lastMessage.empty()) return lastMessage;
    if (db && sqlite3_errcode(db) != SQLITE_OK) return sqlite3_errmsg(db);
    return sqlite3_errstr(lastError);
}

bool PrefStore::HasJournal(const std::filesystem::path& folder) {
    struct stat info {};
    const std::filesystem::path journal = folder / (std::string(FILE_NAME) + "-journal");
    return ::lstat(journal.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}

std::string PrefStore::RollBackJournal(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FILE_NAME;
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return "no store file";
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
                             nullptr);
    // The first read takes the shared lock, finds the journal hot and plays it back.
    if (rc == SQLITE_OK) {
        Exec(db, "PRAGMA mmap_size=0");
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    std::string problem = rc == SQLITE_OK ? "" : (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close_v2(db);
    return problem;
}

void PrefStore::Close() {
    // Every commit handed over reaches the file before it closes.
    if (writer) writer->Drain();
    sqlite3_finalize(selectOne);
    selectOne = nullptr;
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

bool PrefStore::Recreate() {
    lastMessage.clear();
    if (OpenFile(true) != Outcome::Ok || !PrepareReads()) return false;
    allKnown = true;
    return true;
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
    // Damaged pages are found when they are read (there is no whole-file check at open, which
    // would cost milliseconds on a large store); the cell size check makes that finding thorough.
    if (!Exec(db, "PRAGMA mmap_size=0", &lastError) ||
        !Exec(db, "PRAGMA cell_size_check=ON", &lastError) ||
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
        Exec(db, "PRAGMA cell_size_check=ON");
        if (CheckSchema(false) == Outcome::Ok && PrepareReads()) return true;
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
    Exec(db, "PRAGMA cell_size_check=ON");
    return CheckSchema(false) == Outcome::Ok && PrepareReads();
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
    // Reading the schema reads the file's header and first page: a file that is not a database,
    // or one cut short of the size its header gives, fails here.
    const std::vector<std::string> ours{"key", "value"};
    std::vector<std::string> columns = ColumnsOf(db, "prefs");
    if (columns.empty() && sqlite3_errcode(db) != SQLITE_OK) {
        lastError = sqlite3_extended_errcode(db);
        return IsDamage(lastError) ? Outcome::Damaged : Outcome::Unwritable;
    }
    if (columns != ours) {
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

bool PrefStore::PrepareReads() {
    lastError = sqlite3_prepare_v3(db, "SELECT value FROM prefs WHERE key = ?1", -1,
                                   SQLITE_PREPARE_PERSISTENT, &selectOne, nullptr);
    return lastError == SQLITE_OK && LoadAside();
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
    std::filesystem::path moved = path;
    moved += ".corrupt";
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(moved, ec)); ++n) {
        moved = path;
        moved += ".corrupt." + std::to_string(n);
    }
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
        std::filesystem::rename(path, moved, ec);
        if (ec) {
            Log::Error("preference store: cannot move " + path.string() +
                       " moved: " + ec.message());
            std::filesystem::remove(path, ec);
        } else {
            Log::Warning("preference store: moved the unreadable file to " + moved.string());
        }
    }
    // The journal and log files belong to the file moved moved; a fresh store must not replay
    // them.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::filesystem::path from = path;
        from += suffix;
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, ec))) continue;
        std::filesystem::path to = moved;
        to += suffix;
        std::filesystem::rename(from, to, ec);
        if (ec) std::filesystem::remove(from, ec);
    }
}

void PrefStore::MarkDirty(std::string_view key) {
    if (dirty.find(key) == dirty.end()) dirty.emplace(key);
}

const PrefStore::Value* PrefStore::Find(std::string_view key) const {
    auto it = values.find(key);
    if (it != values.end()) return it->second ? &*it->second : nullptr;
    if (allKnown || deleteAll || !selectOne) return nullptr;
    Known known;
    int rc;
    std::string readError;
    {
        // The writer may be committing on the same connection.
        std::lock_guard lock(dbMutex);
        sqlite3_bind_text(selectOne, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        rc = sqlite3_step(selectOne);
        if (rc == SQLITE_ROW) known = ValueOf(selectOne, 0, key);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) readError = ErrorOf(db);
        // Reset at once: a statement left stepping would hold the file's read lock.
        sqlite3_reset(selectOne);
        sqlite3_clear_bindings(selectOne);
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        if (IsDamage(rc)) {
            // Reads find damage the open did not see; the file is set aside (the store's state
            // changes, as a read filling the memory copy does) and the key reads as absent, as
            // it is in the fresh file.
            const_cast<PrefStore*>(this)->DamageFound(rc);
        } else {
            Log::Error("preference store: cannot read key " + std::string(key) + " (" +
                       readError + "); using the default");
        }
    }
    it = values.emplace(std::string(key), std::move(known)).first;
    return it->second ? &*it->second : nullptr;
}

// Reads every key in [from, to) (to the end without to) that is not known yet, in one pass.
bool PrefStore::ReadRange(const std::string& from, const std::string* to) const {
    if (allKnown || deleteAll || !db) return true;
    int rc;
    std::string message;
    {
        // The writer may be committing on the same connection.
        std::lock_guard lock(dbMutex);
        Statement select(
            db, to ? "SELECT key, value FROM prefs WHERE key >= ?1 AND key < ?2 ORDER BY key"
                : from.empty() ? "SELECT key, value FROM prefs ORDER BY key"
                               : "SELECT key, value FROM prefs WHERE key >= ?1 ORDER BY key");
        rc = select ? SQLITE_OK : sqlite3_extended_errcode(db);
        if (select) {
            sqlite3_stmt* s = select.get();
            if (to || !from.empty()) {
                sqlite3_bind_text(s, 1, from.data(), static_cast<int>(from.size()), SQLITE_STATIC);
            }
            if (to) {
                sqlite3_bind_text(s, 2, to->data(), static_cast<int>(to->size()), SQLITE_STATIC);
            }
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
                std::string key = TextOf(s, 0);
                // A key known already (written or deleted since) keeps what memory says.
                auto at = values.lower_bound(key);
                if (at != values.end() && at->first == key) continue;
                Known known = ValueOf(s, 1, key);
                values.emplace_hint(at, std::move(key), std::move(known));
            }
        }
        if (rc != SQLITE_DONE) message = ErrorOf(db);
    }
    if (rc == SQLITE_DONE) return true;
    if (IsDamage(rc)) {
        const_cast<PrefStore*>(this)->DamageFound(rc);
    } else {
        Log::Error("preference store: cannot list the keys (" + message + ")");
    }
    return false;
}

void PrefStore::DamageFound(int rc) {
    // The writer finishes what it holds first; its failed changes are in memory as well.
    if (writer) writer->Drain();
    carried = {};
    unsaved = false;
    commitDamage = 0;
    const std::string reason = sqlite3_errstr(rc);
    if (access != Access::Play || readOnly) {
        // The tools and a read-only store leave the file as it is; it reads as far as it can.
        if (problem.empty()) {
            problem = path.string() + " is not a readable preference store (" + reason + ")";
            Log::Error("preference store " + path.string() + " is damaged (" + reason +
                       "); what cannot be read reads as the default");
        }
        readOnly = true;
        return;
    }
    Log::Warning("preference store " + path.string() + " is damaged or not ours (" + reason +
                 "); moving it aside and going on with the values read so far");
    Close();
    MoveAside();
    // The fresh file gets everything known: the values read or written so far and the values
    // kept aside, at the next save.
    deleteAll = false;
    for (const auto& [key, known] : values) {
        if (known) MarkDirty(key);
    }
    asideAdded = aside;
    asideDropped.clear();
    if (!Recreate()) {
        Close();
        allKnown = true;
        Log::Error("preference store " + path.string() + " cannot be created (" + Reason() +
                   "); preferences will not be saved");
    }
}

bool PrefStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

int32_t PrefStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const Value* v = Find(key);
    if (const auto* i = v ? std::get_if<int32_t>(v) : nullptr) return *i;
    return defaultValue;
}

void PrefStore::SetInt(std::string_view key, int32_t value) {
    values.insert_or_assign(std::string(key), Known(value));
    MarkDirty(key);
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
    const Value* v = Find(key);
    if (const auto* f = v ? std::get_if<float>(v) : nullptr) return *f;
    return defaultValue;
}

void PrefStore::SetFloat(std::string_view key, float value) {
    values.insert_or_assign(std::string(key), Known(value));
    MarkDirty(key);
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const Value* v = Find(key);
    if (const auto* text = v ? std::get_if<std::string>(v) : nullptr) return *text;
    return std::string(defaultValue);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    values.insert_or_assign(std::string(key), Known(std::string(value)));
    MarkDirty(key);
}

void PrefStore::DeleteKey(std::string_view key) {
    if (!Find(key)) return;
    values.insert_or_assign(std::string(key), Known());
    MarkDirty(key);
}

void PrefStore::DeleteAll() {
    values.clear();
    dirty.clear();
    deleteAll = true;
}

std::vector<std::string> PrefStore::Keys() const {
    if (ReadRange({}, nullptr) && db) allKnown = true;
    std::vector<std::string> keys;
    for (const auto& [key, known] : values) {
        if (known) keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> PrefStore::KeysExcept(const std::vector<std::string>& prefixes) const {
    // The key ranges to skip, [prefix, past the prefix) merged in order; the gaps between them
    // are read. An empty end means "to the end".
    std::vector<std::pair<std::string, std::string>> skip;
    for (const std::string& p : prefixes) skip.emplace_back(p, PastPrefix(p));
    std::sort(skip.begin(), skip.end());
    std::string from;
    bool open = true;  // false once a skipped range runs to the end
    bool read = true;  // false once a read failed
    for (const auto& [begin, end] : skip) {
        if (!open || !read) break;
        if (from < begin) read = ReadRange(from, &begin);
        if (end.empty()) {
            open = false;
        } else if (from < end) {
            from = end;
        }
    }
    if (open && read) ReadRange(from, nullptr);
    std::vector<std::string> keys;
    for (const auto& [key, known] : values) {
        if (!known) continue;
        bool skipped = false;
        for (const std::string& p : prefixes) {
            if (key.compare(0, p.size(), p) == 0) {
                skipped = true;
                break;
            }
        }
        if (!skipped) keys.push_back(key);
    }
    return keys;
}

std::vector<std::string> PrefStore::KeysWithPrefix(const std::string& prefix) const {
    const std::string end = PastPrefix(prefix);
    ReadRange(prefix, end.empty() ? nullptr : &end);
    std::vector<std::string> keys;
    for (auto at = values.lower_bound(prefix);
         at != values.end() && at->first.compare(0, prefix.size(), prefix) == 0; ++at) {
        if (at->second) keys.push_back(at->first);
    }
    return keys;
}

bool PrefStore::IsInt(std::string_view key) const {
    const Value* v = Find(key);
    return v && std::holds_alternative<int32_t>(*v);
}

bool PrefStore::IsFloat(std::string_view key) const {
    const Value* v = Find(key);
    return v && std::holds_alternative<float>(*v);
}

void PrefStore::KeepAside(std::string_view key) {
    const Value* v = Find(key);
    if (!v) return;
    std::string text;
    if (const auto* i = std::get_if<int32_t>(v)) {
        text = std::to_string(*i);
    } else if (const auto* f = std::get_if<float>(v)) {
        text = std::to_string(*f);
    } else {
        text = std::get<std::string>(*v);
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

bool PrefStore::HasPendingChanges() const {
    return HasNewChanges() || unsaved || (writer && writer->Busy());
}

void PrefStore::WriteInBackground(bool on) {
#ifdef __EMSCRIPTEN__
    // A page has no threads: its saves stay in Save, with the page's own write-through.
    (void)on;
#else
    if (on && !writer) writer = std::make_unique<WriterThread>();
    if (!on && writer) {
        writer->Drain();
        writer.reset();
    }
#endif
}

void PrefStore::Flush() {
    if (writer) writer->Drain();
}

bool PrefStore::Save() {
    if (!writer) return Write(true);
    // A commit met damage: the file goes aside and everything known is written to a fresh one,
    // as when a read meets it.
    if (const int rc = commitDamage.exchange(0)) DamageFound(rc);
    if (!HasNewChanges() && !unsaved) return true;
    if (readOnly) return false;
    if (!db) {
        Log::Error("preference store: no file is open; changes are not saved");
        return false;
    }
    Batch batch = MakeBatch();
    ClearPending();
    writer->Post([this, b = std::move(batch)]() mutable { CommitQueued(std::move(b)); });
    return true;
}

void PrefStore::Batch::Merge(Batch&& later) {
    if (later.deleteAll) {
        deleteAll = true;
        changes.clear();
    }
    for (auto& [key, known] : later.changes) changes.insert_or_assign(key, std::move(known));
    for (const auto& entry : later.asideAdded) {
        asideDropped.erase(entry);
        asideAdded.insert(entry);
    }
    for (const auto& entry : later.asideDropped) {
        if (asideAdded.erase(entry) == 0) asideDropped.insert(entry);
    }
}

PrefStore::Batch PrefStore::MakeBatch() const {
    Batch batch;
    batch.deleteAll = deleteAll;
    for (const std::string& key : dirty) {
        auto found = values.find(key);
        batch.changes.emplace(key, found != values.end() ? found->second : Known{});
    }
    batch.asideAdded = asideAdded;
    batch.asideDropped = asideDropped;
    return batch;
}

void PrefStore::ClearPending() {
    dirty.clear();
    // A cleared table holds exactly what is in memory now.
    if (deleteAll) allKnown = true;
    deleteAll = false;
    asideAdded.clear();
    asideDropped.clear();
}

void PrefStore::CommitQueued(Batch batch) {
    // Changes of a failed commit go again, under what was saved after them.
    carried.Merge(std::move(batch));
    const int rc = Commit(carried);
    if (rc == SQLITE_OK) {
        carried = {};
        unsaved = false;
        return;
    }
    unsaved = true;
    if (IsDamage(rc)) commitDamage = rc;
}

bool PrefStore::Write(bool again) {
    if (!HasNewChanges()) return true;
    // Said once, by Open: a read-only store fails every save without another line.
    if (readOnly) return false;
    if (!db) {
        Log::Error("preference store: no file is open; changes are not saved");
        return false;
    }
    const int rc = Commit(MakeBatch());
    if (rc != SQLITE_OK) {
        if (IsDamage(rc) && again) {
            // Damage a write runs into: the file is set aside and everything known is written
            // to a fresh one.
            DamageFound(rc);
            return db && Write(false);
        }
        if (IsDamage(rc)) Log::Error(std::string("preference store: save failed: ") + sqlite3_errstr(rc));
        return false;
    }
    ClearPending();
    StorageSync::Written();
    return true;
}

// One save's transaction: SQLITE_OK, or the result code of the step that failed (logged, but
// for damage the first time, which the caller deals with).
int PrefStore::Commit(const Batch& batch) {
    std::lock_guard lock(dbMutex);
    if (!Exec(db, "BEGIN IMMEDIATE")) {
        int rc = sqlite3_extended_errcode(db);
        if (!IsDamage(rc)) Log::Error("preference store: cannot start a save: " + ErrorOf(db));
        return rc == SQLITE_OK ? SQLITE_ERROR : rc;
    }
    bool ok = true;
    int failed = SQLITE_OK;  // the result code of the step that failed
    auto step = [&](sqlite3_stmt* s) {
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE) failed = rc;
        return rc == SQLITE_DONE;
    };
    if (int fault = DataFolder::WriteFault()) {
        ok = false;
        failed = SQLITE_IOERR;
        Log::Error(std::string("preference store: save failed: ") + std::strerror(fault));
    }
    // Values kept aside reach the disk first, in the same transaction as what replaces them.
    {
        Statement keep(db, "INSERT OR IGNORE INTO prefs_aside(key, value) VALUES(?1, ?2)");
        Statement drop(db, "DELETE FROM prefs_aside WHERE key = ?1 AND value = ?2");
        ok = ok && keep && drop;
        for (const auto* set : {&batch.asideAdded, &batch.asideDropped}) {
            sqlite3_stmt* s = set == &batch.asideAdded ? keep.get() : drop.get();
            for (auto it = set->begin(); ok && it != set->end(); ++it) {
                sqlite3_reset(s);
                sqlite3_bind_text(s, 1, it->first.data(), static_cast<int>(it->first.size()),
                                  SQLITE_STATIC);
                sqlite3_bind_text(s, 2, it->second.data(), static_cast<int>(it->second.size()),
                                  SQLITE_STATIC);
                ok = step(s);
            }
        }
    }
    if (ok && batch.deleteAll && !Exec(db, "DELETE FROM prefs", &failed)) ok = false;
    Statement upsert(db,
                     "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
    ok = ok && upsert && remove;
    for (auto it = batch.changes.begin(); ok && it != batch.changes.end(); ++it) {
        const std::string& key = it->first;
        const Value* v = it->second ? &*it->second : nullptr;
        sqlite3_stmt* s = v ? upsert.get() : remove.get();
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (v) {
            if (const auto* i = std::get_if<int32_t>(v)) {
                sqlite3_bind_int(s, 2, *i);
            } else if (const auto* f = std::get_if<float>(v)) {
                sqlite3_bind_double(s, 2, *f);
            } else {
                const auto& text = std::get<std::string>(*v);
                sqlite3_bind_text(s, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        ok = step(s);
    }
    if (ok && !Exec(db, "COMMIT", &failed)) ok = false;
    if (ok) return SQLITE_OK;
    const std::string message = ErrorOf(db);
    Exec(db, "ROLLBACK");
    if (failed == SQLITE_OK) failed = SQLITE_ERROR;
    if (!IsDamage(failed) && !DataFolder::WriteFault()) {
        Log::Error("preference store: save failed: " + message);
    }
    return failed;
}

}  // namespace engine
