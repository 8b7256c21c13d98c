/*
 * Maps image names from the server to files in the writable folder, looking at the disk on each
 * call.
 */
#include "model/ImagePath.h"

#include "base/Files.h"
#include "stage/FileSearch.h"

namespace pennant {

std::optional<std::string> findDownloadedFile(const std::string& name) {
    const auto file = safeJoin(FileSearch::GetInstance()->writableFolder(), name);
    // Passing an error code makes a failed lookup return false instead of throwing.
    std::error_code ignored;
    if (!file || !std::filesystem::is_regular_file(*file, ignored)) return std::nullopt;
    return file->string();
}

std::string getFullImgPath(const std::string& path) {
    if (path.empty() || path == "null") return {};
    return findDownloadedFile(path).value_or(path);
}

}  // namespace pennant
