#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pennant {

/// The only way a name from outside joins a folder. Nothing for a name that is empty or absolute, or that holds a
/// ".." step, a backslash or a control character.
std::optional<std::filesystem::path> safeJoin(const std::filesystem::path& folder, std::string_view name);

/// All bytes of a regular file, or its first `most`.
std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t most = SIZE_MAX);

enum class FileAccess { Default, OwnerOnly };

/// Makes the folders and replaces the file in one step: after a failure or a crash the old content is still there.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view bytes,
                             FileAccess access = FileAccess::Default);

}  // namespace pennant
