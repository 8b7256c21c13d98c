#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Singleton.h"

namespace pennant {

/// Finds the game's files: what was downloaded into the writable folder hides what came in the package.
class FileSearch : public MySingleton<FileSearch> {
public:
    /// The application sets both once, before anything is loaded.
    void setFolders(const std::filesystem::path& package, const std::filesystem::path& writable);
    const std::filesystem::path& packageFolder() const { return package_; }
    const std::filesystem::path& writableFolder() const { return writable_; }

    /// The file that a name stands for. An absolute name must lie in one of the two folders; no name leads out of them.
    std::optional<std::filesystem::path> find(std::string_view name) const;
    bool exists(std::string_view name) const { return find(name).has_value(); }
    /// The bytes of the file that `find` gives, or its first `most`; nothing if it is missing or unreadable.
    std::optional<std::string> read(std::string_view name, std::size_t most = SIZE_MAX) const;
    /// Stores a file in the writable folder, creating private folders on the way; false if that fails or leads outside.
    bool write(std::string_view name, std::string_view bytes) const;

    /// Told the name of each file that is read, so that tests can tell which content they have covered.
    std::function<void(std::string_view name)> onRead;

private:
    std::filesystem::path package_;
    std::filesystem::path writable_;
};

}  // namespace pennant
