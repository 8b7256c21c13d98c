/*
 * Turns the news answer into feeds and tells what each one offers. The "type" text picks which
 * kind of data a feed carries: a choice of replies, a single button, a link or a comparison of two
 * teams. The room then asks a feed whether it can be replied to, and a link where it leads and
 * which number to hand over.
 */
#include "screens/club/news/Feed.h"

#include <algorithm>
#include <limits>

#include "base/Json.h"
#include "model/Reading.h"

namespace pennant {
namespace {

// What the roster and the leaders screens are handed, besides the context code.
constexpr int kFielderPage = 10000;
constexpr int kPitcherPage = 20000;
constexpr int kWithoutTabs = 1000000;

/// The highest number whose buttons can be tagged.
constexpr int kLastFeedNo = std::numeric_limits<int>::max() / kFeedTagUnit - 1;

// Any other type text ends in a default FeedData, so an unfamiliar item can still be kept.
FeedData readData(const JSONNode& json) {
    const std::string type = json["type"].asText();
    if (type == "SELECT") return FeedSelect(json);
    if (type == "BUTTON") return FeedButton{json["buttonLabel"].asText()};
    if (type == "LINK") return FeedLink{json["linkLabel"].asText(), json["linkLoc"].asText()};
    if (type == "COMPARE") return FeedCompare{FeedMatchTeam(json["home"]), FeedMatchTeam(json["away"])};
    return {};
}

}  // namespace

// The fallback "null" is the same word that offersReply takes to mean that a reply is absent.
FeedSelect::FeedSelect(const JSONNode& json)
    : replies{json["reply1"].asText("null"), json["reply2"].asText("null"), json["reply3"].asText("null")},
      replyCnt(json["replyCnt"].asInt()) {}

bool FeedSelect::offersReply() const {
    // Also keeps the search inside the array of three. With the replies "null", "null" and "Yes",
    // a count of 2 offers nothing, while a count of 3 does.
    if (replyCnt != 2 && replyCnt != 3) return false;
    return std::any_of(replies.begin(), replies.begin() + replyCnt,
                       [](const std::string& reply) { return reply != "null"; });
}

// Links and comparisons do not count as replies, so they cannot become the tutorial's target.
bool Feed::offersReply() const {
    if (std::holds_alternative<FeedButton>(data)) return true;
    const auto* select = std::get_if<FeedSelect>(&data);
    return select && select->offersReply();
}

FeedLink::Destination FeedLink::destination(int contextCode) const {
    // For these pages a context of 0 means that nothing is handed over. With context 5, "STAT"
    // hands over 1000005 and "ENTRY" just 5.
    const auto inContext = [&](int page) { return contextCode ? std::optional(page + contextCode) : std::nullopt; };
    // The roster gets a number even without a context: 10000 for context 0, 10005 for context 5.
    if (linkLoc == "FIELDER_ROSTER") return {SceneIndex::Roster, kFielderPage + contextCode};
    if (linkLoc == "PITCHER_ROSTER") return {SceneIndex::Roster, kPitcherPage + contextCode};
    if (linkLoc == "STAT") return {SceneIndex::Leaders, inContext(kWithoutTabs)};
    if (linkLoc == "ENTRY") return {SceneIndex::PlayerList, inContext(0)};
    if (linkLoc == "SCOUT") return {SceneIndex::ScoutLobby, inContext(0)};
    // An unknown location also leads to the roster, with the bare context code.
    return {SceneIndex::Roster, contextCode};
}

FeedMatchTeam::FeedMatchTeam(const JSONNode& json)
    : winCnt(json["winCnt"].asInt()),
      loseCnt(json["loseCnt"].asInt()),
      rank(json["rank"].asInt()),
      divisionCode(json["divisionCode"].asText()),
      teamCode(json["teamCode"].asText()),
      teamName(json["teamName"].asText()),
      ownTeam(json["ownTeam"].asBool()),
      batAvg(json["batAvg"].asText()),
      pitEra(json["pitEra"].asText()),
      batHr(json["batHr"].asInt()),
      batSb(json["batSb"].asInt()),
      pitK(json["pitK"].asInt()) {}

Feed::Feed(const JSONNode& json)
    : feedNo(json["feedNo"].asInt()),
      player(optionalIfFilled<Player>(json["player"])),
      manager(optionalIfFilled<ManagerCandidate>(json["manager"])),
      creator(json["creator"].asText()),
      feedCode(json["feedCode"].asText()),
      msg(json["msg"].asText()),
      data(readData(json["data"])),
      feedType(json["feedType"].asText()) {}

ManagerRoom::ManagerRoom(const JSONNode& answer) {
    for (const Feed& feed : listOf<Feed>(answer["feeds"])) {
        // Keeps feedNo * kFeedTagUnit plus a reply number within an int, and keeps out negative
        // numbers, which would not split back cleanly. When a number occurs twice, the later feed
        // replaces the earlier.
        if (feed.feedNo >= 0 && feed.feedNo <= kLastFeedNo) feeds.insert_or_assign(feed.feedNo, feed);
    }
}

}  // namespace pennant
