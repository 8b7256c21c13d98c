/*
 * Lends out one lock on a tree of built files and serves that tree to whoever holds it. A client
 * takes the lock, sends its own list of paths and hashes to learn which files differ, downloads
 * those one by one, and then gives the lock back. The lock id kept in the world's state ties the
 * calls together: every call after the first must repeat it.
 */
#include <set>

#include "base/Files.h"
#include "base/Md5.h"
#include "base/Text.h"
#include "practice/frame/Downloads.h"
#include "practice/world/World.h"

namespace practice {
namespace {

namespace fs = std::filesystem;

/// A new lock takes over from an older one, so a client that crashed shuts nobody out.
struct LayoutLock {
    static constexpr auto kName = "layoutLock";
    // Only ever goes up, even across releases, so an old id cannot come back as a new one.
    int issued = 0;
    // Empty while nobody holds the lock.
    std::string id;
    PRACTICE_SAVED(issued, id)

    void start(World&) {}
};

// Refusals travel as HTTP 200 with a code in the body; only the download, which answers with a
// file, refuses by status.
Response result(const char* code, JSONNode data = object()) {
    return {200, object({{"resultCode", code}, {"data", data}}).write()};
}

bool holdsLock(World& world, const Request& request) {
    // The test for an empty id matters: without it, an empty lockId would match a lock that has
    // been released.
    const std::string& id = world.state<LayoutLock>().id;
    return !id.empty() && id == request.text("lockId");
}

fs::path builtFiles(const World& world) {
    return world.storageDir.parent_path() / "unpacked";
}

/// A developer has a folder of their own; the shared account has everybody's.
std::set<fs::path> filesOf(const World& world, const std::string& account) {
    const fs::path all = builtFiles(world) / "server/test";
    const std::optional<fs::path> folder = account == "DEV" ? all : pennant::safeJoin(all, account);
    std::set<fs::path> files;
    // An account that safeJoin turns down gets an empty list, not an error.
    if (!folder) return files;
    // With an error code passed in, a folder that does not exist gives an empty walk instead of an
    // exception.
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(*folder, missing)) {
        if (entry.is_regular_file()) files.insert(entry.path());
    }
    return files;
}

Response takeLock(World& world, const Request&) {
    LayoutLock& lock = world.state<LayoutLock>();
    lock.id = "lock" + std::to_string(++lock.issued);
    return result("SUCCESS", object({{"lockId", lock.id}}));
}

Response compare(World& world, const Request& request) {
    if (!holdsLock(world, request)) return result("NOT_LOCKED");
    if (request.text("type") != "d") return result("UNKNOWN_TYPE");
    // The added newline lets the first entry match like the rest. Each search covers a whole line,
    // so "a.txt" cannot match inside "b/a.txt".
    const std::string hashList = "\n" + request.text("hashList");
    JSONNode differing = JSONNode::array();
    for (const fs::path& file : filesOf(world, request.text("account"))) {
        const std::string path = file.lexically_relative(builtFiles(world)).string();
        // A file counts as equal only if its line is "path,md5" closed by a carriage return and
        // newline, the last line included.
        const std::string line = "\n" + path + "," + pennant::md5Hex(pennant::readFile(file).value_or("")) + "\r\n";
        if (!pennant::contains(hashList, line)) differing.push(object({{"path", path}}));
    }
    return result("SUCCESS", object({{"diffrence", differing}}));
}

Response download(World& world, const Request& request) {
    if (!holdsLock(world, request)) return {403, "not locked"};
    return fileResponse(builtFiles(world), request.text("path"));
}

Response releaseLock(World& world, const Request& request) {
    if (!holdsLock(world, request)) return result("NOT_LOCKED");
    world.state<LayoutLock>().id.clear();
    return result("SUCCESS");
}

}  // namespace

void addLayoutSyncRoutes(Routes& routes) {
    routes.raw("POST", "/ccb/api/lock/{project}/{account}/download/get", takeLock);
    routes.raw("POST", "/ccb/api/list/{project}/{account}/diff", compare);
    routes.raw("POST", "/ccb/api/file/{project}/{account}/download", download);
    routes.raw("POST", "/ccb/api/lock/{project}/{account}/download/release", releaseLock);
}

}  // namespace practice
