#include <algorithm>

#include "practice/world/Answers.h"
#include "practice/world/Reward.h"

namespace practice {
namespace {

constexpr int kTopLevel = 5;
/// The goal of each level, in first goals.
constexpr int kGoalSteps[kTopLevel] = {1, 3, 5, 10, 20};

struct Achievement {
    int id;
    const char* category;
    const char* title;
    const char* description;
    const char* deed;
    int firstGoal;
    /// What an established club did before the scenario began, and the level that it is at.
    int pastCount;
    int pastLevel;
};

constexpr Achievement kAchievements[] = {
    {1, "leagueTitles", "Champions", "Win the championship.", "season.won", 1, 1, 1},
    {2, "leagueTitles", "The long haul", "Play a season to its end.", "season.completed", 1, 4, 3},
    {3, "leagueTitles", "Opening day", "Start a new season.", "season.started", 1, 5, 4},
    {4, "leagueTitles", "Pennant race", "Win league games.", "league.won", 10, 86, 4},
    {11, "personalRecords", "Going, going, gone", "Hit home runs.", "match.homeRuns", 10, 112, 4},
    {12, "personalRecords", "Sit down", "Strike batters out.", "match.strikeouts", 100, 870, 4},
    {13, "personalRecords", "Green light", "Steal bases.", "match.steals", 10, 41, 3},
    {14, "personalRecords", "Late bloomer", "See your players grow.", "player.grew", 5, 18, 3},
    {21, "teamRecords", "Hit parade", "Collect hits.", "match.hits", 100, 1340, 5},
    {22, "teamRecords", "Crooked numbers", "Score runs.", "match.runs", 50, 655, 5},
    {23, "teamRecords", "Eye for talent", "Sign players in the draft.", "draft.signed", 1, 20, 6},
    {24, "teamRecords", "Wheeler-dealer", "Complete trades.", "trade.signed", 1, 2, 2},
    {25, "teamRecords", "One of our own", "Register franchise players.", "franchise.registered", 1, 0, 1},
    {31, "games", "Play ball!", "Play matches of any kind.", "match.played", 5, 160, 5},
    {32, "games", "Winning habit", "Win matches of any kind.", "match.won", 3, 34, 4},
    {33, "games", "Up the ladder", "Win ladder matches.", "ladder.won", 3, 12, 3},
    {34, "games", "Good neighbours", "Play matches against friends.", "friend.played", 2, 4, 2},
    {35, "games", "An extra edge", "Take boosts into matches.", "boost.used", 3, 7, 2}};

struct Achievements {
    static constexpr auto kName = "achievements";
    /// By id; above the top level once all are claimed.
    std::map<int, int> levels;
    std::map<int, int64_t> claimedAt;
    PRACTICE_SAVED(levels, claimedAt)

    void start(World& world) {
        for (const Achievement& entry : kAchievements) {
            levels[entry.id] = world.scenario.isEstablished() ? entry.pastLevel : 1;
            claimedAt[entry.id] = world.now() - 20 * kDay;
        }
    }
};

/// Where the user stands in one achievement.
struct Standing {
    Standing(World& world, const Achievement& entry)
        : isCompleted(world.state<Achievements>().levels[entry.id] > kTopLevel),
          level(std::clamp(world.state<Achievements>().levels[entry.id], 1, kTopLevel)),
          count(world.tallyOf(entry.deed) + (world.scenario.isEstablished() ? entry.pastCount : 0)),
          goal(entry.firstGoal * kGoalSteps[level - 1]) {}

    bool isClaimable() const { return !isCompleted && count >= goal; }
    Reward reward() const { return {.ap = 500 * level, .exp = 20 * level}; }

    bool isCompleted;
    int level;
    int count;
    int goal;
};

JSONNode achievementsJson(World& world) {
    JSONNode json = object();
    for (const Achievement& entry : kAchievements) {
        const Standing standing(world, entry);
        const char* category = standing.isCompleted ? "completes" : entry.category;
        const std::string date =
            standing.isCompleted ? formatTime(world.state<Achievements>().claimedAt[entry.id], "%Y.%m.%d") : "";
        json.set(category, json[category].push(object({{"achvId", entry.id},
                                                       {"title", entry.title},
                                                       {"descr", entry.description},
                                                       {"lv", standing.level},
                                                       {"currCnt", standing.count},
                                                       {"goalCnt", standing.goal},
                                                       {"ap", standing.reward().ap},
                                                       {"exp", standing.reward().exp},
                                                       {"rewardDateStr", date}})));
    }
    return withTeam(world, json);
}

JSONNode claim(World& world, const Request& request) {
    const Achievement* entry = std::ranges::find(kAchievements, request.number("achvId"), &Achievement::id);
    if (entry == std::end(kAchievements)) throw Refusal{"NOT_EXIST_ACHIEVEMENT"};
    const Standing standing(world, *entry);
    if (standing.isCompleted) throw Refusal{"ACHIEVEMENT_MAX_LV"};
    if (standing.level != request.number("lv")) throw Refusal{"ACHIEVEMENT_LV"};
    if (!standing.isClaimable()) throw Refusal{"ACHIEVEMENT_CURR_CNT"};
    grant(world, standing.reward());
    Achievements& state = world.state<Achievements>();
    ++state.levels[entry->id];
    state.claimedAt[entry->id] = world.now();
    return achievementsJson(world);
}

void addBadge(World& world, JSONNode& summary) {
    const auto isClaimable = [&](const Achievement& entry) { return Standing(world, entry).isClaimable(); };
    summary.set("achvBadgeNum", std::ranges::count_if(kAchievements, isClaimable));
}

}  // namespace

void addAchievementRoutes(Routes& routes) {
    routes.get("/achievement", [](World& world, const Request&) { return achievementsJson(world); });
    routes.post("/achievement/reward", claim);
    routes.contribute("mainInfo", addBadge);
}

}  // namespace practice
