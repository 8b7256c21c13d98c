/*
 * Takes a photo from request to sprite in steps that `processFinishedRequests` drives. A request
 * is noted in `requested_` by URL, and its sprites in `waiting_` by path. When the response is
 * there, it becomes an entry of `arrivals_` while the image loader decodes it. A later call hands
 * the finished entry to `onPhoto`, which writes the file and updates the sprites.
 */
#include "widget/ResourceController.h"

#include <algorithm>

#include "base/Files.h"
#include "platform/HttpClient.h"
#include "platform/QorUserDefault.h"
#include "services/SettingKeys.h"
#include "stage/Director.h"
#include "stage/FileSearch.h"
#include "stage/Image.h"
#include "stage/Sprite.h"
#include "stage/Texture.h"
#include "widget/ArrangingNodes.h"

namespace pennant {
namespace {

constexpr int kConnectTimeoutMs = 30'000;
constexpr int kReadTimeoutMs = 60'000;

template <class Arrival>
bool isStillDecoding(const Arrival& arrival) {
    // An arrival without a decoding counts as finished, so a failed download goes straight on to
    // `onPhoto`.
    return arrival.decoding.valid() && !arrival.decoding.isReady();
}

void showPhoto(Sprite& sprite, const std::string& path) {
    sprite.trySetImage(path);
    if (auto* holder = dynamic_cast<QorScaleSpriteNode*>(sprite.parent())) holder->resize();
}

}  // namespace

ResourceController::ResourceController() : client_(HttpClientFactory::newInstance(kConnectTimeoutMs, kReadTimeoutMs)) {
    client_->start();
}

ResourceController::~ResourceController() = default;

std::string ResourceController::getPersonResourceUrl(const std::string& path) {
    return QorUserDefault::getStringForKey(SettingKeys::kPhotoUrl) + "/" + path;
}

void ResourceController::requestDownloadPerson(Sprite* sprite, const std::string& path) {
    // Comes before the path is checked: even a path that `safeJoin` turns down ends the sprite's
    // earlier wait.
    releaseResource(sprite);
    if (!safeJoin(FileSearch::GetInstance()->writableFolder(), path)) return;
    scene_ = director().runningScene();
    waiting_[path].emplace_back(sprite);

    // One that has come and is being decoded reaches this sprite too.
    if (std::ranges::any_of(arrivals_, [&](const Arrival& arrival) { return arrival.path == path; })) return;
    const std::string url = getPersonResourceUrl(path);
    // Nothing is inserted while the URL is on its way, so two sprites that ask for one path share
    // one request.
    if (requested_.try_emplace(url, path).second) client_->send(std::make_shared<HttpRequest>(HttpMethod::Get, url));
}

void ResourceController::releaseResource(const Sprite* sprite) {
    for (auto& [path, sprites] : waiting_) {
        std::erase_if(sprites, [sprite](const Weak<Sprite>& waiter) { return waiter.get() == sprite; });
    }
}

void ResourceController::processFinishedRequests() {
    // The list is taken out first, because the loop puts unfinished arrivals back into
    // `arrivals_`.
    for (Arrival& arrival : std::exchange(arrivals_, {})) {
        if (isStillDecoding(arrival)) {
            arrivals_.push_back(std::move(arrival));
        } else {
            onPhoto(arrival);
        }
    }
    while (const HttpRequestPtr request = client_->getFinishedRequest()) {
        // Taking the entry out also lets the same URL be requested again later.
        const auto entry = requested_.extract(request->url);
        if (!entry) continue;
        const HttpResponse& response = *request->response;
        Arrival arrival{entry.mapped(), response.isOk() ? response.body : std::string()};
        // Bytes that cannot be measured get no decoding, but the arrival is still listed, so that
        // `onPhoto` ends the wait of its sprites.
        if (const std::optional<PixelSize> size = Image::measure(arrival.bytes)) {
            arrival.decoding = ImageLoader::shared().load(arrival.bytes, *size, 0);
        }
        arrivals_.push_back(std::move(arrival));
    }
}

bool ResourceController::isDecoding() const {
    return std::ranges::any_of(arrivals_, [](const Arrival& arrival) { return isStillDecoding(arrival); });
}

void ResourceController::waitForDecoding() {
    for (const Arrival& arrival : arrivals_) {
        if (arrival.decoding.valid()) arrival.decoding.wait();
    }
}

void ResourceController::onPhoto(Arrival& arrival) {
    std::optional<Image> image = arrival.decoding.valid() ? arrival.decoding.take().image : std::nullopt;
    // Written before the scene is compared, so a photo that comes after a change of scene is still
    // saved. The change then ends every wait, not only those for this path.
    const bool saved = image && FileSearch::GetInstance()->write(arrival.path, arrival.bytes);
    if (scene_.get() != director().runningScene()) return releaseResource();

    // Extracted before `saved` is tested, so that a failure ends the wait too.
    const auto waiters = waiting_.extract(arrival.path);
    if (!saved || !waiters) return;
    // Its pixels are at hand, so drawing it need not decode it again.
    TextureCache::GetInstance()->offer(arrival.path, std::move(*image));
    for (const Weak<Sprite>& waiter : waiters.mapped()) {
        // Empty if the sprite was destroyed while it waited.
        if (Sprite* sprite = waiter.get()) showPhoto(*sprite, arrival.path);
    }
}

}  // namespace pennant
