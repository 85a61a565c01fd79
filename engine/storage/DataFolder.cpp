/*
 * Keeps the game's files as plain files directly inside one root folder, which is process-wide
 * state and has to be set before a name can be resolved. Reads, existence checks and whole-file
 * writes turn a bare name into a path through one check that refuses separators and "..", while
 * appending and folder creation take full paths. A whole-file write goes to a temporary file, is
 * flushed and then renamed over the target, so a failure before the rename leaves the old content
 * in place. Failures are logged and come back as false or an empty optional.
 */
#include "engine/storage/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/StorageSync.h"

namespace engine {

namespace {

// A function-local static is built on first use, so code that runs during static initialisation
// can already call this. Nothing locks it, so the root should be set before other threads use it.
std::filesystem::path& RootPath() {
    static std::filesystem::path root;
    return root;
}

// Reads the errno of the last failed call, so take the text before a close or another system call
// can overwrite it.
std::string ErrnoText() {
    return std::strerror(errno);
}

// The errno value that writes should pretend to fail with; 0 means they run normally.
std::atomic<int>& Fault() {
    static std::atomic<int> fault{0};
    return fault;
}

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, which ends the process by default;
// ignored, the write fails with EFBIG and is reported like any other failed write.
void IgnoreFileSizeSignal() {
    // The initialiser of a local static runs once even with several threads, so repeated calls
    // cost only a check.
    static const bool done = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)done;
}

// True for "NAME.tmp-XXXXXX", the temporary names WriteAllText gives (mkstemp's six characters).
bool IsTemporaryName(std::string_view name) {
    const size_t mark = name.rfind(".tmp-");
    // 11 is the five characters of ".tmp-" plus six random ones: "save.txt.tmp-a1B2c3" has 19
    // characters with the mark at 8, and 19 - 8 = 11. A mark at 0 is refused because no file name
    // stands before it.
    if (mark == std::string_view::npos || mark == 0 || name.size() - mark != 11) return false;
    for (char c : name.substr(mark + 5)) {
        bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!ok) return false;
    }
    return true;
}

bool WriteFully(int fd, std::string_view data) {
    // The injected fault goes out through errno, so callers take the same path and log the same
    // text as for a real failed write. It applies even to empty data.
    if (int fault = Fault().load()) {
        errno = fault;
        return false;
    }
    // One write may take only part of the data, so the loop drops what was taken and goes on with
    // the rest; a signal that interrupts it before any byte is written just causes a retry.
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Flushes the folder entry so a rename survives a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Syncing the folder is best effort: by now the rename has succeeded, so a failure here isn't
    // reported.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void DataFolder::SetRoot(const std::filesystem::path& root) {
    IgnoreFileSizeSignal();
    RootPath() = root;
}

void DataFolder::SetWriteFault(int error) {
    Fault().store(error);
}

int DataFolder::WriteFault() {
    return Fault().load();
}

bool DataFolder::CreateFolder(const std::filesystem::path& folder, std::string* problem) {
    std::error_code ec;
    if (folder.empty()) {
        if (problem) *problem = "no folder named";
        return false;
    }
    if (std::filesystem::is_directory(folder, ec)) return true;
    // Missing parents are created first, from the top down. The recursion ends at an existing
    // folder, at an empty parent (a relative "a") or at "/", which is its own parent.
    const std::filesystem::path parent = folder.parent_path();
    if (!parent.empty() && parent != folder && !CreateFolder(parent, problem)) return false;
    // EEXIST isn't yet a failure: another process may have just made the folder, or the path ends
    // in a slash and the parent step made it. The check below tells a folder from a file of that
    // name. Mode 0700 keeps the folder to its owner.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        const std::string text = "cannot create " + folder.string() + ": " + ErrnoText();
        Log::Error("data folder: " + text);
        if (problem) *problem = text;
        return false;
    }
    if (std::filesystem::is_directory(folder, ec)) return true;
    if (problem) *problem = folder.string() + " is not a folder";
    return false;
}

int DataFolder::RemoveStaleTemporaries() {
    if (Root().empty()) return 0;
    int removed = 0;
    std::error_code ec;
    // With an error code, a root that can't be opened gives an empty range, so nothing is removed.
    // Subfolders aren't entered.
    for (const auto& entry : std::filesystem::directory_iterator(Root(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!IsTemporaryName(name) || entry.is_directory(ec)) continue;
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    if (removed > 0) {
        Log::Info("data folder: removed " + std::to_string(removed) +
                  " temporary file(s) left by interrupted writes");
    }
    return removed;
}

std::optional<std::filesystem::path> DataFolder::SetAside(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path aside = file;
    aside += ".corrupt";
    // Rename would replace an existing file, so a free name is sought first: with "log.corrupt"
    // and "log.corrupt.1" taken, the result is "log.corrupt.2". symlink_status makes a dangling
    // link count as taken too.
    for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n) {
        aside = file;
        aside += ".corrupt." + std::to_string(n);
    }
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        Log::Error("data folder: cannot set " + file.string() + " aside: " + ErrnoText());
        return std::nullopt;
    }
    Log::Warning("data folder: " + file.string() + " was not a regular file; set aside as " +
                 aside.filename().string());
    return aside;
}

bool DataFolder::AppendToFile(const std::filesystem::path& file, std::string_view text) {
    IgnoreFileSizeSignal();
    // O_NOFOLLOW makes a link fail with ELOOP, and O_NONBLOCK keeps the open from waiting on a
    // FIFO.
    constexpr int FLAGS = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(file.c_str(), FLAGS, 0600);
    // A FIFO (ENXIO when nobody reads it), a folder or a device where the file belongs is never
    // waited on: it is set aside and a regular file takes its place.
    struct stat info {};
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd);
        fd = -1;
        // Set after the close, which could change errno, so that something opened but not regular
        // takes the same branch as a FIFO without a reader.
        errno = ENXIO;
    }
    // SetAside comes last because it renames: it must run only once lstat has shown something that
    // is neither a regular file nor a link.
    if (fd < 0 && (errno == ENXIO || errno == EISDIR) && ::lstat(file.c_str(), &info) == 0 &&
        !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode) && SetAside(file)) {
        // O_EXCL demands a new file, so the open fails if something else took the name after the
        // rename.
        fd = ::open(file.c_str(), FLAGS | O_EXCL, 0600);
    }
    if (fd < 0) {
        Log::Warning("data folder: cannot append to " + file.string() + ": " +
                     (errno == ELOOP ? std::string("it is a symbolic link") : ErrnoText()));
        return false;
    }
    bool ok = WriteFully(fd, text);
    std::string error = ok ? "" : ErrnoText();
    ::close(fd);
    if (!ok) Log::Warning("data folder: cannot append to " + file.string() + ": " + error);
    return ok;
}

const std::filesystem::path& DataFolder::Root() {
    return RootPath();
}

std::filesystem::path DataFolder::PlatformRoot(const char* organisation, const char* application) {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    // SDL_GetPrefPath's place, without the folders it would create.
    std::filesystem::path base;
    if (const char* data = std::getenv("XDG_DATA_HOME")) {
        base = data;
    } else if (const char* home = std::getenv("HOME")) {
        base = std::filesystem::path(home) / ".local/share";
    } else {
        Log::Warning("no per-user data folder: neither XDG_DATA_HOME nor HOME is set");
        return {};
    }
    // The empty last part ends the path with a separator, as SDL_GetPrefPath's result does.
    return base / organisation / application / "";
#else
    char* pref = SDL_GetPrefPath(organisation, application);
    if (!pref) {
        Log::Warning(std::string("no per-user data folder: ") + SDL_GetError());
        return {};
    }
    std::filesystem::path result(pref);
    SDL_free(pref);
    return result;
#endif
}

bool DataFolder::IsValidName(std::string_view name) {
    if (name.empty()) return false;
    // The length 3 is needed because the list itself contains a NUL, where a view built from the
    // plain literal would end.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    // Refuses two dots anywhere, so "a..b" is invalid as well.
    return name.find("..") == std::string_view::npos;
}

std::optional<std::filesystem::path> DataFolder::PathIn(const std::filesystem::path& folder,
                                                      std::string_view name) {
    if (!IsValidName(name)) {
        Log::Error("data folder: refused file name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    if (folder.empty()) {
        Log::Error("data folder: no root set for \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    return folder / std::string(name);
}

std::optional<std::filesystem::path> DataFolder::PathOf(std::string_view name) {
    return PathIn(Root(), name);
}

bool DataFolder::Exists(std::string_view name) {
    return ExistsIn(Root(), name);
}

bool DataFolder::ExistsIn(const std::filesystem::path& folder, std::string_view name) {
    auto path = PathIn(folder, name);
    if (!path) return false;
    struct stat info {};
    // lstat looks at the link itself, so even a dangling link exists here, although reading it is
    // refused. Folders and FIFOs don't count.
    if (::lstat(path->c_str(), &info) != 0) return false;
    return S_ISREG(info.st_mode) || S_ISLNK(info.st_mode);
}

DataFolder::Kind DataFolder::KindIn(const std::filesystem::path& folder, std::string_view name) {
    auto path = PathIn(folder, name);
    struct stat info {};
    // A refused name and a failed lstat both read as Absent; a symbolic link is Other.
    if (!path || ::lstat(path->c_str(), &info) != 0) return Kind::Absent;
    return S_ISREG(info.st_mode) ? Kind::Regular : Kind::Other;
}

std::optional<std::string> DataFolder::ReadAllText(std::string_view name) {
    return ReadAllTextIn(Root(), name);
}

std::optional<std::string> DataFolder::ReadAllTextIn(const std::filesystem::path& folder,
                                                     std::string_view name) {
    auto path = PathIn(folder, name);
    if (!path) return std::nullopt;
    // No link is followed and nothing but a regular file is read (a FIFO would block the game).
    int fd = ::open(path->c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file is an ordinary case and returns empty without a log line.
        if (errno == ELOOP) {
            Log::Error("data folder: " + path->string() +
                       " is a symbolic link; treated as a damaged file");
        } else if (errno != ENOENT) {
            Log::Error("data folder: cannot open " + path->string() + ": " + ErrnoText());
        }
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        Log::Error("data folder: " + path->string() + " is not a regular file; treated as damaged");
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    ssize_t n = 0;
    // The loop ends with n at 0 at the end of the file, or negative after an error, which the code
    // below uses to discard a partial read. An empty file gives an empty string, not nullopt.
    while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    const std::string error = n < 0 ? ErrnoText() : "";
    ::close(fd);
    if (n < 0) {
        Log::Error("data folder: cannot read " + path->string() + ": " + error);
        return std::nullopt;
    }
    return text;
}

// Accepts "\n", "\r\n" and a lone "\r" as line ends: "a\r\nb\n\nc" gives "a", "b", "" and "c". A
// final line end adds no empty line, and empty text gives no lines.
std::vector<std::string> DataFolder::SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.emplace_back(text.substr(start, i - start));
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

std::optional<std::vector<std::string>> DataFolder::ReadAllLines(std::string_view name) {
    auto text = ReadAllText(name);
    if (!text) return std::nullopt;
    return SplitLines(*text);
}

bool DataFolder::WriteAllText(std::string_view name, std::string_view text) {
    auto path = PathOf(name);
    if (!path) return false;
    IgnoreFileSizeSignal();
    if (!CreateFolder(Root())) return false;
    // The temporary file sits beside its target because rename can't cross file systems. mkstemp
    // replaces the six X's in this string, which then holds the real name.
    std::string temp = (Root() / (std::string(name) + ".tmp-XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Log::Error("data folder: cannot create a temporary file for " + path->string() + ": " +
                   ErrnoText());
        return false;
    }
    // The content must reach the disk before the rename; otherwise a power cut could leave the new
    // name on an empty or partial file.
    bool ok = WriteFully(fd, text) && ::fsync(fd) == 0;
    std::string error = ok ? "" : ErrnoText();
    // Close can report a late write error, but it mustn't replace the text of an earlier one.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = ErrnoText();
    }
    if (ok && ::rename(temp.c_str(), path->c_str()) != 0) {
        ok = false;
        error = ErrnoText();
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Log::Error("data folder: cannot write " + path->string() + ": " + error);
        return false;
    }
    SyncFolder(Root());
    StorageSync::Written();
    return true;
}

// Ends each line with "\n", the last included, so {"a", ""} becomes "a\n\n" and SplitLines returns
// the same two lines. A line that itself contains a line break comes back split.
bool DataFolder::WriteAllLines(std::string_view name, const std::vector<std::string>& lines) {
    size_t size = 0;
    for (const auto& line : lines) size += line.size() + 1;
    std::string text;
    text.reserve(size);
    for (const auto& line : lines) {
        text += line;
        text += '\n';
    }
    return WriteAllText(name, text);
}

}  // namespace engine
