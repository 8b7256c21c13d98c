/*
 * Runs the user's ladder season and makes up the rivals around it. Rivals are not stored: their
 * standing is worked out anew from team id and season number, so boards, ranks and match points
 * agree with one another. A played match moves points, balls and step, and once every match-up on
 * offer is played, new ones are drawn. When a season is over, its successor is built from the old
 * standing.
 */
#include "practice/world/LadderSeason.h"

#include <algorithm>
#include <numeric>

namespace practice {

namespace {

constexpr const char* kGradeCodes[2][kLadderGrades] = {{"GREEN", "BASIC", "PREMIUM", "SUPREME", "LUX", "CHALLENGE"},
                                                       {"BRONZE", "SILVER", "GOLD", "PLATINUM", "DIAMOND", "CHAMPION"}};
constexpr int kFirstRivalId = kFirstOtherUserId + 500;
constexpr int kMatchUpCount = 5;
constexpr int kLogLength = 30;
constexpr int kBasePoints = 1000;
constexpr int kPointsPerStep = 70;
constexpr int kStepsLostBetweenSeasons = 2;

int pointsFor(bool isWon, int ownPoints, int rivalPoints) {
    // A stronger rival brings more for a win and costs less for a loss. At 1500 points against
    // 1600 the edge is 4, so a win gives 20 and a loss takes 8.
    const int edge = std::clamp((rivalPoints - ownPoints) / 25, -6, 6);
    return isWon ? 16 + edge : -12 + edge;
}

LadderMatch inventedMatch(Random& random, int grade, int64_t playedAt) {
    const bool isWon = random.chance(0.6);
    const int fewer = random.below(6);
    // At least one run more, so no invented match is a draw.
    const int more = fewer + random.between(1, 5);
    // Values in braces are evaluated from left to right, which keeps the order of the draws fixed.
    return {rivalId(grade, random.below(kRivalsPerGrade)), isWon ? more : fewer, isWon ? fewer : more,
            isWon ? random.between(10, 22) : -random.between(6, 18), playedAt};
}

void inventHistory(World& world, LadderSeason& season) {
    Random random = world.randomFor("ladder.history");
    for (const auto& [log, count] : {std::pair(&season.attacks, 14), std::pair(&season.defences, 6)}) {
        // Starts from the season's end if that has passed, so no match is dated after it. Going
        // back in time while appending puts the newest first.
        int64_t time = std::min(world.now(), season.endsAt);
        for (int i = 0; i < count; ++i) {
            time -= random.between(40, 900) * kMinute;
            log->push_back(inventedMatch(random, season.own.grade(), time));
            ++(log->back().deltaPoint > 0 ? season.own.wins : season.own.losses);
        }
    }
    const auto firstLoss = std::ranges::find_if(season.attacks, [](const auto& match) { return match.deltaPoint < 0; });
    // The index of the newest loss is the number of wins since: won, won, lost gives 2.
    season.streak = static_cast<int>(firstLoss - season.attacks.begin());
    season.hasUnseenDefence = true;
}

}  // namespace

void LadderSeason::start(World& world) {
    const Scenario& scenario = world.scenario;
    number = 12;
    endsAt = (world.today() + (scenario.has("ladder-over") ? 0 : 5)) * kDay;
    own.point = kBasePoints;
    if (!scenario.isEstablished() || scenario.has("ladder-new")) return;

    isJoined = isProfessional = true;
    // Step 8 is the last tier of its grade, so with full balls one more win leads into the next
    // grade. The step must be set before the history is invented, which takes its rivals from this
    // grade.
    own.step = scenario.has("ladder-over") ? 12 : scenario.has("ladder-up") ? 8 : 7;
    own.point += own.step * kPointsPerStep + 34;
    balls = scenario.has("ladder-up") ? own.maxBall() : scenario.has("ladder-down") ? 0 : 2;
    inventHistory(world, *this);
    drawMatchUps(world);
}

const char* LadderSeason::gradeCode(int grade) const {
    return kGradeCodes[isProfessional][grade];
}

void LadderSeason::drawMatchUps(World& world) {
    // The seed changes only with the season or a played match, so drawing again in between offers
    // the same rivals.
    Random random = world.randomFor("ladder.matchUps", number * 1000 + own.wins + own.losses);
    std::vector<int> places(kRivalsPerGrade);
    std::iota(places.begin(), places.end(), 0);
    random.shuffle(places);
    matchUps.clear();
    for (int i = 0; i < kMatchUpCount; ++i) {
        // The first comes from the grade above and the last from the one below.
        const int grade = std::clamp(own.grade() + (i == 0) - (i == kMatchUpCount - 1), 0, kLadderGrades - 1);
        matchUps.push_back({.rivalId = rivalId(grade, places[i])});
    }
}

int LadderSeason::recordMatch(World& world, int runsFor, int runsAgainst) {
    const bool isWon = runsFor > runsAgainst;
    // Must come before `preparedId` is cleared and before the club's own points change. Equal runs
    // count as a loss.
    const int delta = pointsFor(isWon, own.point, rivalStanding(world, preparedId, number).point);
    const LadderMatch match{std::exchange(preparedId, 0), runsFor, runsAgainst, delta, world.now()};
    std::ranges::replace_if(
        matchUps, [&](const LadderMatch& each) { return each.rivalId == match.rivalId; }, match);
    attacks.insert(attacks.begin(), match);
    if (attacks.size() > kLogLength) attacks.pop_back();

    own.point += delta;
    ++(isWon ? own.wins : own.losses);
    // A change of result starts afresh: a win after three losses gives 1, not -2.
    streak = isWon ? std::max(streak, 0) + 1 : std::min(streak, 0) - 1;
    balls += isWon ? 1 : -1;
    // On step 8 at most 4 balls fit, so a win with 4 leads to step 9 with 1 ball.
    if (balls > own.maxBall() && own.step < LadderStanding::kTopStep) {
        ++own.step;
        balls = 1;
    } else if (balls < 0 && own.step > 0) {
        --own.step;
        // Uses the limit of the step just entered: a fall from step 6 to 5 leaves 2 of 3 balls.
        balls = own.maxBall() - 1;
    }
    // Only matters at the ends of the ladder, where there is no step to move to.
    balls = std::clamp(balls, 0, own.maxBall());
    // The new result is already counted in wins or losses, so the draw gets a new seed.
    if (std::ranges::all_of(matchUps, &LadderMatch::playedAt)) drawMatchUps(world);
    return delta;
}

LadderStanding LadderSeason::nextStanding() const {
    // Turning professional starts from the bottom; otherwise step 7 becomes 5, with 1350 points.
    const int step = isProfessionalNext() != isProfessional ? 0 : std::max(0, own.step - kStepsLostBetweenSeasons);
    return {.step = step, .point = kBasePoints + step * kPointsPerStep};
}

void LadderSeason::beginNext(const World& world) {
    // Counts the seasons missed as well: 30 days after the end gives 30 / 14 + 1 = 3, so the new
    // end lies 12 days ahead. The season must be over. Fields not named below return to their
    // defaults, which empties the logs and leaves the club not joined.
    const int64_t passed = (world.now() - endsAt) / kLadderSeasonLength + 1;
    *this = {.number = number + static_cast<int>(passed),
             .endsAt = endsAt + passed * kLadderSeasonLength,
             .isProfessional = isProfessionalNext(),
             .own = nextStanding()};
}

LadderSeason& ladderOf(World& world) {
    LadderSeason& season = world.state<LadderSeason>();
    // A joined season stays in place after its end, so that its reward can still be settled.
    if (!season.isJoined && season.isOver(world)) season.beginNext(world);
    return season;
}

int rivalId(int grade, int place) {
    return kFirstRivalId + grade * kRivalsPerGrade + place;
}

LadderStanding rivalStanding(const World& world, int teamId, int seasonNumber) {
    constexpr int kRivals = kLadderGrades * kRivalsPerGrade;
    // The second remainder keeps the result from going negative for ids below the first rival: one
    // below gives 95, which is grade 5.
    const int grade = ((teamId - kFirstRivalId) % kRivals + kRivals) % kRivals / kRivalsPerGrade;
    Random random = world.randomFor("ladder.rival", int64_t{teamId} * 1000 + seasonNumber);
    const int step = grade < 4 ? grade * 3 + random.below(3) : grade + 8;
    return {teamId, step, kBasePoints + step * kPointsPerStep + random.below(kPointsPerStep),
            4 + step * 2 + random.below(8), random.between(4, 16)};
}

std::vector<LadderStanding> ladderBoard(const World& world, int seasonNumber, int grade, const LadderStanding* own) {
    std::vector<LadderStanding> board;
    // Goes in first, so the stable sort puts the user ahead of rivals with equal points.
    if (own && own->grade() == grade) board.push_back(*own);
    for (int place = 0; place < kRivalsPerGrade; ++place) {
        board.push_back(rivalStanding(world, rivalId(grade, place), seasonNumber));
    }
    std::ranges::stable_sort(board, std::greater(), &LadderStanding::point);
    return board;
}

int ladderRank(const World& world, int seasonNumber, const LadderStanding& club, const LadderStanding* own) {
    const std::vector<LadderStanding> board = ladderBoard(world, seasonNumber, club.grade(), own);
    const auto place = std::ranges::find(board, club.teamId, &LadderStanding::teamId) - board.begin();
    // A club in second place of grade 3, with the user a grade higher, has 2 * 16 + 1 = 33 clubs
    // above its grade and ranks 35th.
    const int above = (kLadderGrades - 1 - club.grade()) * kRivalsPerGrade + (own && own->grade() > club.grade());
    return above + static_cast<int>(place) + 1;
}

}  // namespace practice
