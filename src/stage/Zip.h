#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pennant {

enum class UnzipResult {
    Done,
    Unreadable,  ///< Not a zip file, or one with a damaged or absurdly large entry.
    Unwritable,  ///< An entry could not be stored, or the entries would not fit in the room left.
};

/// A file that an archive put in the folder.
struct UnpackedFile {
    std::string name;
    std::uint64_t size;
};

/// Unpacks an archive into a folder. Entries whose names lead outside it are skipped. The sizes that the entries
/// declare are weighed before anything is written, and an archive refused on the way takes back the files it wrote,
/// so that none is left half written and a refused archive does not fill the device. `unpacked`, when given, is told
/// the files written.
UnzipResult extractZip(const std::filesystem::path& archive, const std::filesystem::path& folder,
                       std::vector<UnpackedFile>* unpacked = nullptr);

}  // namespace pennant
