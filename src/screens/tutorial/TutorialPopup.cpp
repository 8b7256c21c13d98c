/*
 * Runs a tutorial overlay from the page tables. `createPopup` turns a tutorial's id and step into
 * a row and a page, `showPage` sets that page up, `follow` lays its parts out anew each frame, and
 * `onClicked` hands a press to the page's handler. `step_` is what gets recorded for the tutorial,
 * while `page_` is the place in the row; they can differ, but move on together. Handlers may close
 * the popup, even while a page is being prepared.
 */
#include "screens/tutorial/TutorialPopup.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "layouts/tutorial/overlays.h"
#include "platform/Activity.h"
#include "screens/tutorial/Placement.h"
#include "screens/tutorial/Spotlight.h"
#include "shell/TopScene.h"
#include "stage/DefaultTimeline.h"
#include "stage/Director.h"
#include "stage/Menu.h"

namespace pennant {
namespace {

namespace Page = layouts::Page;

/// The light reaches this far beyond its control.
constexpr float kHalo = 6;
constexpr std::uint8_t kDeepShade = 160;
/// For a page that talks about the whole screen, which has to stay readable.
constexpr std::uint8_t kLightShade = 90;
constexpr int kHandZOrder = 1000;

/// The tutorials that share the league's overlay, and the page of their first step.
constexpr std::pair<TutorialId, int> kLeaguePages[] = {
    {kTutorialSeasonPreview, 1}, {kTutorialLeague, 2},         {kTutorialGameLoading, 3},
    {kTutorialGameResult, 5},    {kTutorialLadderUnlocked, 6}, {kTutorialLevelUp, 7},
};

// The result points at the table's own element, not into the span, so it outlives this loop.
const Overlay* findOverlay(int id) {
    for (const auto overlays : {seasonOverlays(), squadOverlays(), frontOfficeOverlays()}) {
        if (const auto found = std::ranges::find(overlays, id, &Overlay::id); found != overlays.end()) return &*found;
    }
    return nullptr;
}

/// Searches what is shown, from the front to the back, leaving the overlays out.
Node* findShown(Node& node, const Control& control) {
    // A hidden node rules out everything under it, and skipping the overlays keeps a page from
    // finding its own buttons, which may carry the same names.
    if (!node.isVisible() || dynamic_cast<TutorialPopup*>(&node)) return nullptr;
    const auto* item = dynamic_cast<MenuItem*>(&node);
    const bool isNamed = node.name() == control.name || (item && item->callbackName() == control.name);
    // Without a tag in `control`, the node's tag is compared with itself, so the name alone
    // decides.
    if (isNamed && control.tag.value_or(node.tag()) == node.tag()) {
        MenuItem* loneItem = Menu::loneItemOf(&node);
        return loneItem ? loneItem : &node;
    }
    for (Node* child : node.children() | std::views::reverse) {
        if (Node* found = findShown(*child, control)) return found;
    }
    return nullptr;
}

// {100, 50, 40, 20} with a margin of 6 becomes {94, 44, 52, 32}.
Rect around(const Rect& rect, float margin) {
    return {rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
}

Rect joined(const Rect& a, const Rect& b) {
    const Vec2 origin{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {origin.x, origin.y, std::max(a.right(), b.right()) - origin.x, std::max(a.top(), b.top()) - origin.y};
}

// Moves the node by the distance between its box's centre and the target, both in its parent's
// space, so the anchor point does not matter. The node must have a parent.
void centreOn(View view, Vec2 world) {
    if (Node* node = view.node())
        node->setPosition(node->position() + node->parent()->toLocal(world) - node->boundingBox().center());
}

// The size is set first, because centring reads the resulting box.
void cover(View view, const Rect& world) {
    centreOn(view.setSize(world.size()), world.center());
}

}  // namespace

// Step 1 of `kTutorialGameResult` is page 5 + 1 - 1 = 5 of the shared overlay, yet the popup keeps
// the tutorial's own id for marking. An unknown id or a page out of range returns before
// `closeTutorial`, so whatever is open stays.
void TutorialPopup::createPopup(int id, int step) {
    const auto* shared = std::ranges::find(kLeaguePages, id, &std::pair<TutorialId, int>::first);
    const bool isLeague = shared != std::end(kLeaguePages);
    const Overlay* overlay = findOverlay(isLeague ? kTutorialSeasonPreview : id);
    const int page = isLeague ? shared->second + step - 1 : step;
    if (!overlay || page < 1 || page > std::ssize(overlay->pages)) return;
    closeTutorial(id);
    openPopup<TutorialPopup>(*overlay, id, step, page);
}

// Compares the tutorial's own id, so another tutorial on the same shared overlay stays open.
void TutorialPopup::closeTutorial(int id) {
    for (Popup* popup : openPopups()) {
        if (auto* overlay = dynamic_cast<TutorialPopup*>(popup); overlay && overlay->id_ == id) overlay->closePopup();
    }
}

// The popup's own dimming is off, since the Spotlight darkens the screen and has to leave a hole.
// The layout "league" loads "server/ccbi/tutorial_01/league_1.ccbi".
TutorialPopup::TutorialPopup(const Overlay& overlay, int id, int step, int page)
    : Popup(fmt::format("server/ccbi/tutorial_01/{}_1.ccbi", overlay.layout), kNoDim),
      overlay_(overlay),
      id_(id),
      step_(step),
      page_(page) {}

// Every page's button is bound up front, as one layout holds all the pages. They all lead to
// `onClicked`, which asks the current page what to do.
void TutorialPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiTutorialSwitch", pages_);
    bind.member("pCcbiShadeNode", shade_);
    bind.member("pCcbiLitNode", litLayer_);
    bind.member("pCcbiRimNode", rim_);
    bind.button(std::string(kCardButton), &TutorialPopup::onClicked);
    for (const TutorialPage& page : overlay_.pages) {
        if (!page.button.empty()) bind.button(std::string(page.button), &TutorialPopup::onClicked);
    }
    // The action button carries both names, whatever its face.
    for (const char* name : {"onClickedStartBtn", "onClickedOkBtn"}) bind.button(name, &TutorialPopup::onClicked);
    bind.timeline("ccbOnCallback", [this] { card_.show(); });
    // Touches blocked by `showPage` are let through only here, so a page cannot be pressed while
    // it is still coming in.
    bind.timeline("ccbEndCallback", [this] {
        block_.lift();
        if (page().hasHand && !page().button.empty()) hand_.show().play(kDefaultTimeline);
    });
}

// `showPage` and `letGo` use `litNodes_`, so this has to run before either.
void TutorialPopup::setUp() {
    spotlight_ = make<Spotlight>();
    shade_.add(spotlight_);
    litNodes_ = make<LitNodes>();
    litLayer_.add(litNodes_);
    if (!page().event.empty())
        ToastCloudWrapper::trackEvent("ChangeMode", "GM", std::string(page().event), 1, topBar().team().lv);
    everyFrame([this](float) { follow(); });
}

// Both "in" and the "turn" of `advance` must reach the two timeline callbacks, or the card stays
// hidden and touches stay blocked.
void TutorialPopup::onOpened() {
    root().play("in");
    showPage();
}

// The overlay may close before its animation ends, or after a handler has called `block`, so the
// touches are freed here as well.
void TutorialPopup::onClosed() {
    block_.lift();
}

// Asks with the overlay's id, so all the league's tutorials get the answer for
// `kTutorialSeasonPreview`. Closing this way marks no step.
void TutorialPopup::onBackKey() {
    if (TutorialController::checkInitOrUnitTutorial(overlay_.id)) closePopup();
}

// Pages count from 1, so page 1 is at index 0. The last page of a row must not use `advance`, as
// there is nothing to turn to.
const TutorialPage& TutorialPopup::page() const {
    return overlay_.pages.at(page_ - 1);
}

void TutorialPopup::showPage() {
    const View shown = pages_.select(page_);
    // Gives the previous page's nodes back to their parents before `prepare` or the new lights
    // touch them.
    letGo();
    card_ = shown.child(Page::kCard).hide();
    tap_ = shown.find(Page::kTap);
    if (page().itemTag) tap_.button().setTag(page().itemTag);
    control_ = topic_ = {};
    presses_ = 0;
    startButton_.remove();
    startButton_ = createStartBtn(page().face);
    // The screens' action button sits in the corner, where the hand waits for it; elsewhere the hand follows.
    hand_.remove();
    hand_ =
        TutorialController::createIndicateHand(*this, startButton_ ? TutorialController::IndicateHandTag::BottomRight
                                                                   : TutorialController::IndicateHandTag::AtPoint);
    if (hand_) hand_.hide().node()->setZOrder(kHandZOrder);
    block_.block();

    // Runs before the lights are read because it may replace the lit nodes, as `lightGrade` does,
    // or close the overlay, as `stepAsideWithoutSkill` does; hence the check that follows.
    if (page().prepare) page().prepare(*this);
    if (!isOpen()) return;
    for (const int place : page().lights) light(TutorialController::lit(place));
    std::vector<View> nodes;
    for (const Lit& lit : lit_) nodes.push_back(lit.node);
    litNodes_->setNodes(std::move(nodes));
    // Places everything at once, rather than leaving it where the last page had it until the next
    // frame.
    follow();
}

void TutorialPopup::mark() const {
    TutorialController::setTutorialStepStatus(id_, step_, true);
}

// The step is marked before the numbers move on, since `mark` records the current `step_`.
void TutorialPopup::advance() {
    mark();
    ++step_;
    ++page_;
    root().play("turn");
    showPage();
}

// Only the popup's hold ends here. The controller's list stays, so a handler can still fetch the
// node with `lit(0)`.
void TutorialPopup::letGo() {
    lit_.clear();
    litNodes_->setNodes({});
}

// A node without a parent is left out, which makes `lit_` shorter than the page's lights;
// `onClicked` checks for that.
void TutorialPopup::light(View node) {
    if (!node.parent()) return;
    const Rect place = node.node()->boundingBox();
    lit_.push_back({node, node.parent(), place, Rect()});
}

View TutorialPopup::findBeneath(const Control& control) const {
    return control.name.empty() || !parent() ? nullptr : findShown(*parent(), control);
}

// With an action button of its own, the page takes that as its control and does not search the
// screen.
View TutorialPopup::findControl() const {
    if (startButton_) return findShown(*startButton_.node(), {page().button});
    return findBeneath(page().control);
}

void TutorialPopup::follow() {
    // Worked out from the parent's present transform and the stored place, so the light follows a
    // scrolling parent but not the node's own hops.
    for (Lit& lit : lit_) {
        if (lit.home) lit.world = lit.home.node()->worldTransform().apply(lit.place);
    }
    const bool isLit = !lit_.empty();
    // The control found earlier is kept while it is running and shown, which spares a search of
    // the whole tree in each frame.
    if (!isLit && (!control_ || !control_.node()->isRunning() || !control_.node()->isShown())) control_ = findControl();
    if (!topic_) topic_ = findBeneath(page().topic);

    const Size screen = director().designSize();
    const bool hasControl = isLit || control_;
    // The first lit node alone shapes the hole. The others only widen the subject that the card
    // avoids, so their order in a page's `lights` matters.
    const Rect bounds = isLit ? lit_.front().world : control_ ? control_.node()->worldBounds() : Rect();
    const Rect light = hasControl ? around(bounds, kHalo).intersection(Rect::of({}, screen)) : Rect();
    spotlight_->setLight(light, hasControl && !startButton_ && !topic_ ? kDeepShade : kLightShade);
    cover(rim_.setVisible(!light.isEmpty()), light);

    Rect subject = topic_ ? joined(light, topic_.node()->worldBounds()) : light;
    for (const Lit& lit : lit_) subject = joined(subject, lit.world);
    const View aside = findBeneath(page().aside);
    centreOn(card_, placeCard(subject, card_.size(), screen, aside ? aside.node()->worldBounds() : Rect()));

    // Should the control be missing, the card's own button is the way on.
    const bool tapsControl = hasControl && page().button != kCardButton;
    // The card's button gives way when the control can be tapped, and also stays hidden on a page
    // with an empty button, which waits for something else.
    const View ok = card_.child(Page::kOk).setVisible(!tapsControl && !page().button.empty()).button();
    // Covers the halo too, and lies over the control, so the press comes to the overlay first.
    cover(tap_.setVisible(tapsControl).button(), light);
    if (!ok || startButton_) return;
    const HandPlace hand = !tapsControl        ? placeHandBeside(ok.node()->worldBounds())
                           : page().handBeside ? placeHandBeside(bounds)
                                               : placeHand(bounds);
    hand_.setPosition(hand.tip).setRotation(hand.rotation);
}

// A page that lit fewer nodes than it names closes unmarked, as its handler would have nothing to
// work on: one node for two lights is 1 < 2. The press is counted before the handler runs, so
// `isFirstPress` holds during the first one.
void TutorialPopup::onClicked(Node* sender) {
    const bool lacksNode = page().button != kCardButton && lit_.size() < page().lights.size();
    if (lacksNode) return closePopup();
    ++presses_;
    // The card's own button stands for a control that could not be found.
    pressedTag_ = sender && sender == tap_.button().node() ? sender->tag() : page().itemTag;
    if (page().press) page().press(*this);
}

void markAndClose(TutorialPopup& popup) {
    popup.mark();
    popup.closePopup();
}

void advance(TutorialPopup& popup) {
    popup.advance();
}

// The lit nodes and the back stack are settled before the move, which then starts from the lobby's
// stack.
void markAndOpenRoster(TutorialPopup& popup) {
    TutorialController::lightUp({});
    sceneMgr().backStack.resetToLobby();
    markAndMove<SceneIndex::Roster>(popup);
}

}  // namespace pennant
