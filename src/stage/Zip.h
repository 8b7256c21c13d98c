#pragma once

#include <filesystem>

namespace pennant {

enum class UnzipResult {
    Done,
    Unreadable,  ///< Not a zip file, or one with a damaged or absurdly large entry.
    Unwritable,  ///< An entry could not be stored.
};

/// Unpacks an archive into a folder. Entries whose names lead outside it are skipped; none is left half written.
UnzipResult extractZip(const std::filesystem::path& archive, const std::filesystem::path& folder);

}  // namespace pennant
