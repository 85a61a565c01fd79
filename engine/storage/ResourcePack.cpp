#include "engine/storage/ResourcePack.h"

#include <openssl/evp.h>
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The text is fetched before its byte count, because the fetch may convert the value and so change
// its length. The explicit count keeps zero bytes inside the text; a NULL column gives an empty
// string.
std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// SQLite leaves the connection null only when it could not allocate one, so there is no message to
// ask for then.
std::string ErrorOf(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// The digest the pack stores; empty when it has none.
std::string StoredDigest(sqlite3* db) {
    sqlite3_stmt* read = nullptr;
    std::string digest;
    if (sqlite3_prepare_v2(db, "SELECT sha256 FROM digest", -1, &read, nullptr) == SQLITE_OK &&
        sqlite3_step(read) == SQLITE_ROW) {
        digest = Text(read, 0);
    }
    sqlite3_finalize(read);
    return digest;
}

}  // namespace

// Every record read once against the digest the pack was built with: what does not match, or
// nothing.
std::optional<std::string> ResourcePack::DigestProblem(sqlite3* db) {
    const std::string stored = StoredDigest(db);
    if (stored.empty()) return "it carries no digest of its records";
    const std::string found = RecordsDigest(db);
    if (found.empty()) return "its records cannot be read: " + ErrorOf(db);
    if (found != stored) return "its records do not match their digest";
    return std::nullopt;
}

std::optional<std::string> ResourcePack::Verify(const std::string& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        const std::string problem = "it cannot be opened: " + ErrorOf(db);
        sqlite3_close(db);
        return problem;
    }
    // One pass over the file: a page cache of its own would only hold pages read once.
    sqlite3_exec(db, "PRAGMA cache_size=-256", nullptr, nullptr, nullptr);
    std::optional<std::string> problem = DigestProblem(db);
    sqlite3_close(db);
    return problem;
}

std::string ResourcePack::RecordsDigest(sqlite3* db, const char* schema) {
    const std::string sql =
        std::string("SELECT path, type, data FROM ") + schema + ".records ORDER BY path";
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &all, nullptr) != SQLITE_OK) return {};
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                     &EVP_MD_CTX_free);
    bool ok = context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1;
    int rc = SQLITE_ROW;
    // The small fields gather in a buffer hashed in large pieces (the digest is the same).
    constexpr size_t PIECE = 64 * 1024;
    std::string pending;
    pending.reserve(2 * PIECE);
    while (ok && (rc = sqlite3_step(all)) == SQLITE_ROW) {
        // Each field with its length in front, so no two record lists hash alike.
        for (int column = 0; column < 3 && ok; ++column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(all, column));
            const auto size = static_cast<uint64_t>(sqlite3_column_bytes(all, column));
            for (int i = 0; i < 8; ++i) pending += static_cast<char>(size >> (8 * i));
            if (size > 0) pending.append(bytes, size);
            if (pending.size() >= PIECE) {
                ok = EVP_DigestUpdate(context.get(), pending.data(), pending.size()) == 1;
                pending.clear();
            }
        }
    }
    ok = ok && EVP_DigestUpdate(context.get(), pending.data(), pending.size()) == 1;
    sqlite3_finalize(all);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!ok || rc != SQLITE_DONE || EVP_DigestFinal_ex(context.get(), digest, &size) != 1) return {};
    static const char* HEX = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < size; ++i) {
        text += HEX[digest[i] >> 4];
        text += HEX[digest[i] & 15];
    }
    return text;
}

std::unique_ptr<ResourcePack> ResourcePack::Open(const std::string& file, bool checkDigest) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Error("ResourcePack: no pack file at '" + file + "'");
        return nullptr;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        Log::Error("ResourcePack: cannot open '" + file + "': " + ErrorOf(db));
        sqlite3_close(db);
        return nullptr;
    }
    // The shared lock is taken at the first read and kept: without it every statement locks,
    // unlocks and looks for a journal (a dozen system calls per record read). The page cache
    // stays small; the system's file cache keeps the pages a player reads again.
    sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; PRAGMA cache_size=-512", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* find = nullptr;
    sqlite3_stmt* has = nullptr;
    if (sqlite3_prepare_v3(db, "SELECT type, data FROM records WHERE path = ?1", -1,
                           SQLITE_PREPARE_PERSISTENT, &find, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db, "SELECT 1 FROM records WHERE path = ?1", -1,
                           SQLITE_PREPARE_PERSISTENT, &has, nullptr) != SQLITE_OK) {
        Log::Error("ResourcePack: '" + file + "' is not a resource pack: " + ErrorOf(db));
        sqlite3_finalize(find);
        sqlite3_close(db);
        return nullptr;
    }
    if (auto damage = checkDigest ? DigestProblem(db) : std::nullopt) {
        Log::Error("ResourcePack: '" + file + "' is damaged: " + *damage);
        sqlite3_finalize(find);
        sqlite3_finalize(has);
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<ResourcePack>(new ResourcePack(file, db, find, has));
}

ResourcePack::ResourcePack(std::string packFile, sqlite3* handle, sqlite3_stmt* findRecord,
                           sqlite3_stmt* hasRecord)
    : file(std::move(packFile)), db(handle), find(findRecord), has(hasRecord) {}

ResourcePack::~ResourcePack() {
    sqlite3_finalize(find);
    sqlite3_finalize(has);
    sqlite3_close(db);
}

bool ResourcePack::Has(std::string_view path) const {
    sqlite3_bind_text(has, 1, path.data(), static_cast<int>(path.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(has);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Log::Error("ResourcePack: reading '" + std::string(path) + "' failed: " + ErrorOf(db));
    }
    sqlite3_reset(has);
    sqlite3_clear_bindings(has);
    return rc == SQLITE_ROW;
}

// Steps the shared statement, so although the method is const, two threads must not call it on one
// pack at once. The path is the primary key, so a single step gives the only row or none. A read
// error is logged and also returns nothing.
std::optional<ResourcePack::Record> ResourcePack::Find(std::string_view path) const {
    sqlite3_reset(find);
    sqlite3_bind_text(find, 1, path.data(), static_cast<int>(path.size()), SQLITE_TRANSIENT);
    std::optional<Record> record;
    const int rc = sqlite3_step(find);
    if (rc == SQLITE_ROW) {
        record = Record{Text(find, 0), Text(find, 1)};
    } else if (rc != SQLITE_DONE) {
        Log::Error("ResourcePack: reading '" + std::string(path) + "' failed: " + ErrorOf(db));
    }
    sqlite3_reset(find);
    sqlite3_clear_bindings(find);
    return record;
}

void ResourcePack::ForEach(
    const std::function<bool(const std::string& path, const Record& record)>& visit) const {
    // A separate statement leaves the one in Find alone, so visit may look up other records in the
    // same pack.
    sqlite3_stmt* all = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT path, type, data FROM records ORDER BY path", -1, &all,
                           nullptr) != SQLITE_OK) {
        Log::Error("ResourcePack: listing '" + file + "' failed: " + ErrorOf(db));
        return;
    }
    int rc;
    while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
        if (!visit(Text(all, 0), Record{Text(all, 1), Text(all, 2)})) {
            // Stopping early is no error, so the check after the loop must not log it.
            rc = SQLITE_DONE;
            break;
        }
    }
    if (rc != SQLITE_DONE)
        Log::Error("ResourcePack: listing '" + file + "' failed: " + ErrorOf(db));
    sqlite3_finalize(all);
}

ResourcePack::Writer::Writer(std::string packFile) : file(std::move(packFile)) {
    tempFile = file + ".tmp";
    std::error_code ec;
    std::filesystem::remove(tempFile, ec);
    // The records gather in memory and are copied into the file at Commit in one ordered pass,
    // which fills every page: rows inserted one by one leave the pages of a keyed table partly
    // empty (a pack a sixth larger, and larger gzipped). One thread at a time uses a writer, so
    // its connection needs no locking of its own.
    if (sqlite3_open_v2(":memory:", &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        Fail("cannot start");
        return;
    }
    sqlite3_stmt* attach = nullptr;
    if (sqlite3_prepare_v2(db, "ATTACH ?1 AS pack", -1, &attach, nullptr) != SQLITE_OK) {
        Fail("cannot start");
        return;
    }
    sqlite3_bind_text(attach, 1, tempFile.c_str(), -1, SQLITE_STATIC);
    const int attached = sqlite3_step(attach);
    sqlite3_finalize(attach);
    if (attached != SQLITE_DONE) {
        Fail("cannot create");
        return;
    }
    // The temporary file is thrown away on any failure, so no journal is needed while writing.
    // The in-memory table's large pages make the inserts and the copy quicker; the pack's own
    // pages keep SQLite's default size (the smallest pack).
    const char* setup =
        "PRAGMA main.page_size=65536; PRAGMA main.journal_mode=OFF; PRAGMA pack.journal_mode=OFF;"
        "PRAGMA pack.synchronous=OFF;"
        "PRAGMA pack.locking_mode=EXCLUSIVE; PRAGMA pack.cache_size=-65536;"
        "CREATE TABLE pack.records(path TEXT PRIMARY KEY, type TEXT NOT NULL, data TEXT NOT NULL) "
        "WITHOUT ROWID;"
        "CREATE TABLE main.records(path TEXT PRIMARY KEY, type TEXT NOT NULL, data TEXT NOT NULL) "
        "WITHOUT ROWID;"
        "CREATE TABLE pack.digest(sha256 TEXT NOT NULL);"
        "BEGIN;";
    if (sqlite3_exec(db, setup, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "INSERT INTO main.records(path, type, data) VALUES (?1, ?2, ?3)", -1,
                           &insert, nullptr) != SQLITE_OK) {
        Fail("cannot set up");
    }
}

ResourcePack::Writer::~Writer() {
    Close();
    // Commit empties the name after its rename, so only an unfinished pack is removed here.
    if (!tempFile.empty()) {
        std::error_code ec;
        std::filesystem::remove(tempFile, ec);
    }
}

// Binds the views without copying them, which holds because the bindings are cleared before
// returning. A failed insert ends the whole build: if "a" is put twice, the second call returns
// false, so does every later Put or Commit, and the target file stays as it was.
bool ResourcePack::Writer::Put(std::string_view path, std::string_view type,
                               std::string_view data) {
    if (!Ok()) return false;
    sqlite3_bind_text(insert, 1, path.data(), static_cast<int>(path.size()), SQLITE_STATIC);
    sqlite3_bind_text(insert, 2, type.data(), static_cast<int>(type.size()), SQLITE_STATIC);
    sqlite3_bind_text(insert, 3, data.data(), static_cast<int>(data.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(insert);
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
    if (rc != SQLITE_DONE) {
        Fail("cannot add '" + std::string(path) + "'");
        return false;
    }
    return true;
}

bool ResourcePack::Writer::Commit() {
    if (!Ok()) return false;
    sqlite3_finalize(insert);
    insert = nullptr;
    // The same schema on both sides, so SQLite copies the rows in key order as they are.
    const std::string digest = RecordsDigest(db, "main");
    sqlite3_stmt* keep = nullptr;
    bool kept = !digest.empty() &&
                sqlite3_prepare_v2(db, "INSERT INTO pack.digest(sha256) VALUES (?1)", -1, &keep,
                                   nullptr) == SQLITE_OK;
    if (kept) {
        sqlite3_bind_text(keep, 1, digest.c_str(), -1, SQLITE_TRANSIENT);
        kept = sqlite3_step(keep) == SQLITE_DONE;
    }
    sqlite3_finalize(keep);
    if (!kept || sqlite3_exec(db, "INSERT INTO pack.records SELECT * FROM main.records; COMMIT;",
                              nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail("cannot finish");
        return false;
    }
    if (sqlite3_close(db) != SQLITE_OK) {
        Fail("cannot close");
        return false;
    }
    db = nullptr;
    std::error_code ec;
    std::filesystem::rename(tempFile, file, ec);
    if (ec) {
        failed = true;
        Log::Error("ResourcePack: cannot move '" + tempFile + "' to '" + file +
                   "': " + ec.message());
        return false;
    }
    tempFile.clear();
    return true;
}

// Close comes last, since the message is read from the connection.
void ResourcePack::Writer::Fail(std::string_view what) {
    Log::Error("ResourcePack: " + std::string(what) + " in '" + tempFile + "': " + ErrorOf(db));
    failed = true;
    Close();
}

// May run twice, as after Fail and again in the destructor: finalizing null does nothing, and both
// pointers are cleared.
void ResourcePack::Writer::Close() {
    sqlite3_finalize(insert);
    insert = nullptr;
    if (db) sqlite3_close(db);
    db = nullptr;
}

}  // namespace engine
