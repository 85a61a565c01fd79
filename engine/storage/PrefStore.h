#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class WriterThread;

// The key-value preference store: integers, floats and texts under text keys. A key is read
// from the SQLite file the first time it is asked for (one prepared SELECT) and kept in memory
// from then on, so opening costs the same with ten keys or thirty thousand; writes work on memory
// and Save writes every change since the last save in one transaction (rollback journal, full
// sync), so a crash at any moment leaves on disk either the state of the previous save or that of
// the new one. Nothing of the file is memory-mapped, so a folder that stops being writable fails a
// save instead of killing the process; the values stay in memory and the next save tries again.
// A file that is not our store (not a database, empty, without our table or with other columns)
// is moved aside at open and the store starts empty; damage SQLite reports only on a later read
// or save (a damaged page the open did not touch) moves the file aside the same way, and the
// fresh file gets every value read or written so far. A store that cannot be written (read-only
// folder, full disk) is opened read-only with its values. Values may be kept aside in a side
// table (KeepAside), so a value the game can no longer read is never lost by overwriting it. The
// game uses the shared instance, which the app opens on the data folder; tests may open their own
// instances on temporary folders. With WriteInBackground on (the game's), Save hands its changes
// to a writer thread and returns: the commits run there in order, each one whole, so no frame
// waits on the disk; a kill then loses at most the saves whose commit had not finished.
class PrefStore {
  public:
    // Name of the store file inside the folder given to Open.
    static constexpr const char* FILE_NAME = "prefs.sqlite";

    // The instance the game uses.
    static PrefStore& Instance();

    // How Open treats the file.
    enum class Access {
        Play,     // the game: damage is moved aside, an unwritable store opens read-only
        Inspect,  // read-only; never creates, moves or repairs anything
        Edit,     // read-write; creates a missing store, refuses a damaged one
    };

    PrefStore();
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Opens the store file in the folder as the access says (values are read when first asked
    // for); any values held before are dropped. Play: a file that is not our store is renamed aside
    // with a log line and a fresh one is made; a store that cannot be written opens read-only
    // (IsReadOnly); false when no file could be opened at all (the store then works in memory and
    // Save fails). Inspect and Edit: false, with Problem() telling why, when there is no store to
    // read (Inspect) or it is damaged; the file is left exactly as it was.
    bool Open(const std::filesystem::path& folder, Access access = Access::Play);
    // True when the folder's store has a journal left by a save cut short (a hot journal): a
    // read-only open cannot read it until that save is rolled back.
    static bool HasJournal(const std::filesystem::path& folder);
    // Rolls back the save a journal in the folder records (opening the store for writing once,
    // so SQLite restores the committed state); empty on success, else why not. Only while no
    // other process writes the folder (the caller holds its writer lock, or works on a copy).
    static std::string RollBackJournal(const std::filesystem::path& folder);

    // Why the last Open failed or opened read-only, or the damage a later read of the tools'
    // accesses met (empty while all is well).
    const std::string& Problem() const { return problem; }
    // True when the store was opened read-only: values are there, Save fails.
    bool IsReadOnly() const { return readOnly; }
    // Closes the file without saving; the values held stay in memory.
    void Close();
    // True while a store file is open.
    bool IsOpen() const { return db != nullptr; }
    // Full path of the open file (empty when none is open).
    const std::filesystem::path& Path() const { return path; }

    // True when the key holds a value of any type.
    bool HasKey(std::string_view key) const;
    // The integer under the key; the default when absent or not an integer.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    // Sets the key to an integer.
    void SetInt(std::string_view key, int32_t value);
    // The float under the key; the default when absent or not a float.
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // Sets the key to a float.
    void SetFloat(std::string_view key, float value);
    // The text under the key; the default when absent or not a text.
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // Sets the key to a text.
    void SetString(std::string_view key, std::string_view value);
    // Removes the key.
    void DeleteKey(std::string_view key);
    // Removes every key.
    void DeleteAll();
    // Every key held, in byte order (reads every value not read yet, in one pass).
    std::vector<std::string> Keys() const;
    // Every key held except those starting with one of the prefixes, in byte order; the keys
    // under the prefixes are not read at all, so a listing that needs none of them stays cheap.
    std::vector<std::string> KeysExcept(const std::vector<std::string>& prefixes) const;
    // The keys held that start with the prefix, in byte order; only that range of the file is
    // read.
    std::vector<std::string> KeysWithPrefix(const std::string& prefix) const;
    // True when the key holds an integer (false for floats and texts).
    bool IsInt(std::string_view key) const;
    // True when the key holds a float.
    bool IsFloat(std::string_view key) const;
    // Keeps the key's current value aside (written at the next Save, before any new value), so it
    // can be brought back after the key is overwritten. Nothing when absent or kept already.
    void KeepAside(std::string_view key);
    // The texts kept aside for the key, in byte order.
    std::vector<std::string> AsideTexts(std::string_view key) const;
    // Removes one text kept aside for the key (at the next Save).
    void DropAside(std::string_view key, std::string_view text);

    // Writes every change since the last save in one transaction. True when nothing needed
    // writing or the transaction committed; false (with a log line) when no file is open or the
    // write failed, in which case the changes stay pending for the next save.
    bool Save();
    // True when there are changes not yet saved (or handed to the writer and not committed).
    bool HasPendingChanges() const;
    // Commits on a writer thread (on) or inside Save (off, the default). With it on, Save returns
    // true once a store that can be written has taken the changes; they are committed in the
    // order saved, each save in one transaction; a commit that fails keeps its changes for the
    // next save's commit (with a log line), and damage it meets is dealt with at the next save,
    // as a read meeting it would. Close and Flush wait for the commits. Without threads (the
    // web build) it stays off.
    void WriteInBackground(bool on);
    // Returns once every save handed to the writer has been committed or has failed.
    void Flush();

  private:
    using Value = std::variant<int32_t, float, std::string>;
    // What is known of a key: its value, or empty when it is known to hold none.
    using Known = std::optional<Value>;

    // The changes of one save (or of several, merged in order after a failed commit).
    struct Batch {
        bool deleteAll = false;
        std::map<std::string, Known, std::less<>> changes;
        std::set<std::pair<std::string, std::string>, std::less<>> asideAdded;
        std::set<std::pair<std::string, std::string>, std::less<>> asideDropped;
        // Adds a later save's changes over these.
        void Merge(Batch&& later);
    };

    enum class Outcome { Ok, Damaged, Unwritable };

    Outcome OpenFile(bool create);
    bool OpenReadOnlyFile();
    Outcome CheckSchema(bool create);
    bool PrepareReads();
    bool LoadAside();
    const Value* Find(std::string_view key) const;
    bool ReadRange(const std::string& from, const std::string* to) const;
    void DamageFound(int rc);
    bool Write(bool again);
    bool HasNewChanges() const {
        return deleteAll || !dirty.empty() || !asideAdded.empty() || !asideDropped.empty();
    }
    Batch MakeBatch() const;
    void ClearPending();
    int Commit(const Batch& batch);
    void CommitQueued(Batch batch);
    bool Recreate();
    void MoveAside();
    void Reset();
    std::string Reason() const;
    void MarkDirty(std::string_view key);

    sqlite3* db = nullptr;
    // The statement that reads one key's value (prepared at open, kept while the file is open).
    sqlite3_stmt* selectOne = nullptr;
    std::filesystem::path path;
    Access access = Access::Play;
    // Every key read or written so far; a key not here is read from the file when asked for,
    // unless everything is known already (allKnown: all read, or the table cleared).
    mutable std::map<std::string, Known, std::less<>> values;
    mutable bool allKnown = false;
    // Keys changed or removed since the last save; deleteAll means the table is cleared first.
    std::set<std::string, std::less<>> dirty;
    bool deleteAll = false;
    // Values kept aside (key, value text), as on disk plus the pending ones.
    std::set<std::pair<std::string, std::string>, std::less<>> aside;
    std::set<std::pair<std::string, std::string>, std::less<>> asideAdded;
    std::set<std::pair<std::string, std::string>, std::less<>> asideDropped;
    bool readOnly = false;
    std::string problem;
    // What the last failed open step found, in words (empty: SQLite's own message).
    std::string lastMessage;
    // Result code of the last failed open or load step.
    int lastError = 0;

    // The writer thread while commits run in the background, and what it shares: the
    // connection (one user at a time), the changes of commits that failed (the writer's own),
    // and the damage a commit met, for the next save to deal with.
    std::unique_ptr<WriterThread> writer;
    mutable std::mutex dbMutex;
    Batch carried;
    std::atomic<bool> unsaved{false};
    std::atomic<int> commitDamage{0};
};

}  // namespace engine
