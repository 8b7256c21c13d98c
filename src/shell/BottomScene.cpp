/*
 * Dresses the bar that a screen's layout already contains. create() looks up the grid by its tag
 * and must run first, because setContext() starts from that grid: it gets a look from the table,
 * selects the outer and inner variants, marks the tab and sets the action button. Tab and badge
 * calls then search only the variant now shown, so they have to be repeated after a switch to
 * another variant. Nodes are held weakly, as they belong to the layout.
 */
#include "shell/BottomScene.h"

#include <algorithm>

#include "layouts/shell/bar_buttons.h"
#include "layouts/shell/bottom_bar.h"
#include "services/GameContext.h"
#include "shell/LayoutOwner.h"
#include "shell/Presenters.h"
#include "shell/TopScene.h"
#include "widget/ConditionalNodes.h"
#include "widget/QorExtRadioButton.h"

namespace pennant {
namespace {

constexpr int kActionTag = 1234;
constexpr int kActionZOrder = 3;

/// The strip of every bar carries this tag, and its first child holds the tabs or their variants; each bar gives both.
constexpr int kGridTag = 12345;
constexpr int kVariants = 0;
namespace Content = layouts::BarContent;
namespace Tab = layouts::BarTab;
namespace Debug = layouts::ui_debug_btn;
/// A tab's normal and selected looks come first; each look's first child may be its badge.
constexpr int kLooks = 2;

struct DebugButton {
    int tag;
    const char* caption;
    float shift;  ///< From the middle, in button widths.
};
constexpr DebugButton kDebugButtons[] = {{999, "WIN", -0.6f}, {998, "LOSS", 0.6f}};

/// What a switch shows, or the node itself when it is no switch.
View shownContent(View node) {
    return node.tryAs<vt_switch>() ? node.selectedCase().find(0) : node;
}

void showFace(View button, ActionFace face) {
    button.child(0).select(face);
    button.play(face == ActionFace::Watch ? "in_watch" : "play_2");
}

}  // namespace

View addActionButton(LayoutOwner& owner, View parent, ActionFace face) {
    const View button = owner.loadInto(parent, "server/ccbi/common_02/ui_back_btn_06.ccbi").setTag(kActionTag);
    if (button) button.node()->setZOrder(kActionZOrder);
    showFace(button, face);
    return button;
}

void BottomScene::create(SceneIndex scene) {
    scene_ = scene;
    if (const Node* root = screen_.root().node()) grid_ = root->descendantByTag(kGridTag);
    setContext(kNoContext);
    // This has to follow setContext(), which sets the place that findTab() searches.
    findTab(kBarFriendInvite).setVisible(GameContext::getInstance()->friendVisible);
    if (scene == SceneIndex::GameLoading && GameContext::getInstance()->debugEnabled) addDebugButtons();
}

void BottomScene::setContext(int contextCode) {
    contextCode_ = contextCode;
    const BarLook look = barLookFor(scene_, contextCode);
    const View grid = grid_;
    // The outer variant is selected before place_ is taken, since shownContent() returns the
    // content of the case selected at that moment. In the other order, place_ would point into the
    // variant shown before, and the inner variant and the tab would be set there.
    if (look.outer >= 0) grid.select(look.outer);
    place_ = shownContent(grid).node();
    if (look.inner >= 0) showVariant(look.inner);
    select(look.selected);
    // Kept apart from the marks on the tabs, so that CommonScene::onClickedBottomBtn can restore
    // the screen's own tab after a tap has marked another one.
    current_ = look.selected;
    setActionFace(look.action);
}

SceneIndex BottomScene::changeBottomToSceneIndex(int tag) const {
    return tag == kBarHub ? hubOfContext(contextCode_) : sceneOfBarButton(tag);
}

View BottomScene::variants() const {
    return View(place_).find(kVariants);
}

View BottomScene::findTab(int tag) const {
    return tag == kBarNone ? View() : shownContent(variants()).find(tag);
}

void BottomScene::showVariant(int variant) {
    variants().select(variant);
}

void BottomScene::select(int tag) {
    for (const View& sibling : findTab(tag).parent().children()) {
        // Siblings of other types are passed over. Each radio button gets an explicit true or
        // false, so marking one tab also unmarks the others.
        if (auto* tab = sibling.tryAs<QorExtRadioButton>()) tab->setSelected(tab->tag() == tag);
    }
}

void BottomScene::setTabsVisible(bool visible) {
    variants().setVisible(visible);
}

void BottomScene::setBackEnabled(bool enabled) {
    View(place_).find(Content::kBackButton).setEnabled(enabled);
}

void BottomScene::applyBadge(int tag, int count) {
    const View tab = findTab(tag);
    // The count goes on the normal and the selected look alike, so it stays right when the tab is
    // marked or unmarked. The minimum covers tabs with fewer than two children, and the tag test
    // keeps a look's first child from being treated as a badge when it is something else.
    for (int look = 0; look < std::min(kLooks, tab.childCount()); ++look) {
        if (const View badge = tab.at(look).at(0); badge.tag() == Tab::kBadge) showBadge(badge, count);
    }
}

void BottomScene::applyNewsBadge() {
    if (findTab(kBarNews)) applyBadge(kBarNews, topBar().feedCount());
}

void BottomScene::setActionFace(ActionFace face) {
    if (face == ActionFace::None) {
        actionButton().remove();
        // With action_ empty, the next real face loads a new button instead of changing the
        // removed one.
        action_.reset();
    } else if (action_) {
        showFace(action_, face);
    } else {
        action_ = addActionButton(screen_, screen_.root(), face).node();
    }
}

void BottomScene::setActionVisible(bool visible) {
    actionButton().setVisible(visible);
}

void BottomScene::addDebugButtons() {
    const View root = screen_.root();
    for (const DebugButton& debug : kDebugButtons) {
        const View button = screen_.loadInto(root, "server/ccbi/common_02/ui_debug_btn.ccbi");
        // With a root 640 wide and a button 100 wide, WIN lands at 320 - 60 = 260 and LOSS at 320
        // + 60 = 380.
        button.setPosition({root.size().width / 2 + debug.shift * button.size().width, button.position().y});
        button.label(Debug::kCaption).setText(debug.caption);
        button.child(Debug::kButton).setTag(debug.tag);
    }
}

}  // namespace pennant
