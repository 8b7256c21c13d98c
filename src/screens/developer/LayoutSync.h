#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/Callback.h"

namespace pennant {

class JSONNode;
struct HttpResponse;

/// A line "path,md5" for each file below the folder. A name without a dot counts as a folder.
std::string makeHashList(const std::filesystem::path& folder);

/// Brings the writable folder up to date with the layout server: lock, compare, download file by file, release.
class LayoutSync : public Object {
public:
    /// Told how many files have been stored, of how many.
    Callback<void(int done, int total)> onProgress;
    /// Told the path of a file that could not be fetched or stored; the others follow all the same.
    Callback<void(const std::string& path)> onFileFailed;
    /// Runs once everything has been stored and the lock released.
    Callback<> onComplete;

    void start(std::string account);

private:
    using Answered = void (LayoutSync::*)(const HttpResponse&);

    void post(const char* service, const char* action, const std::string& contentType, const std::string& body,
              Answered answered);
    std::string lockField() const;
    void onLocked(const HttpResponse& response);
    void onCompared(const HttpResponse& response);
    void downloadNext();
    void onDownloaded(const HttpResponse& response);
    void release();
    void onReleased(const HttpResponse& response);

    std::string account_;
    std::string lockId_;
    bool compared_ = false;
    std::vector<std::string> paths_;
    std::size_t next_ = 0;
    int done_ = 0;
};

}  // namespace pennant
