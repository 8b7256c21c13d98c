/*
 * Answers the start of a session: start-up facts, sign-in, the founding of a club and the linking
 * of a guest to a platform account. Founding a club ends in the sign-in answer, so a new club gets
 * the same data as a returning one. Linking pays its reward once, guarded by a tally, and in the
 * "two-clubs" scenario it first asks which club to keep.
 */
#include <algorithm>

#include "practice/world/Answers.h"

namespace practice {
namespace {

// Announced at start-up and paid on linking, so both must use this one value.
constexpr int kLinkReward = 30;
constexpr const char* kLinked = "account.linked";

JSONNode leagueClubsJson(const World& world) {
    // Numbers the clubs from 1 in the catalogue's order.
    int listOrder = 0;
    return arrayOf(world.catalogue.clubs, [&](const ClubInfo& club) {
        return object({{"teamCode", club.code},
                       {"leagueCode", club.league},
                       {"divisionCode", club.division},
                       {"name", club.name},
                       {"listOrder", ++listOrder},
                       {"foundedIn", club.founded},
                       {"ballPark", club.park},
                       {"championCnt", club.titles}});
    });
}

JSONNode startUp(World& world, const Request&) {
    return world.complete("startup",
                          object({{"voskRewardCash", kLinkReward}, {"tutorialSkillCode", "CONTACT_HITTER_1"}}));
}

JSONNode signIn(World& world, const Request&) {
    const Club& club = world.club();
    return withTeam(world, object({{"memberToken", "practice"},
                                   {"mainInfo", world.complete("mainInfo")},
                                   {"fchisePlayers", franchiseStarsJson(club)},
                                   {"eventVisible", true},
                                   {"friendVisible", true},
                                   {"constants", object({{"VANTRO_POLICY_URL", "https://example.com/policy"},
                                                         {"PHOTO_URL", world.url + "/storage/photos"},
                                                         {"EXTEND_MAX_ENERGY", club.energy.extension},
                                                         {"EXTEND_MAX_TICKET", club.tickets.extension}})}}));
}

JSONNode createClub(World& world, const Request& request) {
    // A repeated request leaves the existing club as it is and only signs in.
    if (!world.hasClub()) world.createClub(request.text("teamCode"));
    return signIn(world, request);
}

/// The club that the platform account already has, with "+two-clubs". It has the guest's squad, so that the rest of
/// the world stays true whichever is kept.
Club accountClub(Club club) {
    club.name = "Old Timers";
    // Nine levels up, but not past the limit: a club 4 below it gains only 4.
    club.level = std::min(club.level + 9, Club::kMaxLevel);
    return club;
}

JSONNode candidateJson(const World& world, const Club& club, int64_t lastSignIn) {
    return clubSummaryJson(world, club).set("lastLoginDateStr", formatTime(lastSignIn, "%Y.%m.%d"));
}

JSONNode linkAccount(World& world, const Request& request) {
    // The values are those of "teamNo" in the request, where 1 and 2 match "team1" and "team2" in
    // the refusal below.
    enum TeamNo { kNoChoice, kGuestClub, kAccountClub };
    Club& club = world.club();
    // A second link is answered like the first but pays nothing.
    if (world.tallyOf(kLinked) > 0) return object();

    const int choice = world.scenario.has("two-clubs") ? request.number("teamNo") : kGuestClub;
    // The refusal carries both clubs to choose from and changes nothing, so the request can come
    // again with a choice.
    if (choice == kNoChoice) {
        throw Refusal{"KESH_TRANSITION",
                      object({{"team1", candidateJson(world, club, world.now())},
                              {"team2", candidateJson(world, accountClub(club), world.now() - 40 * kDay)}})};
    }
    // Replaces the whole club. Any number other than 0 and 2 keeps the guest's.
    if (choice == kAccountClub) club = accountClub(club);
    club.cash += kLinkReward;
    world.tally(kLinked);
    return object();
}

}  // namespace

void addSignInRoutes(Routes& routes) {
    routes.contribute("noClub",
                      [](World& world, JSONNode& params) { params.set("realTeams", leagueClubsJson(world)); });
    routes.get("/startup", startUp);
    routes.post("/auth", signIn);
    routes.post("/auth/@guest", signIn);
    routes.post("/auth/transit", linkAccount);
    routes.variant("two-clubs");
    routes.post("/friends/social/login/invite/gift", [](World&, const Request&) { return object(); });
    routes.post("/teams/country/change", [](World& world, const Request& request) {
        world.club().country = request.text("country");
        return withTeam(world);
    });
    routes.post("/teams/@new", createClub);
    routes.get("/teams/@me", [](World& world, const Request&) {
        return withTeam(world, object({{"overall", world.club().overall()}, {"mainInfo", world.complete("mainInfo")}}));
    });
}

}  // namespace practice
