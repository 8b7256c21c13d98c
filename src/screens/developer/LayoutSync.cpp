/*
 * Brings the writable folder into line with an account's layouts on the layout server, one request
 * after another: lock, compare, download file by file, release. The handler of each answer posts
 * the next step. A refused lock ends the run at once, while a refused comparison still goes to
 * release, because the lock is held by then. onComplete is called only when both the comparison
 * and the release succeeded.
 */
#include "screens/developer/LayoutSync.h"

#include <fmt/format.h>

#include <set>

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Md5.h"
#include "base/Text.h"
#include "platform/Host.h"
#include "platform/HttpRequest.h"
#include "shell/Grobal.h"
#include "stage/FileSearch.h"

namespace pennant {

namespace {

namespace fs = std::filesystem;

constexpr const char* kHashListFile = "hashList.txt";
constexpr const char* kForm = "application/x-www-form-urlencoded";
// The multipart body and its content type must name the same boundary, and the text must not occur
// inside a part.
constexpr const char* kBoundary = "---------------------------14737809831466499882746641449";

// Adds a line for each file, with its path relative to the top folder: main.ccbi in folder ui is
// listed as "ui/main.ccbi", a comma and its MD5 in hex.
void appendHashes(const fs::path& folder, const std::string& prefix, std::string& list) {
    std::error_code unreadable;
    // A directory iterator has no fixed order, so the set sorts the entries and equal folders give
    // equal lists. A folder that cannot be opened yields an end iterator and adds nothing.
    const std::set<fs::path> entries(fs::directory_iterator(folder, unreadable), {});
    for (const fs::path& entry : entries) {
        const std::string name = entry.filename().string();
        // onLocked writes the list into the folder being hashed, so it must not list itself.
        if (name == kHashListFile || name == ".DS_Store") continue;
        // A name without a dot is taken for a folder, without asking the file system.
        if (!contains(name, ".")) {
            appendHashes(entry, prefix + name + "/", list);
        } else if (const std::optional<std::string> bytes = readFile(entry)) {
            list += fmt::format("{}{},{}\r\n", prefix, name, md5Hex(*bytes));
        }
    }
}

std::string compareBody(const std::string& lockId, const std::string& hashList) {
    // Starts with a line break, so that each use ends the value before it and opens the next
    // field.
    const std::string part = fmt::format("\r\n--{}\r\nContent-Disposition: form-data; name=", kBoundary);
    return fmt::format(
        "{0}\"lockId\"\r\n\r\n{1}"
        "{0}\"type\"\r\n\r\nd"
        "{0}\"hashList\"; filename=\"{2}\"\r\nContent-Type: application/octet-stream\r\n\r\n{3}"
        "\r\n--{4}--\r\n",
        part, lockId, kHashListFile, hashList, kBoundary);
}

/// The answer's "data", or nothing unless the step succeeded.
std::optional<JSONNode> dataOf(const HttpResponse& response, const char* step) {
    const JSONNode answer = response.answer();
    if (response.isOk() && answer["resultCode"].asText() == "SUCCESS") return answer["data"];
    logWarning("the layout server refused to {}", step);
    return std::nullopt;
}

}  // namespace

std::string makeHashList(const fs::path& folder) {
    std::string list;
    appendHashes(folder, "", list);
    return list;
}

void LayoutSync::start(std::string account) {
    account_ = std::move(account);
    post("lock", "download/get", kForm, "", &LayoutSync::onLocked);
}

void LayoutSync::post(const char* service, const char* action, const std::string& contentType, const std::string& body,
                      Answered answered) {
    const HostConfig& config = host().config();
    // Project and account are encoded because each must stay one segment of the path. The action
    // is not, since it may hold a slash of its own, as "download/get" does.
    const std::string url = fmt::format("{}/ccb/api/{}/{}/{}/{}", config.layoutSyncUrl, service,
                                        percentEncode(config.layoutSyncProject), percentEncode(account_), action);
    // The request holds this object, so the lock is released even if the scene has gone.
    g_Grobal::HttpRequestPost(url, {{"Content-Type", contentType}}, body,
                              {this, [self = Ref<LayoutSync>(this), answered](const HttpResponse& response) {
                                   (self.get()->*answered)(response);
                               }});
}

std::string LayoutSync::lockField() const {
    return "lockId=" + percentEncode(lockId_);
}

void LayoutSync::onLocked(const HttpResponse& response) {
    const std::optional<JSONNode> data = dataOf(response, "lock");
    // Without a lock there is nothing to release, so the run simply ends.
    if (!data) return;
    lockId_ = (*data)["lockId"].asText();

    const FileSearch& files = *FileSearch::GetInstance();
    const std::string hashList = makeHashList(files.writableFolder());
    // A failed write is only logged, because the comparison sends the list from memory.
    if (!files.write(kHashListFile, hashList)) logWarning("{} could not be written", kHashListFile);
    post("list", "diff", fmt::format("multipart/form-data; boundary={}", kBoundary), compareBody(lockId_, hashList),
         &LayoutSync::onCompared);
}

void LayoutSync::onCompared(const HttpResponse& response) {
    const std::optional<JSONNode> data = dataOf(response, "compare");
    if (!data) return release();
    compared_ = true;
    for (const JSONNode& file : (*data)["diffrence"]) paths_.push_back(file["path"].asText());
    // Reports 0 of the total before the first request. If nothing differs that is 0 of 0, and
    // downloadNext goes straight to release.
    onProgress(done_, static_cast<int>(paths_.size()));
    downloadNext();
}

// A file counts as done once it is asked for: one that fails is only left unwritten, and the sync goes on.
void LayoutSync::downloadNext() {
    // next_ moves on when an answer arrives and done_ when a request is sent, so with three files
    // the progress reads 1 of 3 while the first is still on its way.
    if (next_ == paths_.size()) return release();
    post("file", "download", kForm, lockField() + "&path=" + percentEncode(paths_[next_]), &LayoutSync::onDownloaded);
    ++done_;
    onProgress(done_, static_cast<int>(paths_.size()));
}

void LayoutSync::onDownloaded(const HttpResponse& response) {
    // Moves past the file before its outcome is known, so a failed one is not asked for again. The
    // reference stays valid because paths_ no longer changes once downloads begin.
    const std::string& path = paths_[next_++];
    const FileSearch& files = *FileSearch::GetInstance();
    // The order matters: write comes last, so neither the body of a failed response nor a path
    // that safeJoin rejects reaches the disk.
    const bool isWritten =
        response.isOk() && safeJoin(files.writableFolder(), path) && files.write(path, response.body);
    if (!isWritten) onFileFailed(path);
    downloadNext();
}

void LayoutSync::release() {
    post("lock", "download/release", kForm, lockField(), &LayoutSync::onReleased);
}

void LayoutSync::onReleased(const HttpResponse& response) {
    // dataOf runs first, so a refused release is logged even after a refused comparison. Files
    // that failed to download do not hold back onComplete.
    if (dataOf(response, "release") && compared_) onComplete();
}

}  // namespace pennant
