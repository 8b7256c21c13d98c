/*
 * Shows the messages of an InBox as foldable rows, which applyInBox rebuilds from nothing whenever
 * the data or a fold changes. An answer to collecting or dismissing replaces inBox_ whole, while
 * extended_ keeps the unfolded ids across rebuilds. Rows and buttons carry the message id as their
 * tag, and the handlers read it back from there. setUp builds the list hidden with touches
 * blocked, and showRows brings it in once the popup has appeared. Closing first reports the
 * messages as read.
 */
#include "screens/rewards/InBoxPopup.h"

#include <algorithm>

#include "api/GameApi.h"
#include "layouts/rewards/inbox.h"
#include "screens/rewards/Cascade.h"
#include "services/LiveGameContext.h"
#include "shell/Openers.h"
#include "stage/Actions.h"
#include "stage/FontNames.h"
#include "stage/Label.h"
#include "widget/QorClippingScrollNode.h"
#include "widget/QorCompositeLabel.h"
#include "widget/RichLabel.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

/// A short row is a head; an extended row has one as its first child.
namespace Head = layouts::GiftHead;
namespace ShortRow = layouts::GiftItem_01;
namespace Row = layouts::GiftItem_02;
enum TitleCase { kUnread = 1, kRead };
enum ActionCase { kCollect = 1, kDismiss };

constexpr float kRowStep = 0.1f;
constexpr float kBodyWidth = 700;
constexpr Rgba kBodyInk{60, 72, 89, 255};

/// Carries a title that is too long for its window out to the left and back in from the right. Standing, it ends
/// in an ellipsis at the window's edge; it runs whole.
void startTicker(View title, float windowWidth) {
    // A title 500 wide in a window of 300 rests, slides to x = -500, jumps to x = 300 and slides
    // back to 0. Both slides take the same time, so a longer title moves faster.
    constexpr float kRestSeconds = 3, kRunSeconds = 10;
    auto* label = title.as<Label>();
    if (!label) return;
    const float y = title.position().y;
    // Measured before stand() narrows the label to the window; afterwards the size would no longer
    // give the distance to run.
    const float fullWidth = title.size().width;
    // The actions belong to the label, so they cannot outlive it.
    const auto stand = [label, windowWidth] {
        label->setOverflow(Overflow::Ellipsis);
        label->setSize({windowWidth, 0});
    };
    const auto run = [label] { label->setSize({}); };
    stand();
    title.runAction(actions::forever(actions::sequence(
        actions::delay(kRestSeconds), actions::call(run), actions::moveTo(kRunSeconds, {-fullWidth, y}),
        actions::place({windowWidth, y}), actions::moveTo(kRunSeconds, {0, y}), actions::call(stand))));
}

void raise(View node, float height) {
    node.setPosition(node.position() + Vec2{0, height});
}

void grow(View node, float height) {
    node.setSize({node.size().width, node.size().height + height});
}

}  // namespace

InBoxPopup::InBoxPopup(const JSONNode& answer) : Popup("server/ccbi/popup/InboxPopup.ccbi"), inBox_(answer) {}

void InBoxPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiFlowLayer", list_);
    bind.member("pCcbiInboxScroll", scroll_);
    bind.member("pCcbiEmptyNode", empty_);
    bind.button("onClickedClosePopup", &InBoxPopup::onClickedClosePopup);
    bind.button("onClickedMore", [this](Node* sender) { setExtended(sender->tag(), true); });
    bind.button("onClickedLess", [this](Node* sender) { setExtended(sender->tag(), false); });
    bind.button("onClickedCollect", &InBoxPopup::onClickedCollect);
    bind.button("onClickedDismiss", &InBoxPopup::onClickedDismiss);
    bind.timeline("ccbiFinishedAppearedAnim", &InBoxPopup::showRows);
}

void InBoxPopup::setUp() {
    applyInBox();
    refreshList(list_.hide());
    opening_.block();
}

void InBoxPopup::showRows() {
    cascadeRows(list_, kRowStep, {}, {this, [this] {
                                          opening_.lift();
                                          for (const View& badge : newBadges_) badge.play("replay");
                                      }});
}

void InBoxPopup::applyInBox() {
    list_.removeAllChildren();
    // These views belong to the rows just removed, so they have to go too, or showRows would play
    // badges that are no longer in the list.
    newBadges_.clear();
    for (const InBoxMessage& message : inBox_.gifts) {
        const bool isExtended = extended_.contains(message.teamGiftId);
        const View row = addRow(list_, isExtended ? "server/ccbi/popup/inbox/GiftItem_02.ccbi"
                                                  : "server/ccbi/popup/inbox/GiftItem_01.ccbi");
        // The count already includes the new row, so the stripe shows on the second, fourth and
        // sixth row.
        row.setTag(message.teamGiftId)
            .child(isExtended ? Tag(Row::kStripe) : Tag(ShortRow::kStripe))
            .setVisible(list_.childCount() % 2 == 0);
        // The short row is its own head, so one fillHead serves both layouts.
        fillHead(isExtended ? row.child(Row::kHead) : row, message);
        if (isExtended) fillExtension(row, message);
    }
    empty_.setVisible(inBox_.gifts.empty());
    refreshList(list_, false);
    // Compares the list's height with the view's, so it has to follow the refresh that lays the
    // rows out.
    checkScrollStatus();
}

void InBoxPopup::fillHead(View head, const InBoxMessage& message) {
    // Read by the handlers for more and less, which pass it to setExtended.
    head.child(Head::kFoldButton).button().setTag(message.teamGiftId);
    head.label(Head::kDate).setText(message.sendDateStr);
    fillTitle(head.child(Head::kTitle), message);

    const View icon = head.child(Head::kIcon);
    replaceImage(icon.child(0).setVisible(!message.giftIconImgPath.empty()), message.giftIconImgPath);
    if (!message.isNew) return;
    const View badge = loadInto(icon, "server/ccbi/popup/inbox/boxItem_01.ccbi");
    // Kept so that showRows can replay the badges together after the cascade, when the list is in
    // view.
    newBadges_.push_back(badge.setPosition({-7, icon.size().height - 5}).play("replay"));
}

void InBoxPopup::fillTitle(View titleSwitch, const InBoxMessage& message) {
    const View line = titleSwitch.select(message.isNew ? kUnread : kRead).child(0);
    const View window = line.child(0);
    const View title = window.label(0).setText(message.content);
    if (title.size().width > window.size().width) {
        startTicker(title, window.size().width);
    } else {
        // A title that fits shrinks its window to its own width: 180 wide in a window of 300
        // leaves a window of 180.
        window.setSize({title.size().width, window.size().height});
    }
    if (message.hasItems()) {
        loadInto(line, "server/ccbi/popup/inbox/boxItem_02.ccbi").label(0).setNumber(std::ssize(message.itemImgPaths));
    }
    // Comes last because the window's width and the item count loaded above change what the line
    // has to draw.
    if (auto* composite = line.as<QorCompositeLabel>()) composite->repaint();
}

// Makes room for the text by its measured height. With a text 120 high, the row, stripe and paper
// grow by 120 and the head and body move up by 120, while the items and the action button keep
// their positions at the bottom.
void InBoxPopup::fillExtension(View row, const InBoxMessage& message) {
    const View body =
        RichLabel::create(message.body, kRegularFont, 20, kBodyInk, 24, 10, kBodyWidth, Alignment::Left, kBodyWidth);
    const float height = body.size().height;
    row.child(Row::kBody).add(body);
    row.child(Row::kPaper).setVisible(!message.body.empty());
    for (const View& part : {row, row.child(Row::kStripe), row.child(Row::kPaper)}) grow(part, height);
    for (const View& part : {row.child(Row::kHead), row.child(Row::kBody)}) raise(part, height);

    row.child(Row::kItems, Row::kNoItems).setVisible(!message.hasItems());
    const View grid = row.child(Row::kItems, Row::kItemGrid);
    for (const std::string& path : message.itemImgPaths) {
        // An empty path gets no cell in the grid, though it still counts in the number beside the
        // title.
        if (!path.empty()) replaceImage(addRow(grid, "server/ccbi/popup/inbox/GiftImage.ccbi").child(0), path);
    }
    refreshList(grid, false);
    // What the button does follows from the items: collect while there are some, dismiss when
    // there are none. Both handlers find the message by this tag.
    row.child(Row::kAction)
        .select(message.hasItems() ? kCollect : kDismiss)
        .child(0)
        .button()
        .setTag(message.teamGiftId);
}

void InBoxPopup::checkScrollStatus() {
    auto* scroll = scroll_.as<QorClippingScrollNode>();
    if (!scroll) return;
    // The exchange stores the new state and hands back the old one. In a view 800 high, going from
    // 700 to 900 resets the scroll, as does shrinking back; going from 900 to 1100 takes the path
    // below. The first build starts from false and so resets.
    const bool wasTall = std::exchange(isTall_, list_.size().height > scroll->size().height);
    if (!wasTall || !isTall_) return scroll->reset();
    scroll->resetScrollBar();
    scroll->setScrollChildBottom();
}

void InBoxPopup::setExtended(int id, bool extended) {
    if (extended) {
        extended_.insert(id);
    } else {
        extended_.erase(id);
    }
    applyInBox();
}

void InBoxPopup::onClickedCollect(Node* sender) {
    const auto message = std::ranges::find(inBox_.gifts, sender->tag(), &InBoxMessage::teamGiftId);
    // The tag is looked up in the current inbox, so an id that has gone or a message with nothing
    // left to collect sends no request.
    if (message == inBox_.gifts.end() || !message->hasItems()) return;
    GameApi::receiveGift(message->teamGiftId, {this, &InBoxPopup::processReceiveReward});
}

void InBoxPopup::processReceiveReward(const JSONNode& answer) {
    inBox_ = InBox(answer);
    applyInBox();
    // Shown after the rebuild, so the list behind the reward already has the gift's new state.
    if (inBox_.reward) rewards_.showReward(*inBox_.reward);
}

void InBoxPopup::onClickedDismiss(Node* sender) {
    const int id = sender->tag();
    if (id < 0) return;
    GameApi::removeMessage(id, {this, [this, id](const JSONNode& answer) {
                                    inBox_ = InBox(answer);
                                    // Forgets the fold of the removed message and rebuilds the
                                    // list from the new inbox in one call, so applyInBox is not
                                    // called separately.
                                    setExtended(id, false);
                                }});
}

void InBoxPopup::onClickedClosePopup() {
    // An empty inbox has nothing to report and closes at once; otherwise the popup stays until the
    // server has answered. The back key takes this path too.
    if (inBox_.gifts.empty()) return closePopup();
    std::vector<int> ids;
    for (const InBoxMessage& message : inBox_.gifts) ids.push_back(message.teamGiftId);
    GameApi::readAllMessage(ids, {this, &InBoxPopup::closePopup});
}

void InBoxPopup::onClosed() {
    // The count is zeroed before the refresh, so that the badge is redrawn for an inbox that has
    // been read.
    LiveGameContext::GetInstance()->inBoxBadgeCnt = 0;
    openers().refreshInboxBadge();
}

}  // namespace pennant
