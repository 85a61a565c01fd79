#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// A read-only pack of built-in resources: typed records addressed by a path, kept in one SQLite
// file (table records(path TEXT PRIMARY KEY, type TEXT, data TEXT), the data as JSON text). The
// pack is opened read-only and read through prepared statements, holding its shared lock for as
// long as it is open (the file is replaced by renaming, never written in place, so no reader
// needs to look for another writer's journal before each read); the nested Writer builds a pack
// into a temporary file and renames it over the target only once it is complete, so a failed
// build never leaves a partial pack behind. A pack carries a digest of its records (SHA-256 over
// every path, type and data in path order, in table digest(sha256)), written by Commit and
// checked by Open (or by Verify beside an Open that skips it): a pack whose records do not match it (flipped bits, a cut-short copy) or that
// carries none is refused like a file that is not a pack.
class ResourcePack {
  public:
    // One record as stored: its type name and its data text.
    struct Record {
        std::string type;
        std::string data;
    };

    // Opens the pack read-only; nullptr (and a log line) when the file is missing or not a pack.
    // With checkDigest false the records are not checked against their digest here (Verify
    // does it, on a connection of its own, on another thread).
    static std::unique_ptr<ResourcePack> Open(const std::string& file, bool checkDigest = true);
    // Reads every record of the pack file against its digest on a connection of its own (any
    // thread may call it): what is wrong, or nothing when the pack is sound.
    static std::optional<std::string> Verify(const std::string& file);

    ResourcePack(const ResourcePack&) = delete;
    ResourcePack& operator=(const ResourcePack&) = delete;
    ~ResourcePack();

    // The record at the path, or nothing when the pack holds no such path.
    std::optional<Record> Find(std::string_view path) const;
    // True when the pack holds a record at the path (its data is not read).
    bool Has(std::string_view path) const;
    // Calls visit for every record, in path order; stops early when visit returns false.
    void ForEach(
        const std::function<bool(const std::string& path, const Record& record)>& visit) const;
    // The digest of the records of an open pack file, as lowercase hex; empty when they cannot
    // be read. `schema` names the attached database ("main" for a pack opened on its own).
    static std::string RecordsDigest(sqlite3* db, const char* schema = "main");
    // The file the pack was opened from.
    const std::string& File() const { return file; }

    // Builds a new pack. Records gather in memory (in any order); Commit writes them in path
    // order into a temporary file beside the target, created at the start, and renames it over
    // the target. A writer destroyed without a successful Commit removes its temporary file.
    // Records go in fastest in path order. A writer is used by one thread at a time.
    class Writer {
      public:
        // Starts a pack that Commit will place at file; Ok() tells whether that worked.
        explicit Writer(std::string file);
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;
        ~Writer();

        // True while the writer can take records (no error so far, not yet committed).
        bool Ok() const { return db != nullptr && !failed; }
        // Adds one record; false (and a log line) on a duplicate path or a write error.
        bool Put(std::string_view path, std::string_view type, std::string_view data);
        // Finishes the pack and moves it into place; false (and a log line) on failure.
        bool Commit();

      private:
        void Fail(std::string_view what);
        void Close();

        std::string file;
        std::string tempFile;
        sqlite3* db = nullptr;
        sqlite3_stmt* insert = nullptr;
        bool failed = false;
    };

  private:
    ResourcePack(std::string file, sqlite3* db, sqlite3_stmt* find, sqlite3_stmt* has);
    // Every record of an open pack read against its stored digest: what is wrong, or nothing.
    static std::optional<std::string> DigestProblem(sqlite3* db);

    std::string file;
    sqlite3* db;
    sqlite3_stmt* find;
    sqlite3_stmt* has;
};

}  // namespace engine
