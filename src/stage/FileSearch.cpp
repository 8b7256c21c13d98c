/*
 * Both lookup and writing resolve names through `pathIn`, so one set of path rules covers the two
 * folders; until `setFolders` has run, both are empty and nothing is found or stored.
 */
#include "stage/FileSearch.h"

#include "base/Files.h"

namespace pennant {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> pathIn(const fs::path& folder, std::string_view name) {
    if (folder.empty()) return std::nullopt;
    if (!name.starts_with('/')) return safeJoin(folder, name);
    // With the folder /data/game, the name /data/game/ui/a.png becomes ui/a.png and is joined like
    // a relative one. This compares text alone, so the folder must be absolute and normalized, as
    // `setFolders` leaves it.
    return safeJoin(folder, fs::path(name).lexically_normal().lexically_relative(folder).string());
}

fs::path normalized(const fs::path& folder) {
    return folder.empty() ? folder : fs::absolute(folder).lexically_normal();
}

}  // namespace

void FileSearch::setFolders(const fs::path& package, const fs::path& writable) {
    package_ = normalized(package);
    writable_ = normalized(writable);
}

std::optional<fs::path> FileSearch::find(std::string_view name) const {
    for (const fs::path* folder : {&writable_, &package_}) {
        std::error_code ignored;
        if (auto path = pathIn(*folder, name); path && fs::is_regular_file(*path, ignored)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> FileSearch::read(std::string_view name, std::size_t most) const {
    const auto path = find(name);
    if (path && onRead) onRead(name);
    return path ? readFile(*path, most) : std::nullopt;
}

bool FileSearch::write(std::string_view name, std::string_view bytes) const {
    const auto path = pathIn(writable_, name);
    return path && writeFile(*path, bytes, FileAccess::OwnerOnly);
}

}  // namespace pennant
