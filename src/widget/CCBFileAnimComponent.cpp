#include "widget/CCBFileAnimComponent.h"

#include "base/ContentFault.h"
#include "stage/Timeline.h"

namespace pennant::CCBFileAnimComponent {

void runAnim(Node* node, std::string_view name, float delay, Callback<void()> done, bool keepOtherProperties,
             float speed) {
    // Whoever waits for a timeline that is not there goes on at once, so that a damaged layout stalls nothing.
    TimelinePlayer* player = node ? node->timelines() : nullptr;
    if (!player || !player->has(name)) {
        if (node) contentFault("{} has no timeline \"{}\"", node->describe(), name);
        if (done) done();
        return;
    }

    player->setOnCompleted(std::move(done));
    player->setSpeed(speed);
    player->setStartDelay(delay);
    player->play(name, keepOtherProperties);
}

std::string getRunningAnimName(const Node* node) {
    return node && node->timelines() ? node->timelines()->runningName() : std::string();
}

}  // namespace pennant::CCBFileAnimComponent
