#include "engine/storage/PrefStore.h"

#include <sqlite3.h>

#include <limits>
#include <system_error>

#include "engine/core/Log.h"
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
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT || rc == SQLITE_CANTOPEN ||
           rc == SQLITE_FORMAT || rc == SQLITE_MISMATCH;
}

}  // namespace

PrefStore& PrefStore::Instance() {
    static PrefStore store;
    return store;
}

PrefStore::~PrefStore() {
    Close();
}

bool PrefStore::Open(const std::filesystem::path& folder) {
    Close();
    values.clear();
    dirty.clear();
    deleteAll = false;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    path = folder / FILE_NAME;
    if (OpenFile() && LoadAll()) return true;
    if (!IsDamage(lastError)) {
        // Busy or unwritable: leave the file alone so nothing saved is lost, and run in memory.
        Log::Error("preference store " + path.string() + " cannot be opened (" + ErrorOf(db) +
                   "); starting from defaults, changes will not be saved");
        Close();
        values.clear();
        return false;
    }
    Log::Warning("preference store " + path.string() + " cannot be read (" + ErrorOf(db) +
                 "); moving it aside and starting from defaults");
    Close();
    values.clear();
    MoveAside();
    if (OpenFile() && LoadAll()) return true;
    Log::Error("preference store " + path.string() + " cannot be created (" + ErrorOf(db) +
               "); preferences will not be saved");
    Close();
    values.clear();
    return false;
}

void PrefStore::Close() {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

bool PrefStore::OpenFile() {
    lastError =
        sqlite3_open_v2(path.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (lastError != SQLITE_OK) return false;
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    // The write-ahead log makes each save one atomic commit; FULL sync makes it durable. Where
    // the file is copied whole after each save (the browser), a rollback journal keeps the whole
    // state in the one file the copy takes.
    const char* journal =
        StorageSync::Deferred() ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=WAL";
    if (!Exec(db, journal, &lastError) || !Exec(db, "PRAGMA synchronous=FULL", &lastError) ||
        !Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)",
              &lastError)) {
        return false;
    }
    Statement check(db, "PRAGMA quick_check");
    lastError = check ? sqlite3_step(check.get()) : sqlite3_errcode(db);
    if (lastError != SQLITE_ROW) return false;
    if (TextOf(check.get(), 0) != "ok") {
        lastError = SQLITE_CORRUPT;
        return false;
    }
    lastError = SQLITE_OK;
    return true;
}

bool PrefStore::LoadAll() {
    Statement select(db, "SELECT key, value FROM prefs");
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
                values.emplace(std::move(key), static_cast<int32_t>(v));
                break;
            }
            case SQLITE_FLOAT:
                values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(s, 1)));
                break;
            case SQLITE_TEXT:
                values.emplace(std::move(key), TextOf(s, 1));
                break;
            default:
                Log::Warning("preference store: value of unknown type under key " + key +
                             " ignored");
                break;
        }
    }
    lastError = rc == SQLITE_DONE ? SQLITE_OK : rc;
    return rc == SQLITE_DONE;
}

void PrefStore::MoveAside() {
    std::error_code ec;
    std::filesystem::path aside = path;
    aside += ".corrupt";
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = path;
        aside += ".corrupt." + std::to_string(n);
    }
    if (std::filesystem::exists(path, ec)) {
        std::filesystem::rename(path, aside, ec);
        if (ec) {
            Log::Error("preference store: cannot move " + path.string() +
                       " aside: " + ec.message());
            std::filesystem::remove(path, ec);
        } else {
            Log::Warning("preference store: moved the unreadable file to " + aside.string());
        }
    }
    // The log and index files belong to the file moved aside; a fresh store must not replay them.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path from = path;
        from += suffix;
        if (!std::filesystem::exists(from, ec)) continue;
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

bool PrefStore::Save() {
    if (!HasPendingChanges()) return true;
    if (!db) {
        Log::Error("preference store: no file is open; changes are not saved");
        return false;
    }
    if (!Exec(db, "BEGIN IMMEDIATE")) {
        Log::Error("preference store: cannot start a save: " + ErrorOf(db));
        return false;
    }
    bool ok = true;
    if (deleteAll) ok = Exec(db, "DELETE FROM prefs");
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
        Log::Error("preference store: save failed: " + ErrorOf(db));
        Exec(db, "ROLLBACK");
        return false;
    }
    dirty.clear();
    deleteAll = false;
    StorageSync::Written();
    return true;
}

}  // namespace engine
