#include "model/ImagePath.h"

#include "stage/FileSearch.h"

namespace pennant {

std::string getFullImgPath(const std::string& path) {
    if (path.empty() || path == "null") return {};
    const auto downloaded = FileSearch::GetInstance()->findDownloaded(path);
    return downloaded ? downloaded->string() : path;
}

}  // namespace pennant
