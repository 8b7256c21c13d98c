#include "stage/layout/Property.h"

#include <string_view>

namespace pennant {

std::string localizedPath(std::string path, int language) {
    static constexpr std::array<std::string_view, 4> kFolders{"/local_en/", "/local_ko/", "/local_jp/", "/local_ch/"};
    const std::string_view own = kFolders[language >= 0 && language < std::ssize(kFolders) ? language : 0];
    for (const std::string_view other : kFolders) {
        if (other == own) continue;
        // Neighbouring folders share a slash, so each search starts where the last replacement did.
        for (auto at = path.find(other); at != std::string::npos; at = path.find(other, at))
            path.replace(at, other.size(), own);
    }
    return path;
}

}  // namespace pennant
