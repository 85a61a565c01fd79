#include "engine/storage/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/StorageSync.h"

namespace engine {

namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root;
    return root;
}

std::string ErrnoText() {
    return std::strerror(errno);
}

bool WriteFully(int fd, std::string_view data) {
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
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void DataFolder::SetRoot(const std::filesystem::path& root) {
    RootPath() = root;
}

const std::filesystem::path& DataFolder::Root() {
    return RootPath();
}

std::filesystem::path DataFolder::PlatformRoot(const char* organisation, const char* application) {
    char* pref = SDL_GetPrefPath(organisation, application);
    if (!pref) {
        Log::Warning(std::string("no per-user data folder: ") + SDL_GetError());
        return {};
    }
    std::filesystem::path result(pref);
    SDL_free(pref);
    return result;
}

bool DataFolder::IsValidName(std::string_view name) {
    if (name.empty()) return false;
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    return name.find("..") == std::string_view::npos;
}

std::optional<std::filesystem::path> DataFolder::PathOf(std::string_view name) {
    if (!IsValidName(name)) {
        Log::Error("data folder: refused file name \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    if (Root().empty()) {
        Log::Error("data folder: no root set for \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    return Root() / std::string(name);
}

bool DataFolder::Exists(std::string_view name) {
    auto path = PathOf(name);
    if (!path) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(*path, ec);
}

std::optional<std::string> DataFolder::ReadAllText(std::string_view name) {
    auto path = PathOf(name);
    if (!path) return std::nullopt;
    FILE* f = std::fopen(path->c_str(), "rb");
    if (!f) {
        if (errno != ENOENT)
            Log::Error("data folder: cannot open " + path->string() + ": " + ErrnoText());
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        Log::Error("data folder: cannot read " + path->string());
        return std::nullopt;
    }
    return text;
}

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
    std::error_code ec;
    std::filesystem::create_directories(Root(), ec);
    std::string temp = (Root() / (std::string(name) + ".tmp-XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Log::Error("data folder: cannot create a temporary file for " + path->string() + ": " +
                   ErrnoText());
        return false;
    }
    bool ok = WriteFully(fd, text) && ::fsync(fd) == 0;
    std::string error = ok ? "" : ErrnoText();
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
