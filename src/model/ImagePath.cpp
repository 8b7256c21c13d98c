#include "model/ImagePath.h"

#include "base/Files.h"
#include "stage/FileSearch.h"

namespace pennant {

std::string getFullImgPath(const std::string& path) {
    if (path.empty() || path == "null") return {};
    const auto downloaded = safeJoin(FileSearch::GetInstance()->writableFolder(), path);
    std::error_code ignored;
    return downloaded && std::filesystem::is_regular_file(*downloaded, ignored) ? downloaded->string() : path;
}

}  // namespace pennant
