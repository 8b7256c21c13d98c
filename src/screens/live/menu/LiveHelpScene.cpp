#include "screens/live/menu/LiveHelpScene.h"

#include <utility>

#include "services/Texts.h"
#include "shell/LiveSceneManager.h"
#include "widget/RichLabel.h"

namespace pennant {
namespace {

enum HelpCase { kText = 1, kTable = 2 };

constexpr int kHelpTexts = 5;
constexpr int kFirstTopic = 0;
/// Its table is part of the layout.
constexpr int kScoringTopic = 2;

}  // namespace

void LiveHelpScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiHelpFlowLayer", flow_);
    bind.member("pCcbiHelpSwitch", switch_);
    bind.button("onClickedBackMain", [] { liveSceneMgr().returnToMainScene(); });
    bind.button("onClickedHelpBtn", [this](Node* tab) { applyHelp(tab->tag()); });
}

void LiveHelpScene::setUp(const JSONNode&) {
    checkEvent("reachedHelp");
    applyHelp(kFirstTopic);
}

void LiveHelpScene::applyHelp(int topic) {
    // The tab that is already chosen leaves its page as it is, where it has been scrolled to.
    if (std::exchange(topic_, topic) == topic) return;
    switch_.select(topic == kScoringTopic ? kTable : kText);
    if (topic == kScoringTopic) return;
    const View container = flow_.child(0).removeAllChildren();
    const float width = container.size().width;
    auto* label = RichLabel::create(textWithChildren(liveText(kHelpTexts, topic)), width, Alignment::Left, width);
    container.setSize({width, label->height()}).add(label).setPosition({0, label->height()});
    refreshList(flow_);
}

}  // namespace pennant
