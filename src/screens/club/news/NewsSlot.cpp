/*
 * Builds the rows of the news list from feed items. The kind of data an item carries decides which
 * layout addNewsSlot loads; then the message goes in first, because its height sets the slot's and
 * with it the places of the thread and the icon. The icon, the buttons and, for a comparison, the
 * two teams follow. setFeedAction comes afterwards, as it starts from the places that applyMessage
 * has set.
 */
#include "screens/club/news/NewsSlot.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "layouts/club/news.h"
#include "player/PlayerController.h"
#include "screens/club/news/Feed.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/LayoutOwner.h"
#include "shell/Presenters.h"
#include "stage/Actions.h"
#include "widget/RichLabel.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

constexpr const char* kIconLayout = "server/ccbi/news/news_icon.ccbi";

/// The background's thread is the line that joins the slot to the one above.
namespace Slot = layouts::NewsSlot;
namespace Reply = layouts::NewsButton;
namespace Creator = layouts::news_icon;
namespace Comparison = layouts::news_slot_04;
/// A club's name above and its figures in each row.
struct Side {
    int club;
    int figure;
};
constexpr Side kAway{Comparison::kAwayClub, Comparison::kAwayFigure};
constexpr Side kHome{Comparison::kHomeClub, Comparison::kHomeFigure};

enum Icon { kPlainIcon = 1, kPlayerIcon = 9, kManagerIcon = 10 };
// Cases of the icon switch by creator. The numbers left out here, 1, 9 and 10, are the plain,
// player and manager icons, which applyIcon picks by other means.
constexpr std::pair<std::string_view, int> kCreatorIcons[] = {
    {"INTERVIEW", 2}, {"FAN", 3}, {"ANALYST", 4}, {"REST", 5}, {"LOCKER_ROOL", 6}, {"SECRETARY", 7}, {"OWNER", 8},
};

constexpr float kMessageWidth = 620;
constexpr float kMessageFromTop = 17;
constexpr float kIconFromTop = 84;
constexpr float kDropDistance = 20;
constexpr float kDropSeconds = 0.22f;

/// The numbers in the slots' file names.
enum SlotLayout { kPlainSlot, kButtonSlot, kTwoReplySlot, kThreeReplySlot, kComparisonSlot, kLinkSlot = 6 };

// The height is a floor, not a fixed size: a long message makes the slot taller.
struct SlotForm {
    SlotLayout layout;
    float minimumHeight = 195;
};

SlotForm formOf(const FeedData& data) {
    // Two replies give layout 2 with at least 220 in height, three give layout 3 with at least
    // 260.
    if (const auto* select = std::get_if<FeedSelect>(&data)) {
        return {select->replyCnt > 2 ? kThreeReplySlot : kTwoReplySlot, select->replyCnt == 2 ? 220.f : 260.f};
    }
    if (std::holds_alternative<FeedCompare>(data)) return {kComparisonSlot, 380};
    if (std::holds_alternative<FeedButton>(data)) return {kButtonSlot};
    if (std::holds_alternative<FeedLink>(data)) return {kLinkSlot};
    return {kPlainSlot};
}

void setY(View node, float y) {
    node.setPosition({node.position().x, y});
}

// Stretches the slot by as much as the message exceeds its area in the layout. With a background
// of 195, an area of 100 and a message of 160 the height is 195 + 160 - 100 = 255; the thread then
// sits at 255, the message area at 255 - 17 = 238 and the icon at 255 - 84 = 171.
void applyMessage(View slot, const std::string& markup, float minimumHeight) {
    const View area = slot.child(Slot::kMessage);
    const View message = area.add(RichLabel::create(markup, kMessageWidth, Alignment::Left, kMessageWidth));
    message.setPosition({0, area.size().height});

    const View background = slot.child(Slot::kBackground);
    // Worked out before anything is resized, since it needs the background's height as the layout
    // has it.
    const float height = std::max(background.size().height + message.size().height - area.size().height, minimumHeight);
    slot.setSize({slot.size().width, height});
    setY(background.setSize({background.size().width, height}), height / 2);
    setY(background.child(Slot::kThread), height);
    setY(area, height - kMessageFromTop);
    setY(slot.child(Slot::kIcon), height - kIconFromTop);
}

// A player's picture comes before the creator's. A manager's portrait needs both the creator's
// name and the manager's data; without the data the item falls through to the table and gets the
// plain icon.
void applyIcon(View icon, const Feed& feed) {
    if (feed.player) {
        PlayerController::setPlayerImage(icon.select(kPlayerIcon), feed.player->imgPath);
    } else if (feed.creator == "MANAGER" && feed.manager) {
        replaceImage(icon.select(kManagerIcon).child(Creator::kPortrait), feed.manager->portrait);
    } else {
        const auto* found = std::ranges::find(kCreatorIcons, feed.creator, &std::pair<std::string_view, int>::first);
        icon.select(found == std::end(kCreatorIcons) ? kPlainIcon : found->second);
    }
}

void applySlotBtn(View menu, int tag, const std::string& label) {
    // One above the list's own number, so -130 against -131: the lower number gets the touch
    // first.
    if (auto* layer = menu.as<Layer>()) layer->setTouchPriority(kNewsListPriority + 1);
    const View button = menu.show().button().setTag(tag);
    // An empty label leaves the caption of the layout in place.
    if (!label.empty()) button.label(Reply::kCaption).setText(label);
}

// For feed 57 the tags are 570 for a link, 571 for a plain button and 571 to 573 for replies.
// Dividing by kFeedTagUnit gives the feed back, and the remainder gives the choice.
void applyButtons(View slot, const Feed& feed) {
    const int tag = feed.feedNo * kFeedTagUnit;
    if (const auto* button = std::get_if<FeedButton>(&feed.data)) {
        applySlotBtn(slot.child(Reply::kFirstButton), tag + 1, button->buttonLabel);
    } else if (const auto* link = std::get_if<FeedLink>(&feed.data)) {
        applySlotBtn(slot.child(Reply::kFirstButton), tag, link->linkLabel);
    } else if (const auto* select = std::get_if<FeedSelect>(&feed.data)) {
        if (!select->offersReply()) return;
        // The replies that show take the places nearest the slot's foot, so a missing one leaves no gap among them.
        std::vector<Vec2> places;
        // All places are read before the loop below moves a button, as a move would overwrite a
        // place still to be read.
        for (int i = 0; i < select->replyCnt; ++i) places.push_back(slot.child(Reply::kFirstButton + i).position());
        // For "yes", "null", "no" two of three replies show, so filling starts at the second
        // place: "yes" takes the second and "no" the third.
        auto place =
            places.end() - std::ranges::count_if(select->replies.begin(), select->replies.begin() + select->replyCnt,
                                                 [](const std::string& reply) { return reply != "null"; });
        for (int i = 0; i < select->replyCnt; ++i) {
            const std::string& reply = select->replies[i];
            if (reply == "null") continue;
            // The tag follows the reply's own index and not its place, so "no" in that example
            // still answers as choice 3.
            applySlotBtn(slot.child(Reply::kFirstButton + i).setPosition(*place++), tag + i + 1, reply);
        }
    }
}

void applyMatchTeam(View comparison, Side side, const FeedMatchTeam& team) {
    showClubName(comparison.child(Comparison::kHeader, side.club), team.teamCode, team.teamName, team.ownTeam);
    // The order is that of the layout's rows, since the loop below uses the position in this array
    // as the row's index.
    const std::string rows[] = {
        keywordText(team.divisionCode) + " " + QorUtils::getLocalizeRank(team.rank),
        fmt::format("{} - {}", team.winCnt, team.loseCnt),
        team.batAvg,
        team.pitEra,
        std::to_string(team.batHr),
        std::to_string(team.batSb),
    };
    for (int row = 0; const std::string& value : rows)
        comparison.label(Comparison::kRows, row++, side.figure).setText(value);
}

}  // namespace

View addNewsSlot(LayoutOwner& owner, View list, const Feed& feed) {
    const SlotForm form = formOf(feed.data);
    const View slot =
        owner.addRow(list, fmt::format("server/ccbi/news/news_slot_{:02}.ccbi", static_cast<int>(form.layout)));
    if (!slot) return slot;
    applyMessage(slot, feed.msg, form.minimumHeight);
    // The new slot already counts as a child, so the first item of the list sees 1 and hides its
    // thread: there is none above to join.
    slot.child(Slot::kBackground, Slot::kThread).setVisible(list.childCount() > 1);
    applyIcon(owner.loadInto(slot.child(Slot::kIcon), kIconLayout).child(Creator::kCreator), feed);
    applyButtons(slot, feed);
    if (const auto* compare = std::get_if<FeedCompare>(&feed.data)) {
        applyMatchTeam(slot.child(Comparison::kComparison), kAway, compare->away);
        applyMatchTeam(slot.child(Comparison::kComparison), kHome, compare->home);
    }
    return slot;
}

// Each node is raised by 20 and then moved down by the same amount, so it ends where applyMessage
// put it, whatever the slot's height.
void setFeedAction(View slot) {
    for (const int tag : {Slot::kMessage, Slot::kIcon}) {
        const View node = slot.child(tag);
        setY(node, node.position().y + kDropDistance);
        node.runAction(actions::moveBy(kDropSeconds, {0, -kDropDistance}));
    }
}

}  // namespace pennant
