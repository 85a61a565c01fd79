#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

// The key-value preference store: integers, floats and texts under text keys. Reads and writes
// work on memory; Save writes every change since the last save to a SQLite file in one
// transaction (write-ahead log, full sync), so a crash at any moment leaves on disk either the
// state of the previous save or that of the new one. A file that cannot be opened or read is moved
// aside and the store starts empty. The game uses the shared instance, which the app opens on the
// data folder; tests may open their own instances on temporary folders.
class PrefStore {
  public:
    // Name of the store file inside the folder given to Open.
    static constexpr const char* FILE_NAME = "prefs.sqlite";

    // The instance the game uses.
    static PrefStore& Instance();

    PrefStore() = default;
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // Opens (creating it when needed) the store file in the folder and loads every value; any
    // values held before are dropped. A file that cannot be read is renamed aside with a log line
    // and the store starts empty. False when no file could be opened at all: the store then works
    // in memory and Save fails.
    bool Open(const std::filesystem::path& folder);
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
    // Every key held, in byte order.
    std::vector<std::string> Keys() const;
    // True when the key holds an integer (false for floats and texts).
    bool IsInt(std::string_view key) const;
    // True when the key holds a float.
    bool IsFloat(std::string_view key) const;

    // Writes every change since the last save in one transaction. True when nothing needed
    // writing or the transaction committed; false (with a log line) when no file is open or the
    // write failed, in which case the changes stay pending for the next save.
    bool Save();
    // True when there are changes not yet saved.
    bool HasPendingChanges() const { return deleteAll || !dirty.empty(); }

  private:
    using Value = std::variant<int32_t, float, std::string>;

    bool OpenFile();
    bool LoadAll();
    void MoveAside();
    void MarkDirty(std::string_view key);

    sqlite3* db = nullptr;
    std::filesystem::path path;
    std::map<std::string, Value, std::less<>> values;
    // Keys changed or removed since the last save; deleteAll means the table is cleared first.
    std::set<std::string, std::less<>> dirty;
    bool deleteAll = false;
    // Result code of the last failed open or load step.
    int lastError = 0;
};

}  // namespace engine
