#include "widget/ResourceController.h"

#include "base/Files.h"
#include "platform/HttpClient.h"
#include "platform/QorUserDefault.h"
#include "services/SettingKeys.h"
#include "stage/Director.h"
#include "stage/FileSearch.h"
#include "stage/Image.h"
#include "stage/Sprite.h"
#include "widget/ArrangingNodes.h"

namespace pennant {
namespace {

constexpr int kConnectTimeoutMs = 30'000;
constexpr int kReadTimeoutMs = 60'000;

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
    releaseResource(sprite);
    if (!safeJoin(FileSearch::GetInstance()->writableFolder(), path)) return;
    scene_ = director().runningScene();
    waiting_[path].emplace_back(sprite);

    const std::string url = getPersonResourceUrl(path);
    if (requested_.try_emplace(url, path).second) client_->send(std::make_shared<HttpRequest>(HttpMethod::Get, url));
}

void ResourceController::releaseResource(const Sprite* sprite) {
    for (auto& [path, sprites] : waiting_) {
        std::erase_if(sprites, [sprite](const Weak<Sprite>& waiter) { return waiter.get() == sprite; });
    }
}

void ResourceController::processFinishedRequests() {
    while (const HttpRequestPtr request = client_->getFinishedRequest()) {
        if (const auto entry = requested_.extract(request->url)) onPhoto(entry.mapped(), *request->response);
    }
}

void ResourceController::onPhoto(const std::string& path, const HttpResponse& response) {
    const bool saved =
        response.isOk() && Image::decode(response.body) && FileSearch::GetInstance()->write(path, response.body);
    if (scene_.get() != director().runningScene()) return releaseResource();

    const auto waiters = waiting_.extract(path);
    if (!saved || !waiters) return;
    for (const Weak<Sprite>& waiter : waiters.mapped()) {
        if (Sprite* sprite = waiter.get()) showPhoto(*sprite, path);
    }
}

}  // namespace pennant
