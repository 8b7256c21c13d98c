/*
 * Takes the cards of a pack through three stages: a face-down deck turned one by one, the opening
 * of all together, and a row in which a touch turns a card over. The card faces are created once
 * and then moved from parent to parent, while cards_ keeps them under their index in sets_; tags
 * carry that index through the callbacks. Turning runs from the last slot to the first: offerSlot
 * shows a button, the touch flips the slot, the flip's end moves it into the turned row, and the
 * end of that move offers the slot before it. After slot 0, or when the player asks for it, all
 * cards are opened together. block_ holds touches back while animations run.
 */
#include "screens/live/popups/OpenBoostPopup.h"

#include <algorithm>

#include "layouts/live/card_pack.h"
#include "services/Sounds.h"
#include "stage/Actions.h"
#include "widget/QorClippingScrollNode.h"
#include "widget/QorFlipActionNode.h"
#include "widget/QorGridLayer.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

using Cards = LivePlayerCardController;

namespace Slot = layouts::boost_card_slot_1;

constexpr LiveSoundId kPackExplosion{201};
constexpr LiveSoundId kPackTap{202};
constexpr LiveSoundId kPackDomino{203};
constexpr float kDominoDelay = 0.8f;

/// A turned card stays large for a moment, then shrinks into the row; its timeline "move" lasts as long.
constexpr float kAdmireTime = 0.45f;
// With kAdmireTime this makes 0.7 seconds from the end of the flip to the slot's place in the row.
constexpr float kMoveTime = 0.25f;
constexpr float kTurnedScale = 0.3f;
constexpr float kFinalScale = 0.76f;

// The node is taken from its old parent before it gets a new one, and without cleanup, as it is
// moved and not discarded.
void moveInto(View parent, View node) {
    if (node) node.node()->removeFromParent(Cleanup::No);
    parent.add(node);
}

/// Makes a grid one row of `count` cells in the middle of `width`, overlapping where they would not fit.
void centreRow(View row, int count, float width, bool mayOverlap) {
    auto* grid = row.as<QorGridLayer>();
    if (!grid) return;
    const auto cells = static_cast<float>(count);
    Size cell = grid->getItemSize();
    // With a width of 600 and cells of 150, three cells keep their size and get a padding of 75,
    // while six shrink to a pitch of 100 with no padding. Without overlap six cells need 900, and
    // the padding is held at 0 rather than going to -150.
    if (mayOverlap) cell.width = std::min(cell.width, width / cells);
    grid->setItemSize(cell);
    grid->setCol(count);
    grid->setPadding({std::max(0.f, (width - cell.width * cells) / 2), 0});
}

}  // namespace

void OpenBoostPopup::create(const GetLivePlayerList& cards, const std::string& packImage, Callback<> onClosed) {
    std::vector<LivePlayerSet> sets;
    for (const GetLivePlayer& card : cards.playerGets) sets.emplace_back(card.player, card.kdxPlayer);
    // Opening no popup here also means that the rest of the class can count on at least one card.
    if (sets.empty()) return onClosed();
    openPopup<OpenBoostPopup>(std::move(sets), packImage)->setCloseCallback(std::move(onClosed));
}

OpenBoostPopup::OpenBoostPopup(std::vector<LivePlayerSet> sets, std::string packImage)
    : LivePopup("server/ccbi/Live/Popup/BoostOpenPopup.ccbi"),
      sets_(std::move(sets)),
      packImage_(std::move(packImage)),
      controller_(make<LivePlayerCardController>()) {}

void OpenBoostPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiBoostSwitch", stageSwitch_);
    bind.member("pCcbiStartCardsNode", startCards_);
    bind.member("pCcbiPlayerCardGrid1_flip", faceDownGrid_);
    bind.member("pCcbiPlayerCardGrid1_move", turnedGrid_);
    bind.member("pCcbiPlayerCardGrid3", finalGrid_);
    bind.member("pCcbiAllOpenAniNode", allOpenNodes_);
    bind.member("pCcbiCardPackSprite", packSprites_);
    bind.button("onClickedAllOpen", &OpenBoostPopup::onClickedAllOpen);
    bind.button("onClickedPlayerCard", &OpenBoostPopup::onClickedPlayerCard);
    bind.timeline("ccbiAnimOpenCardPack", [] { playSound(kPackExplosion); });
    // The last card is offered first; onSlotMoved then works down to slot 0.
    bind.timeline("ccbFinishedAnim", [this] { offerSlot(count() - 1); });
    bind.timeline("ccbMoveEndPlayerCardAnim", &OpenBoostPopup::onSlotMoved);
    bind.timeline("ccbAllOpenFinishedAnim", &OpenBoostPopup::applyAllOpenPlayerCard);
}

void OpenBoostPopup::setUp() {
    setStage(Stage::OneByOne);
    for (const View& sprite : packSprites_) replaceImage(sprite, packImage_);
    applyOpenPlayerCard();
}

// The block stays until the first slot is offered.
void OpenBoostPopup::onOpened() {
    block_.block();
    root().play("In");
}

void OpenBoostPopup::setStage(Stage stage) {
    stage_ = stage;
    stageSwitch_.select(stage);
}

void OpenBoostPopup::applyOpenPlayerCard() {
    // Both grids get the same cell width and padding, so a turned slot lands in a row spaced like
    // the deck.
    for (const View& grid : {faceDownGrid_, turnedGrid_}) centreRow(grid, count(), grid.size().width, true);
    for (int i = 0; i < count(); ++i) {
        const View slot = loadInto(faceDownGrid_, "server/ccbi/Live/Popup/boost_open/boost_card_slot_1.ccbi").setTag(i);
        // The slot and its button both carry the index: a touch reads it from the button, the end
        // of a flip from the slot. The button stays hidden until offerSlot.
        slot.child(Slot::kButtonHolder).hide().at(0).setTag(i);
        if (auto* flipNode = slot.child(Slot::kFlip).as<QorFlipActionNode>()) {
            flipNode->setFinishedCallback({this, &OpenBoostPopup::ccbFlipEndPlayerCardAnim});
        }
        // Filled in step with sets_, which is what lets an index serve for both.
        Cards::setPlayerCard(cards_.emplace_back(slot.child(Slot::kFlip, Slot::kCardFace)), sets_[i],
                             LiveCardType::Big);
    }
    refreshList(faceDownGrid_);
    // With three cards, the placeholders with tags up to 3 stay visible.
    for (const View& placeholder : startCards_.children()) placeholder.setVisible(placeholder.tag() <= count());
}

void OpenBoostPopup::offerSlot(int index) {
    block_.lift();
    faceDownGrid_.child(index, Slot::kButtonHolder).show();
}

// Serves two stages: in Shown a touch turns a finished card over, in OneByOne it flips the offered
// slot, and in AllOpen it does nothing.
void OpenBoostPopup::onClickedPlayerCard(Node* sender) {
    const int index = sender->tag();
    if (index < 0 || index >= count()) return;
    if (stage_ == Stage::Shown) return turnShownCard(index);
    const View slot = faceDownGrid_.find(index);
    auto* flipNode = slot.child(Slot::kFlip).as<QorFlipActionNode>();
    if (stage_ != Stage::OneByOne || !flipNode || flipNode->getFlipping()) return;
    // Held until the slot has moved and onSlotMoved offers the next, so no two slots are turned at
    // once.
    block_.block();
    slot.child(Slot::kButtonHolder).hide();
    flipNode->flip();
}

void OpenBoostPopup::ccbFlipEndPlayerCardAnim(QorFlipActionNode* flipNode) {
    const View slot = View(flipNode).parent();
    // Has to be read before the slot changes parents, since its position is relative to the deck.
    const Vec2 onDeck = faceDownGrid_.node()->toWorld(slot.position());
    moveInto(turnedGrid_, slot);
    refreshList(turnedGrid_);
    // refreshList has just laid the slot out, so this is where it will end up. It is then put back
    // over its old place, in the new parent's coordinates, and moves from there.
    const Vec2 inRow = slot.position();
    slot.play("move");
    slot.setPosition(turnedGrid_.node()->toLocal(onDeck));
    slot.runAction(actions::sequence(actions::delay(kAdmireTime), actions::moveTo(kMoveTime, inRow)));
    slot.runAction(actions::sequence(actions::delay(kAdmireTime), actions::scaleTo(kMoveTime, kTurnedScale)));
    Cards::animFrontIn(cards_[slot.tag()]);
    playSound(kPackTap);
}

// Below slot 0 there is nothing left to offer, so the opening of all cards follows by itself.
void OpenBoostPopup::onSlotMoved(Node* slot) {
    slot->tag() > 0 ? offerSlot(slot->tag() - 1) : onClickedAllOpen();
}

void OpenBoostPopup::onClickedAllOpen() {
    // Reached from the button and from onSlotMoved; whichever comes first changes the stage, and
    // the other is ignored.
    if (stage_ != Stage::OneByOne) return;
    setStage(Stage::AllOpen);
    constexpr float kWidestPitch = 190;
    constexpr float kFanWidth = 860;
    const int shown = std::min(count(), static_cast<int>(allOpenNodes_.size()));
    // Four cards would have 215 each and are held to 190; ten cards get 86 each.
    const float pitch = std::min(kWidestPitch, kFanWidth / static_cast<float>(shown));
    for (int i = 0; const View& node : allOpenNodes_) {
        // `i` goes up only when a card is placed. Once it equals `shown` it stays there, and the
        // remaining places are hidden.
        const View place = node.parent().setVisible(i < shown);
        if (i == shown) continue;
        // Spreads the cards evenly about the middle: for four the factors are -1.5, -0.5, 0.5 and
        // 1.5, which at a pitch of 190 gives -285, -95, 95 and 285.
        const float fromMiddle = static_cast<float>(i) - static_cast<float>(shown - 1) / 2;
        place.setPosition({place.position().x + fromMiddle * pitch, place.position().y});
        // The last card takes the first place, as in the turning one by one: of five cards, place
        // 0 gets cards_[4].
        const View card = cards_[count() - 1 - i++];
        moveInto(node, card.show().setPosition({node.size().width / 2, node.size().height / 2}));
    }
    block_.block();
    // The turned row has children only if at least one slot was flipped before, and the timeline
    // differs accordingly.
    root().play(turnedGrid_.childCount() > 0 ? "All Open" : "All Open First");
    after(kDominoDelay, [] { playSound(kPackDomino); });
}

// Ends the block set by onClickedAllOpen and gathers the cards in one row, again from the last to
// the first.
void OpenBoostPopup::applyAllOpenPlayerCard() {
    block_.lift();
    setStage(Stage::Shown);
    for (int i = count() - 1; i >= 0; --i) {
        moveInto(finalGrid_, cards_[i].show().setScale(kFinalScale));
        Cards::animFrontGradeBackGround(cards_[i], LiveCardType::Big);
        Cards::setPlayerCardBtn(cards_[i], i);
    }
    // Here the cells keep their full size, so a long row may be wider than the scroll node around
    // it.
    centreRow(finalGrid_, count(), finalGrid_.parent().size().width, false);
    refreshList(finalGrid_);
    if (auto* scroll = finalGrid_.parent().as<QorClippingScrollNode>()) scroll->setScrollBarVisible(false);
}

void OpenBoostPopup::turnShownCard(int index) {
    // Without a player there is no id to ask statistics for, so the card stays as it is.
    if (!sets_[index].livePlayer) return;
    // The pack may hold the player twice, so a card whose statistics are known can still have an empty back.
    const auto turn = [this, index] { Cards::turnOver(cards_[index], controller_->withBackInfo(sets_[index])); };
    const std::int64_t kdxPlayerId = sets_[index].livePlayer->kdxPlayerId;
    // Known statistics turn the card at once; otherwise it turns when the answer arrives. `turn`
    // calls withBackInfo only when it runs, so it can use what the request brought.
    if (controller_->checkExsitPlayerCardBackInfo(kdxPlayerId)) return turn();
    controller_->requestPlayerCardBackInfo(kdxPlayerId, {this, [turn](const LiveStats&) { turn(); }});
}

}  // namespace pennant
