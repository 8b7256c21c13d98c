/*
 * Keeps the user's circle of friends: finding and asking strangers, answering requests, friendly
 * matches and rewards for invitations. All of it rests on one Circle, whose lists hold user ids or
 * invited names, while the clubs themselves are looked up whenever an answer is built. A request
 * moves from received to friends when accepted and simply vanishes when denied. Most answers pass
 * through withCounts(), so the client's totals and badges follow each change. The same counts of
 * friends and requests are added to the lobby.
 */
#include <fmt/format.h>

#include <algorithm>

#include "base/Text.h"
#include "practice/world/Answers.h"
#include "practice/world/MatchDay.h"
#include "practice/world/Reward.h"

namespace practice {
namespace {

constexpr int kFriendLimit = 30;
/// The users who can be found: so many, from this id on.
constexpr int kFirstUser = kFirstOtherUserId + 500;
constexpr int kUserCount = 40;
constexpr std::size_t kSuggestions = 10;
constexpr std::size_t kShortestKeyword = 2;

// One reward for reaching a number of invitations. The name is the wording shown to the user and
// is not derived from the reward, so the two must be changed together.
struct InviteStep {
    int friends;
    const char* name;
    const char* picture;
    Reward reward;
};

const InviteStep kInviteSteps[] = {
    {1, "5,000 AP", "AP_2", {.ap = 5000}},
    {5, "30,000 AP", "AP_4", {.ap = 30000}},
    {10, "100,000 AP", "AP_6", {.ap = 100000}},
    {20, "300 gems", "front_CASH", {.cash = 300}},
};

struct Friend {
    int id = 0;
    // The user holds the champion's place against this friend until this time; 0 means not at all.
    // Playing the friend resets it.
    int64_t championUntil = 0;
    /// 0 before the first match.
    int64_t lastMatch = 0;
    int runsFor = 0;
    int runsAgainst = 0;
    PRACTICE_SAVED(id, championUntil, lastMatch, runsFor, runsAgainst)
};

struct Circle {
    static constexpr auto kName = "friends";
    std::vector<Friend> friends;
    std::vector<int> received;
    std::vector<int> sent;
    std::vector<std::string> invited;
    PRACTICE_SAVED(friends, received, sent, invited)

    void start(World& world) {
        // Other scenarios begin with empty lists.
        if (!world.scenario.isEstablished() || world.scenario.has("guest")) return;
        const int64_t now = world.now();
        // The values follow the order of Friend's fields: the first friend has a champion's time
        // ending in two hours and a match five days ago, won 4 to 3. The last two friends have
        // never been played.
        friends = {{kFirstUser, now + 2 * kHour, now - 5 * kDay, 4, 3},
                   {kFirstUser + 1, 0, now - kDay, 7, 2},
                   {kFirstUser + 2, 0, now - 3 * kDay, 1, 5},
                   {kFirstUser + 3, 0, now - 4 * kDay, 11, 10},
                   {kFirstUser + 4},
                   {kFirstUser + 5}};
        received = {kFirstUser + 6, kFirstUser + 7, kFirstUser + 8};
        // With two names already here, the step for one friend is past and the next reward comes
        // with the third new name, at five.
        invited = {"neighbour", "cousin"};
    }

    bool isFriend(int id) const { return std::ranges::count(friends, id, &Friend::id) > 0; }
    bool hasAsked(int id) const { return std::ranges::count(sent, id) > 0; }
    // A user is left out of suggestions as soon as either side has asked, not only once the two
    // are friends.
    bool isStranger(int id) const { return !isFriend(id) && !hasAsked(id) && std::ranges::count(received, id) == 0; }
};

std::string dayText(int64_t ms) {
    return formatTime(ms, "%Y.%m.%d");
}

JSONNode userJson(World& world, int id) {
    const Club& club = world.clubById(id);
    // A whole number of hours under 72, which puts the last login within the past three days.
    const int64_t away = world.randomFor("login", id).below(72) * kHour;
    return clubSummaryJson(world, club)
        .merge(object(
            {{"leagueGrade", std::to_string(club.leagueGrade)}, {"lastLoginDate", dayText(world.now() - away)}}));
}

JSONNode withCounts(World& world, JSONNode members) {
    const Circle& circle = world.state<Circle>();
    const auto isChampion = [&](const Friend& entry) { return entry.championUntil > world.now(); };
    return withTeam(world,
                    members.merge(object({{"friendNum", circle.friends.size()},
                                          {"friendMax", kFriendLimit},
                                          {"badgeChampMatchCount", std::ranges::count_if(circle.friends, isChampion)},
                                          {"badgeFriendReqCount", circle.received.size()}})));
}

JSONNode friendList(World& world, const Request&) {
    const auto friendJson = [&](const Friend& entry) {
        // The outcome is from the user's side, and is used only if a match has been played;
        // otherwise the text "null" is sent, not a JSON null.
        const char* outcome = entry.runsFor > entry.runsAgainst ? "WIN" : "LOSE";
        return object({{"team", userJson(world, entry.id)},
                       {"champEndDate", entry.championUntil},
                       {"myScore", entry.runsFor},
                       {"friendScore", entry.runsAgainst},
                       {"winStatus", entry.lastMatch ? outcome : "null"},
                       {"lastMatchDateStr", entry.lastMatch ? dayText(entry.lastMatch) : "null"}});
    };
    return withCounts(world, object({{"friends", arrayOf(world.state<Circle>().friends, friendJson)}}));
}

JSONNode removeFriend(World& world, const Request& request) {
    // An id that is not a friend removes nothing, and the current list is still the answer.
    std::erase_if(world.state<Circle>().friends,
                  [&](const Friend& entry) { return entry.id == request.number("teamId"); });
    return friendList(world, request);
}

JSONNode play(World& world, const Request& request) {
    std::vector<Friend>& friends = world.state<Circle>().friends;
    // This iterator is used again after the match, so nothing called in between may add or remove
    // friends.
    const auto host = std::ranges::find(friends, request.number("teamId"), &Friend::id);
    if (host == friends.end()) throw Refusal{"NOT_EXIST_TEAM"};
    // Afterwards the whole entry is replaced: only the latest score is kept, and the champion's
    // time goes back to 0 whoever won.
    const PlayedMatch played = playMatch(world, {.kind = Pairing::Kind::Friend, .opponentId = host->id}, request);
    *host = {host->id, 0, world.now(), played.runsFor, played.runsAgainst};
    return withTeam(world, object({{"gameResult", played.gameResult}}));
}

/// The first strangers whose club's name holds the keyword.
JSONNode strangersJson(World& world, const std::string& keyword) {
    JSONNode clubs = JSONNode::array();
    // Ids are tried in ascending order until ten clubs are found, so a lower id takes precedence
    // when there are more matches.
    for (int id = kFirstUser; id < kFirstUser + kUserCount && clubs.size() < kSuggestions; ++id) {
        // Both sides are lowered, so the search ignores case.
        const bool matches = pennant::contains(pennant::toLower(world.clubById(id).name), pennant::toLower(keyword));
        if (matches && world.state<Circle>().isStranger(id)) clubs.push(userJson(world, id));
    }
    return clubs;
}

JSONNode search(World& world, const Request& request) {
    const std::string keyword = request.text("keyword");
    // The length is counted in bytes, not in letters.
    if (keyword.size() < kShortestKeyword) throw Refusal{"FRIEND_KEYWORD_LENGTH"};
    return withCounts(world, object({{"teams", strangersJson(world, keyword)}}));
}

JSONNode sendRequest(World& world, const Request& request) {
    Circle& circle = world.state<Circle>();
    const int id = world.clubById(request.number("teamId")).id;
    // The order decides the answer: someone who was asked and is now a friend is reported as a
    // friend.
    if (circle.isFriend(id)) throw Refusal{"ALREADY_FRIEND"};
    if (circle.hasAsked(id)) throw Refusal{"DUPLICATE_FRIEND_REQUEST"};
    circle.sent.push_back(id);
    return object({{"otherTeamId", id}});
}

JSONNode requestList(World& world, const Request&) {
    const auto requestJson = [&](int id) {
        // No date is kept with a request, so one is derived from the id: 3 to 6 days ago, and the
        // same for an id on every call. An id with remainder 2 shows 5 days.
        return object({{"team", userJson(world, id)}, {"date", dayText(world.now() - (3 + id % 4) * kDay)}});
    };
    return withCounts(
        world, object({{"reqType", "@recv"}, {"requests", arrayOf(world.state<Circle>().received, requestJson)}}));
}

JSONNode denyRequest(World& world, const Request& request) {
    std::erase(world.state<Circle>().received, request.number("teamId"));
    return requestList(world, request);
}

JSONNode acceptRequest(World& world, const Request& request) {
    Circle& circle = world.state<Circle>();
    const int id = request.number("teamId");
    // Erasing and checking in one step means that only a user who really asked can become a
    // friend, and that accepting twice is refused.
    if (std::erase(circle.received, id) == 0) throw Refusal{"NOT_EXIST_TEAM"};
    // The other fields stay 0, which marks the friend as not yet played.
    circle.friends.push_back({id});
    return requestList(world, request);
}

JSONNode inviteRewards(World& world, const Request&) {
    const auto stepJson = [](const InviteStep& step) {
        return object({{"friendCnt", step.friends},
                       {"name", step.name},
                       {"imgPath", fmt::format("server/shop/{}.png", step.picture)}});
    };
    return withCounts(world, object({{"socialReward", arrayOf(kInviteSteps, stepJson)},
                                     {"socialRewardCnt", world.state<Circle>().invited.size()}}));
}

JSONNode invite(World& world, const Request& request) {
    std::vector<std::string>& invited = world.state<Circle>().invited;
    for (const std::string& person : pennant::split(request.text("inviteFbIds"), ',')) {
        // Names already invited are passed over, whether from an earlier call or earlier in the
        // same list, so they cannot count twice towards a reward.
        if (std::ranges::count(invited, person) > 0) continue;
        invited.push_back(person);
        for (const InviteStep& step : kInviteSteps) {
            // The count is compared after each single name, so it meets every step exactly once. A
            // list that takes it from 4 to 11 grants both the reward for 5 and the one for 10.
            if (step.friends == std::ssize(invited)) grant(world, step.reward);
        }
    }
    return object();
}

}  // namespace

void addFriendRoutes(Routes& routes) {
    routes.get("/friends", friendList);
    routes.post("/friends/remove/{teamId}", removeFriend);
    routes.post("/friends/play/{teamId}", play);
    routes.get("/friends/recommends", [](World& world, const Request&) {
        return withCounts(world, object({{"recommenTeams", strangersJson(world, "")}}));
    });
    routes.post("/friends/search", search);
    routes.post("/friends/requests/send/{teamId}", sendRequest);
    routes.get("/friends/requests/@recv", requestList);
    routes.post("/friends/requests/accept/{teamId}", acceptRequest);
    routes.post("/friends/requests/deny/{teamId}", denyRequest);
    routes.get("/friends/social/rewards", inviteRewards);
    routes.post("/friends/social/invites", invite);
    routes.contribute("mainInfo", [](World& world, JSONNode& lobby) {
        const Circle& circle = world.state<Circle>();
        lobby.set("friendNum", circle.friends.size());
        lobby.set("friendBadgeNum", circle.received.size());
    });
}

}  // namespace practice
