/*
 * Gives a menu button two callbacks, one that lowers its face and one that puts it back.
 */
#include "widget/PressFeedback.h"

#include "widget/QorExtMenuItem.h"

namespace pennant {
namespace {

constexpr float kPressDepth = 2;

}  // namespace

void sinkWhenPressed(View button, View face) {
    auto* item = button.as<QorExtMenuItem>();
    if (!item || !face) return;
    // The rest position is taken once, here, so repeated presses never add up.
    const auto lowerBy = [face, rest = face.position()](float depth) {
        return Callback<void(Node*)>(face.node(), [=] { face.setPosition(rest - Vec2{0, depth}); });
    };
    item->setMyMode(lowerBy(kPressDepth), lowerBy(0));
}

}  // namespace pennant
