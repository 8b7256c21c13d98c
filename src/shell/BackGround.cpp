#include "shell/BackGround.h"

#include <algorithm>
#include <iterator>

#include "shell/LiveSceneManager.h"
#include "widget/View.h"

namespace pennant::BackGround {
namespace {

constexpr float kPhaseSeconds = 36;
constexpr float kScaleChange = 0.2f;

struct Phase {
    float xDirection;
    float scaleDirection;
    /// The pan covers half of what the image, at this scale, is wider than its frame.
    float panScale;
};

constexpr Phase kPhases[] = {{-1, -1, 1}, {-1, 1, 1.4f}, {1, -1, 1.4f}, {1, 1, 1}};

void step(Node& image, BgData& data, float dt) {
    const Phase& phase = kPhases[data.phase];
    const float pan = (image.width() * phase.panScale - image.parent()->width()) / 2;
    data.elapsed += dt;
    const float progress = std::clamp(data.elapsed / kPhaseSeconds, 0.0f, 1.0f);
    image.setX(data.startX + phase.xDirection * progress * pan);
    image.setScale(data.startScale + phase.scaleDirection * progress * kScaleChange);
    if (data.elapsed < kPhaseSeconds) return;
    data = {(data.phase + 1) % static_cast<int>(std::size(kPhases)), image.position().x, image.scale().x};
}

}  // namespace

void regist(View root) {
    Node* image = root.find(0, 0).node();
    if (!image) return;
    std::optional<BgData>& data = liveSceneMgr().bgData;
    if (!data) data = BgData{.startX = image->position().x};
    step(*image, *data, 0);
    // The first frame's time was spent on loading the screen; counting it would make the image jump.
    image->everyFrame(
        [image, &data, first = true](float dt) mutable { step(*image, *data, std::exchange(first, false) ? 0 : dt); });
}

}  // namespace pennant::BackGround
