#include "widget/CCBFileAnimComponent.h"

#include "base/ContentFault.h"
#include "stage/Timeline.h"

namespace pennant::CCBFileAnimComponent {

void runAnim(Node* node, std::string_view name, float delay, Callback<void()> done, bool keepOtherProperties,
             float speed) {
    if (!node) return;
    TimelinePlayer* player = node->timelines();
    if (!player || !player->has(name)) return contentFault("{} has no timeline \"{}\"", node->describe(), name);

    player->setOnCompleted(std::move(done));
    player->setSpeed(speed);
    player->setStartDelay(delay);
    player->play(name, keepOtherProperties);
}

std::string getRunningAnimName(const Node* node) {
    return node && node->timelines() ? node->timelines()->runningName() : std::string();
}

}  // namespace pennant::CCBFileAnimComponent
