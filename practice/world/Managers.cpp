/*
 * Derives managers from their ids and keeps the contract and records of the user's own. A
 * manager's name, grade and styles are not saved but rebuilt from his id whenever they are needed.
 * The user's `TeamManager` lives in the world's state and changes as matches and seasons go by,
 * while other clubs' managers are drawn anew on each request. The JSON functions join both parts
 * into one answer.
 */
#include "practice/world/Managers.h"

#include <fmt/format.h>

#include <algorithm>

namespace practice {
namespace {

constexpr int kFirstHireId = 101;
constexpr int kHireCount = 30;
constexpr int kTopGrade = 5;
/// Portraits that the asset build draws.
constexpr int kPortraits = 16;
constexpr int kPricePerGradeAndSeason = 400;

// Works on its own copy of the choices. `count` must not exceed their number, or `resize` would
// pad the result with empty strings; the callers ask for at most 3 of 6 or 8.
std::vector<std::string> someOf(std::vector<std::string> choices, int count, Random& random) {
    random.shuffle(choices);
    choices.resize(count);
    return choices;
}

// The braces evaluate their values from top to bottom, so each field depends on the draws before
// it. A draw added in the middle changes the fields below it for every club that gets its manager
// here.
TeamManager veteran(Random random) {
    return {.managerId = kFirstHireId + random.below(kHireCount),
            .contractSeasons = 5,
            .renewals = 1,
            .season = 2,
            .totalSeasons = 5,
            .wins = random.between(190, 240),
            .losses = random.between(160, 200),
            .ladderWins = random.between(40, 80),
            .ladderLosses = random.between(30, 60),
            .leagueTitles = random.between(1, 2),
            .championships = random.below(2)};
}

// Rounds down, so 2 wins and 1 loss give 66. A manager without matches has 0.
int percentWon(int wins, int losses) {
    return wins + losses > 0 ? 100 * wins / (wins + losses) : 0;
}

}  // namespace

// For grade 2, three seasons cost 400 * 2 * 4 = 3200, about 1067 each, and seven cost 6400, about
// 914 each.
int ManagerInfo::price(int seasons) const {
    if (!std::ranges::count(kTerms, seasons)) throw Refusal{"INVALID_PARAMS"};
    // The longer the contract, the cheaper each season.
    return kPricePerGradeAndSeason * grade * (seasons + 1);
}

ManagerInfo managerInfo(const World& world, int id) {
    const bool isForHire = id >= kFirstHireId && id < kFirstHireId + kHireCount;
    if (!isForHire && id != kFirstManagerId && id != kInterimManagerId) throw Refusal{"NOT_EXIST_MANAGER"};
    Random random = world.randomFor("manager", id);
    // Grades repeat through the ids: 101 has grade 2, 104 has 5 and 105 has 1. Grade 1 brings one
    // style of each sort, grades 2 and 3 bring two, and grades 4 and 5 three.
    const int grade = isForHire ? 1 + id % kTopGrade : 1;
    const int styles = std::min(grade / 2 + 1, 3);
    return {.id = id,
            .name = world.catalogue.personName(random),
            .grade = grade,
            .coaching = someOf({"BATTING", "PITCHING", "FIELDING", "RUNNING", "MENTAL", "YOUTH"}, styles, random),
            .strategies = someOf(
                {"Swings for the fences", "Plays small ball", "Green light on the bases", "Quick hook for starters",
                 "Trusts his starters", "Works the count", "Shifts the infield", "Loves a pinch hitter"},
                styles, random),
            .portrait = fmt::format("server/common/images_v2/manager/{}.png", 1 + id % kPortraits)};
}

std::vector<int> drawManagerIds(Random& random, int count, int exceptId) {
    std::vector<int> ids;
    for (int id = kFirstHireId; id < kFirstHireId + kHireCount; ++id) {
        if (id != exceptId) ids.push_back(id);
    }
    random.shuffle(ids);
    // Asking for more than there are gives them all, instead of padding the list with zeros.
    ids.resize(std::min<std::size_t>(count, ids.size()));
    return ids;
}

void TeamManager::start(World& world) {
    // Without an established club, the defaults of the fields stand: the first manager on his
    // first contract.
    if (world.scenario.isEstablished()) *this = veteran(world.randomFor("teamManager", kUserClubId));
}

// Starts the count of contract seasons again but keeps the records and the total, unlike
// `appoint`, which resets everything.
void TeamManager::extend(int seasons) {
    contractSeasons = seasons;
    season = 1;
    ++renewals;
}

void TeamManager::recordMatch(bool won, bool inLadder) {
    ++(inLadder ? (won ? ladderWins : ladderLosses) : (won ? wins : losses));
}

void TeamManager::beginNextSeason() {
    // Only a stand-in stays beyond his contract, a season at a time.
    season = std::min(season + 1, contractSeasons);
    ++totalSeasons;
}

TeamManager managerOf(World& world, int teamId) {
    const TeamManager& users = world.state<TeamManager>();
    if (teamId == kUserClubId) return users;
    TeamManager manager = veteran(world.randomFor("teamManager", teamId));
    // A manager leads one club at a time.
    if (manager.managerId == users.managerId)
        manager.managerId = kFirstHireId + (manager.managerId - kFirstHireId + 1) % kHireCount;
    return manager;
}

JSONNode managerJson(const ManagerInfo& manager) {
    JSONNode json = object({{"managerId", manager.id},
                            {"name", manager.name},
                            {"managerGrade", manager.grade},
                            {"payment", manager.price(ManagerInfo::kTerms[0])},
                            {"payment2", manager.price(ManagerInfo::kTerms[1])},
                            {"payment3", manager.price(ManagerInfo::kTerms[2])},
                            {"imgPath1", manager.portrait}});
    // Keys count from 1, and there are as many as the grade brings: a manager of grade 1 has
    // "bonus1" and "buf1" alone.
    for (int number = 1; const std::string& code : manager.coaching) json.set(fmt::format("bonus{}", number++), code);
    for (int number = 1; const std::string& style : manager.strategies) json.set(fmt::format("buf{}", number++), style);
    return json;
}

JSONNode teamManagerJson(World& world, int teamId) {
    const TeamManager manager = managerOf(world, teamId);
    return object({{"teamId", teamId},
                   {"contractServiceTime", manager.contractSeasons},
                   {"contractCnt", manager.renewals},
                   {"playSeason", manager.season},
                   {"totalPlaySeason", manager.totalSeasons},
                   {"winCnt", manager.wins},
                   {"loseCnt", manager.losses},
                   {"winPercent", percentWon(manager.wins, manager.losses)},
                   {"csWin", manager.leagueTitles},
                   {"wsWin", manager.championships},
                   {"ladderWinCnt", manager.ladderWins},
                   {"ladderLoseCnt", manager.ladderLosses},
                   {"ladderWinPercent", percentWon(manager.ladderWins, manager.ladderLosses)},
                   {"manager", managerJson(managerInfo(world, manager.managerId))}});
}

}  // namespace practice
