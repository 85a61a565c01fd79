#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The persistent data folder: small files the game keeps between runs, addressed by plain file
// names inside one root folder that the app sets. Reads take a whole file; writes replace a whole
// file atomically (a temporary file in the same folder, flushed to disk, renamed over the old
// one), so a crash leaves the old or the new contents, never a mix. Names with path separators or
// ".." are refused, so a name can never reach outside the root. Files are created readable by
// the owner only (0600) and never opened through a symbolic link: a link in the folder is
// treated as a damaged file (read as unreadable, replaced by the next write, target untouched).
// A write past the process's file-size limit fails with a log line like a full disk.
class DataFolder {
  public:
    // Sets the root folder (created on the first write when missing).
    static void SetRoot(const std::filesystem::path& root);
    // The root folder; empty until set.
    static const std::filesystem::path& Root();
    // Creates the folder and any missing parents, owner-only (0700); true when it is a folder
    // afterwards (an existing folder is left as it is). On failure, `problem` (when given) gets
    // the folder that could not be made and why ("cannot create /x: Read-only file system").
    static bool CreateFolder(const std::filesystem::path& folder, std::string* problem = nullptr);
    // Removes the temporary files that interrupted writes left in the root (our own
    // "NAME.tmp-XXXXXX" names only) and returns how many went. Call it only while holding the
    // folder's writer lock, or another writer's file in flight could go.
    static int RemoveStaleTemporaries();
    // Appends the text to a file (created 0600 when missing, never through a symbolic link, never
    // waiting on it); something there that is not a regular file (a FIFO, a folder) is set aside
    // and a fresh file made. False with a log line on failure. Safe from any thread.
    static bool AppendToFile(const std::filesystem::path& file, std::string_view text);
    // Renames a file that cannot be used to "NAME.corrupt" (".corrupt.1", ... when taken), with
    // a log line; the new path, or nothing when the rename failed.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);
    // Test hook: while set to an error number, every write of this class and of the preference
    // store fails with that error as if the disk did (0 = writes work).
    static void SetWriteFault(int error);
    // The error number set by SetWriteFault (0 when none).
    static int WriteFault();

    // The per-user folder the platform offers for an organisation and application; empty when
    // the platform offers none. On Linux it is only named ($XDG_DATA_HOME or ~/.local/share, as
    // SDL names it), never created, so a reader can look without leaving a folder behind; on
    // the other platforms SDL creates it.
    static std::filesystem::path PlatformRoot(const char* organisation, const char* application);

    // True when the name is a plain file name: not empty, no path separator, no "..".
    static bool IsValidName(std::string_view name);
    // True when the file exists in the root (a symbolic link counts: it is there, and damaged).
    static bool Exists(std::string_view name);
    // The whole file as bytes; nothing (with a log line unless the file is simply absent) when it
    // cannot be read.
    static std::optional<std::string> ReadAllText(std::string_view name);
    // Exists and ReadAllText for a file of the given folder instead of the root. They read no
    // shared state, so work off the main thread (which must not read the root) may use them.
    static bool ExistsIn(const std::filesystem::path& folder, std::string_view name);
    // What stands at a name of the folder (a link is not followed).
    enum class Kind { Absent, Regular, Other };
    static Kind KindIn(const std::filesystem::path& folder, std::string_view name);
    static std::optional<std::string> ReadAllTextIn(const std::filesystem::path& folder,
                                                    std::string_view name);
    // The file's lines without their line breaks (any of \n, \r\n, \r); a break at the very end
    // does not start another line. Nothing when the file cannot be read.
    static std::optional<std::vector<std::string>> ReadAllLines(std::string_view name);
    // Replaces the file with the text. False (with a log line) on failure; the old file is then
    // untouched.
    static bool WriteAllText(std::string_view name, std::string_view text);
    // Replaces the file with the lines, each followed by "\n".
    static bool WriteAllLines(std::string_view name, const std::vector<std::string>& lines);
    // Splits a text into lines as ReadAllLines does.
    static std::vector<std::string> SplitLines(std::string_view text);

  private:
    static std::optional<std::filesystem::path> PathOf(std::string_view name);
    static std::optional<std::filesystem::path> PathIn(const std::filesystem::path& folder,
                                                       std::string_view name);
};

}  // namespace engine
