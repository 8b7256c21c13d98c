/*
 * Fetches a list of files one at a time and then unpacks the archives among them, driven by update
 * once a frame. setExistFile may first credit files left by an earlier run, and startDownload then
 * records the starting point and sends the first request. Two indexes carry the progress: fetched_
 * counts the files stored from the start of the list, and unpacked_ is the place reached in the
 * second pass. A failure stops both passes until the handler's retry downloads the file again.
 */
#include "screens/startup/ResourceUpdateController.h"

#include <utility>

#include "base/Files.h"
#include "base/Log.h"
#include "base/Text.h"
#include "platform/HttpClient.h"
#include "platform/QorUserDefault.h"
#include "screens/startup/InstalledFiles.h"
#include "stage/FileSearch.h"
#include "stage/Zip.h"

namespace pennant {
namespace {

constexpr int kConnectTimeoutMs = 5'000;
constexpr int kReadTimeoutMs = 120'000;

constexpr const char* kFetchedListKey = "res_fetched_list";
constexpr const char* kFetchedCountKey = "res_fetched_count";

std::optional<std::filesystem::path> pathOf(const ResourceFile& file) {
    return safeJoin(FileSearch::GetInstance()->writableFolder(), file.filename);
}

// A file without a listed size matches any size. cmp_equal compares the signed and unsigned values
// without converting either.
bool hasListedSize(const ResourceFile& file, std::uintmax_t size) {
    return !file.filesize || std::cmp_equal(*file.filesize, size);
}

bool isOnDisk(const ResourceFile& file) {
    const auto path = pathOf(file);
    if (!path) return false;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(*path, error);
    return !error && hasListedSize(file, size);
}

bool isArchive(const ResourceFile& file) {
    return contains(file.filename, ".zip");
}

/// The archive goes either way: a damaged one must not count as present, and a full disk needs the room.
UnzipResult unpack(const ResourceFile& archive) {
    const auto path = pathOf(archive);
    if (!path) return UnzipResult::Unreadable;
    std::vector<UnpackedFile> unpacked;
    const UnzipResult result = extractZip(*path, FileSearch::GetInstance()->writableFolder(), &unpacked);
    std::error_code ignored;
    std::filesystem::remove(*path, ignored);
    // Recorded after a complete extraction only, so files of a half-unpacked archive are not
    // listed as installed.
    if (result == UnzipResult::Done) InstalledFiles::add(unpacked);
    return result;
}

}  // namespace

ResourceUpdateController::ResourceUpdateController(Resources resources, FailureHandler onFailure)
    : resources_(std::move(resources)),
      onFailure_(std::move(onFailure)),
      client_(HttpClientFactory::newInstance(kConnectTimeoutMs, kReadTimeoutMs)) {
    client_->start();
}

// Defined here, where HttpClient is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
ResourceUpdateController::~ResourceUpdateController() = default;

std::size_t ResourceUpdateController::filesDone() const {
    if (status_ != Status::Downloading) return unpacked_;
    // current_ counts from 0. With current_ at 2 the result is 3 while the third file is loading,
    // and 2 once it has failed.
    return failed_ ? current_ : current_ + 1;
}

std::string ResourceUpdateController::listId() const {
    return fillText("%s/%s", resources_.lang, resources_.version);
}

bool ResourceUpdateController::setExistFile() {
    const bool resumes = QorUserDefault::getStringForKey(kFetchedListKey) == listId();
    // A record made for another language or version counts as 0. With 5 recorded and the file at
    // index 3 missing or of the wrong size, the loop below stops at 3, and the files from there on
    // are fetched again.
    const int recorded = resumes ? QorUserDefault::getIntegerForKey(kFetchedCountKey) : 0;
    const std::vector<ResourceFile>& files = resources_.files;
    fetched_ = 0;
    while (fetched_ < files.size() && std::cmp_less(fetched_, recorded) && isOnDisk(files[fetched_])) ++fetched_;
    return fetched_ > 0;
}

void ResourceUpdateController::startDownload() {
    // The count first: a kill between the two must not credit this list with another's files.
    QorUserDefault::setIntegerForKey(kFetchedCountKey, static_cast<int>(fetched_));
    QorUserDefault::setStringForKey(kFetchedListKey, listId());
    scheduleUpdate();
    downloadNext();
}

void ResourceUpdateController::update(float /*dt*/) {
    // Nothing is polled or unpacked after a failure until download clears the flag.
    if (failed_) return;
    if (status_ == Status::Unpacking) {
        unpackNext();
    } else if (const HttpRequestPtr request = client_->getFinishedRequest()) {
        onResponse(*request->response);
    }
}

void ResourceUpdateController::downloadNext() {
    // After an archive has been fetched again, fetched_ already equals the list's size, so this
    // goes straight back to unpacking, and unpacked_ still points at that archive.
    if (fetched_ < resources_.files.size()) return download(fetched_);
    status_ = Status::Unpacking;
}

void ResourceUpdateController::download(std::size_t index) {
    status_ = Status::Downloading;
    current_ = index;
    failed_ = false;
    const ResourceFile& file = resources_.files[index];
    if (!pathOf(file)) {
        logWarning("Refused resource file {}: its name leads outside the folder", index);
        return fail(index, Failure::Damaged);
    }
    client_->send(std::make_shared<HttpRequest>(HttpMethod::Get, resources_.urlOf(file)));
}

void ResourceUpdateController::onResponse(const HttpResponse& response) {
    const ResourceFile& file = resources_.files[current_];
    const bool isWhole = response.isOk() && hasListedSize(file, response.body.size());
    if (!isWhole) return fail(current_, Failure::NotFetched);
    if (!FileSearch::GetInstance()->write(file.filename, response.body)) return fail(current_, Failure::NoRoom);

    // An archive that is fetched again has succeeded only once it is unpacked.
    if (current_ == fetched_) {
        failures_ = 0;
        // Saved after the file is written: a kill in between costs one repeated download, whereas
        // the reverse order would count a file that was never stored.
        QorUserDefault::setIntegerForKey(kFetchedCountKey, static_cast<int>(++fetched_));
    }
    downloadNext();
}

void ResourceUpdateController::unpackNext() {
    const std::vector<ResourceFile>& files = resources_.files;
    while (unpacked_ < files.size() && !isArchive(files[unpacked_])) ++unpacked_;
    if (unpacked_ == files.size()) {
        status_ = Status::Finished;
        unscheduleUpdate();
    } else if (const UnzipResult result = unpack(files[unpacked_]); result == UnzipResult::Done) {
        failures_ = 0;
        ++unpacked_;
    } else {
        // unpack has removed the archive by now, so repeating the extraction alone could not work;
        // the retry has to download it first.
        fail(unpacked_, result == UnzipResult::Unwritable ? Failure::NoRoom : Failure::Damaged);
    }
}

void ResourceUpdateController::fail(std::size_t index, Failure cause) {
    // Set before the handler runs, because a handler that retries at once clears it in download,
    // and setting it afterwards would halt that retry.
    failed_ = true;
    onFailure_(cause, ++failures_, {this, [this, index] { download(index); }});
}

}  // namespace pennant
