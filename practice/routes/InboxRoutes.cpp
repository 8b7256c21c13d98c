/*
 * Shows the user's gifts and lets them be collected, read or removed. Inbox holds the gifts, and
 * the collecting and removing handlers find theirs by id and answer with the whole list again.
 * Collecting empties a gift but leaves it in the list as a plain message. Other routes reach the
 * inbox by event: a redeemed coupon sends a gift here, and the mode selection gets a count of
 * unread ones.
 */
#include <algorithm>

#include "practice/world/Answers.h"
#include "practice/world/Inbox.h"
#include "practice/world/LiveCards.h"

namespace practice {
namespace {

constexpr int64_t kKeptFor = 30 * kDay;

// One image for each kind of content, whatever the amount. An empty result also means that nothing
// is left to collect, which collect() and the icon rely on, so a new kind of reward must be listed
// here too.
std::vector<std::string> itemImages(const World& world, const Gift& gift) {
    const Reward& reward = gift.reward;
    const std::pair<const char*, bool> kinds[] = {{"AP", reward.ap > 0},
                                                  {"BP", reward.bp > 0},
                                                  {"CASH", reward.cash > 0},
                                                  {"ENERGY", reward.energy > 0},
                                                  {"TICKET", reward.ticket > 0},
                                                  {"SKILL", !reward.skills.empty()},
                                                  {"PLAYER", !reward.players.empty()},
                                                  {"PACK", gift.liveCards > 0}};
    std::vector<std::string> images;
    for (const auto& [kind, isHeld] : kinds) {
        if (isHeld) images.push_back(rewardImage(kind));
    }
    for (const auto& [code, count] : reward.items) images.push_back(world.catalogue.item(code).image);
    return images;
}

JSONNode inboxJson(World& world) {
    const auto giftJson = [&](const Gift& gift) {
        const std::vector<std::string> images = itemImages(world, gift);
        return object(
            {{"teamGiftId", gift.id},
             {"expireDate", gift.sentAt + kKeptFor},
             {"content", gift.title},
             {"body", gift.body},
             {"new", !gift.isRead},
             {"sendDateStr", formatTime(gift.sentAt, "%Y.%m.%d")},
             {"giftIconImgPath", images.empty() ? rewardImage("MAIL") : "server/common/images_v2/item/GIFT.png"},
             {"itemImgPaths", arrayOf(images)}});
    };
    return object({{"gifts", arrayOf(world.state<Inbox>().gifts, giftJson)}});
}

// The iterator holds only until the list of gifts next changes.
std::vector<Gift>::iterator findGift(World& world, const Request& request) {
    std::vector<Gift>& gifts = world.state<Inbox>().gifts;
    const auto gift = std::ranges::find(gifts, request.number("id"), &Gift::id);
    if (gift == gifts.end()) throw Refusal{"NOT_EXIST_GIFT"};
    return gift;
}

JSONNode collect(World& world, const Request& request) {
    // The reference must stay valid to the end, so nothing granted below may add to or remove from
    // the inbox.
    Gift& gift = *findGift(world, request);
    // Plain messages, which never held anything, get this refusal as well.
    if (itemImages(world, gift).empty()) throw Refusal{"ALREADY_RECV_GIFT"};
    JSONNode reward = grant(world, gift.reward);
    if (gift.liveCards > 0) {
        reward.set("livePlayerGetBundle",
                   openLivePack(world, gift.liveCards).set("imgPath", "server/Live/images/card/pack.png"));
    }
    // Emptied only after granting, so a throw before this point leaves the gift collectable. It
    // must come before inboxJson(), which then shows the gift as plain mail.
    gift.reward = {};
    gift.liveCards = 0;
    return inboxJson(world).set("reward", reward);
}

JSONNode dismiss(World& world, const Request& request) {
    // Whatever the gift still holds goes with it; nothing is granted.
    world.state<Inbox>().gifts.erase(findGift(world, request));
    return inboxJson(world);
}

JSONNode markRead(World& world, const Request& request) {
    // The commas at both ends make every id match whole: in ",1,12," the search for ",2," finds
    // nothing, though 12 contains a 2.
    const std::string ids = "," + request.text("teamGiftIds") + ",";
    for (Gift& gift : world.state<Inbox>().gifts) {
        if (ids.find("," + std::to_string(gift.id) + ",") != std::string::npos) gift.isRead = true;
    }
    return object();
}

// The answer node is not needed, since the coupon page replies with its code alone.
void sendCouponGift(World& world, JSONNode&) {
    world.state<Inbox>().send(
        {.title = "Coupon gift", .body = "Thank you for redeeming your coupon.", .reward = {.cash = 100}}, world.now());
}

void addBadge(World& world, JSONNode& summary) {
    // Without a club the inbox is not consulted and no badge is set.
    if (world.hasClub())
        summary.set("giftBadgeNum", std::ranges::count(world.state<Inbox>().gifts, false, &Gift::isRead));
}

}  // namespace

void addInboxRoutes(Routes& routes) {
    routes.get("/gifts", [](World& world, const Request&) { return inboxJson(world); });
    routes.post("/gifts/{id}/recv", collect);
    routes.post("/gifts/{id}/remove", dismiss);
    routes.post("/gifts/readConfirm", markRead);
    routes.contribute("modeSelect", addBadge);
    routes.contribute("coupon.redeemed", sendCouponGift);
}

}  // namespace practice
