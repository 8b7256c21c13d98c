/*
 * Tells a device which resource archives to fetch, and serves the stored files. The version comes
 * from the newest archive's write time, and the list is empty when the device already reports that
 * version. Otherwise all archives are listed under the one version.
 */
#include <algorithm>

#include "base/Files.h"
#include "practice/frame/Downloads.h"
#include "practice/world/World.h"

namespace practice {
namespace {

namespace fs = std::filesystem;

std::vector<fs::directory_entry> archives(const World& world) {
    std::vector<fs::directory_entry> found;
    std::error_code missing;
    // With the error code, a missing directory gives an empty range instead of an exception, and
    // so no archives.
    for (const fs::directory_entry& entry : fs::directory_iterator(world.storageDir, missing)) {
        if (entry.path().extension() == ".zip") found.push_back(entry);
    }
    // A directory has no defined order, and the priorities sent to the device follow this one.
    std::sort(found.begin(), found.end());
    return found;
}

/// Grows whenever the build writes an archive anew, so that a device never keeps layouts older than the program.
int resourceVersion(const World& world) {
    constexpr int64_t kYear2020 = 1'577'836'800;
    // Without archives the version is 1.
    int64_t newest = kYear2020 + 1;
    for (const fs::directory_entry& archive : archives(world)) {
        const auto written = std::chrono::file_clock::to_sys(archive.last_write_time()).time_since_epoch();
        newest = std::max<int64_t>(newest, std::chrono::duration_cast<std::chrono::seconds>(written).count());
    }
    // Counts seconds from the start of 2020, which fit an int until 2088: an archive written one
    // minute into that year gives 60.
    return static_cast<int>(newest - kYear2020);
}

JSONNode resourceList(World& world, const Request& request) {
    const int version = resourceVersion(world);
    JSONNode files = JSONNode::array();
    if (request.number("resVersion") != version) {
        for (const fs::directory_entry& archive : archives(world)) {
            // The size before the push numbers the files from 0.
            files.push(object({{"priority", files.size()},
                               {"filename", archive.path().filename().string()},
                               {"filesize", archive.file_size()},
                               {"ver", std::to_string(version)}}));
        }
    }
    return object({{"resList", object({{"version", version},
                                       {"urlStorage", world.url + "/storage"},
                                       {"lang", request.text("language")},
                                       {"files", files}})}});
}

Response storedFile(World& world, const Request& request) {
    // The version in the path isn't read; only the name picks the file.
    return fileResponse(world.storageDir, request.text("name"));
}

}  // namespace

void addStorageRoutes(Routes& routes) {
    routes.get("/resource", resourceList);
    routes.get("/resource/lang", resourceList);
    routes.raw("GET", "/storage/{version}/{name...}", storedFile);
}

}  // namespace practice
