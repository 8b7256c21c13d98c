/*
 * Reads and writes files and joins outside names to folders. A write fills a draft beside the
 * target and then renames it over the target, so the old content stays until the new is complete.
 * Failures come back as an empty optional or false.
 */
#include "base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>

namespace pennant {

namespace fs = std::filesystem;

namespace {

// One write may take fewer bytes than offered or be interrupted by a signal, so the rest is
// offered again until none is left.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

/// A folder that cannot be made shows when a file in it is opened.
void makeFolders(const fs::path& folder, mode_t mode) {
    // Tries the folder itself first and climbs only if a parent is missing.
    if (!folder.has_relative_path() || ::mkdir(folder.c_str(), mode) == 0 || errno != ENOENT) return;
    makeFolders(folder.parent_path(), mode);
    ::mkdir(folder.c_str(), mode);
}

}  // namespace

std::optional<fs::path> safeJoin(const fs::path& folder, std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '\\'; };
    if (name.empty() || name.front() == '/' || std::ranges::any_of(name, isForbidden)) return std::nullopt;
    const fs::path relative(name);
    // Compares whole steps of the path: "a..b" passes, "a/../b" does not.
    if (std::find(relative.begin(), relative.end(), "..") != relative.end()) return std::nullopt;
    return folder / relative;
}

std::optional<std::string> readFile(const fs::path& path, std::size_t most) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    // With a limit of 4, a file of 10 bytes gives its first 4.
    std::string bytes(std::min<std::uintmax_t>(size, most), '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

bool writeFile(const fs::path& path, std::string_view bytes, FileAccess access) {
    makeFolders(path.parent_path(), access == FileAccess::OwnerOnly ? 0700 : 0777);

    // In the target's own folder, because rename cannot move a file across file systems.
    const std::string draft = path.string() + ".part";
    ::unlink(draft.c_str());
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
    // O_EXCL insists on a new file, so the mode given here applies and not that of a leftover.
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0) return false;
    const bool written = writeAll(file, bytes);
    if (::close(file) == 0 && written && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    ::unlink(draft.c_str());
    return false;
}

}  // namespace pennant
