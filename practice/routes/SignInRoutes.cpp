#include "practice/world/Answers.h"

namespace practice {
namespace {

JSONNode leagueClubsJson(const World& world) {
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
    return world.complete("startup", object({{"voskRewardCash", 30}, {"tutorialSkillCode", "CONTACT_HITTER_1"}}));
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
    if (!world.hasClub()) world.createClub(request.text("teamCode"));
    return signIn(world, request);
}

}  // namespace

void addSignInRoutes(Routes& routes) {
    routes.contribute("noClub",
                      [](World& world, JSONNode& params) { params.set("realTeams", leagueClubsJson(world)); });
    routes.get("/startup", startUp);
    routes.post("/auth", signIn);
    routes.post("/auth/@guest", signIn);
    routes.post("/teams/@new", createClub);
    routes.get("/teams/@me", [](World& world, const Request&) {
        return withTeam(world, object({{"mainInfo", world.complete("mainInfo")}}));
    });
}

}  // namespace practice
