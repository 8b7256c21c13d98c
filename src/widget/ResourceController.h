#pragma once

#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Singleton.h"
#include "stage/ImageLoader.h"

namespace pennant {

class HttpClient;
class Node;
class Sprite;

/// Fetches people's photos on demand and shows each in the sprites that wait for it.
/// `getFullImgPath` in model/ImagePath.h finds one that has been fetched before.
class ResourceController : public MySingleton<ResourceController> {
public:
    ResourceController();
    ~ResourceController();

    /// Saves the photo under `path` in the writable folder. The sprite keeps its image until then, and for good if
    /// the photo fails or the scene has changed. It waits for this photo only, and may be destroyed meanwhile.
    void requestDownloadPerson(Sprite* sprite, const std::string& path);
    /// Stops the sprite from waiting: call it before giving the sprite another image.
    void releaseResource(const Sprite* sprite);
    /// Stops every sprite from waiting.
    void releaseResource() { waiting_.clear(); }

    static std::string getPersonResourceUrl(const std::string& path);

    /// Called once a frame. A photo that has come is decoded on the loaders' threads, and shown in the first frame
    /// after they have it: no frame waits for one.
    void processFinishedRequests();
    /// Whether a photo has come that the loaders are still decoding.
    bool isDecoding() const;
    /// Blocks until the loaders have decoded every photo that has come: for tests that look at what a screen shows.
    void waitForDecoding();

private:
    /// A photo that has come and is being decoded.
    struct Arrival {
        std::string path;
        std::string bytes;
        ImageLoader::Pending decoding;
    };

    void onPhoto(Arrival& arrival);

    std::unique_ptr<HttpClient> client_;
    /// The paths on their way, by URL.
    std::map<std::string, std::string> requested_;
    /// By path.
    std::map<std::string, std::vector<Weak<Sprite>>> waiting_;
    std::vector<Arrival> arrivals_;
    /// The scene that asked last.
    Weak<Node> scene_;
};

}  // namespace pennant
