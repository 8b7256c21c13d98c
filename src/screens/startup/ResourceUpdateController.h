#pragma once

#include <memory>

#include "base/Callback.h"
#include "screens/startup/Resources.h"
#include "stage/Node.h"

namespace pennant {

class HttpClient;
struct HttpResponse;

/// Downloads the listed files into the writable folder one after another, then unpacks the archives among them,
/// one a frame. It works only while it is on the stage.
class ResourceUpdateController : public Node {
public:
    enum class Status { Waiting, Downloading, Unpacking, Finished };
    enum class Failure {
        NotFetched,  ///< The server did not answer, or not with the whole file.
        Damaged,     ///< An archive that cannot be unpacked, or a name that leads outside the folder.
        NoRoom,      ///< The device cannot store it.
    };
    /// Told of a file that could not be fetched, stored or unpacked. Nothing moves until `retry` is called, which
    /// fetches the file again.
    using FailureHandler = Callback<void(Failure cause, int failuresInARow, Callback<> retry)>;

    ResourceUpdateController(Resources resources, FailureHandler onFailure);
    ~ResourceUpdateController() override;

    const Resources& resources() const { return resources_; }
    Status getResourceStatus() const { return status_; }
    /// The files downloaded, the present one included; once the unpacking has begun, the files unpacked.
    std::size_t filesDone() const;

    /// Keeps what an interrupted download of this version left, up to the first gap. False when that is nothing.
    bool setExistFile();
    void startDownload();

    void update(float dt) override;

private:
    void downloadNext();
    void download(std::size_t index);
    void onResponse(const HttpResponse& response);
    void unpackNext();
    /// Has the file downloaded again when the user asks for it.
    void fail(std::size_t index, Failure cause);
    /// Names this list in the settings that record how far its download has come.
    std::string listId() const;

    Resources resources_;
    FailureHandler onFailure_;
    std::unique_ptr<HttpClient> client_;
    Status status_ = Status::Waiting;
    std::size_t fetched_ = 0;
    std::size_t unpacked_ = 0;
    /// The file that was last asked for.
    std::size_t current_ = 0;
    int failures_ = 0;
    bool failed_ = false;
};

}  // namespace pennant
