/*
 * Builds each model from a JSON answer and compares its fields, mostly where the answer is empty,
 * contradictory or of the wrong type. The models read everything in their constructors and derive
 * texts, rates and conditions there, so a test needs no more than a literal and the finished
 * object. Shared conventions run through the cases: an empty object means that the part is absent,
 * and null or the text "null" reads as an empty string. The club tables at the end are checked by
 * plain calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "base/Json.h"
#include "model/ClubTable.h"
#include "model/GameResult.h"
#include "model/League.h"
#include "model/LivePlayer.h"
#include "model/LiveTeamController.h"
#include "model/MyFranchiseList.h"
#include "model/MyTeam.h"
#include "model/Reward.h"
#include "model/Skill.h"
#include "model/TeamPlayer.h"
#include "tests/support/JsonLiteral.h"

namespace pennant {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::Pair;

// Each figure that a club's player has twice goes by two names, so that no read depends on the static type.
// clang-format off
template <class Model>
constexpr bool hasAPlainFigure = requires(const Model& player) { player.playerId; } ||
                                 requires(const Model& player) { player.overall; } ||
                                 requires(const Model& player) { player.potentialOverall; } ||
                                 requires(const Model& player) { player.growthTime; } ||
                                 requires(const Model& player) { player.abilities; };
// clang-format on
static_assert(!hasAPlainFigure<Player> && hasAPlainFigure<TeamPlayer>);

TEST(TeamPlayerTest, KeepsTheClubsFiguresApartFromTheCatalogues) {
    // The club's own figures stand at the top level and those of the catalogue under player.
    // Figures found in both places differ here, so that a mix-up shows.
    const TeamPlayer player(
        json(R"({"playerId":9,"overall":1200,"fldBat":61,"maxExpFldPit":40,"skill1":{},"skill2":{"skillCode":"S"},
        "player":{"playerId":1,"personId":5,"overall":1000,"fldBat":50,"poCon":70,"name":null,"pitcher":false,"advConL":3,"advMovR":4}})"));
    // Even when asked through the catalogue part, the id is the club's 9; the catalogue's 1 is
    // kept in catalogueId.
    EXPECT_EQ(player.catalogue().getPlayerId(), 9);
    EXPECT_EQ(player.catalogueId, 1);
    EXPECT_EQ(player.catalogueOverall, 1000);
    // A missing potential reads as 1, not 0.
    EXPECT_EQ(player.potentialOverall, 1);
    EXPECT_EQ(player.abilities[Ability::FldBat], 61);
    EXPECT_EQ(player.catalogueAbilities[Ability::FldBat], 50);
    EXPECT_EQ(player.potentials[Ability::Con], 70);
    EXPECT_EQ(player.maxExp[Ability::FldPit], 40);
    EXPECT_EQ(player.advCon.left, 3);
    // The answer does hold advMovR, but the player is no pitcher, so the value is not taken over.
    EXPECT_EQ(player.advMov.right, 0);
    EXPECT_EQ(player.name, "");
    EXPECT_FALSE(player.skill1);
    EXPECT_EQ(player.skill2->id, Skill::kUnlisted);

    // Made from the catalogue part alone, a player has the catalogue's id and overall, while the
    // club's figures stay at their defaults.
    const TeamPlayer unowned(player.catalogue());
    EXPECT_EQ(unowned.playerId, 1);
    EXPECT_EQ(unowned.overall, 0);
    EXPECT_EQ(unowned.personId, 0);
    EXPECT_EQ(unowned.catalogueOverall, 1000);
}

TEST(TeamPlayerTest, TheGravestConditionWins) {
    // From the mildest to the gravest, each row adding a condition that has to win over the one
    // before. Tiredness counts from 71 on. The same spState means REST for a starter and nothing
    // for a reliever, which is why the second row is TIRED.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"tiredness":70})", ""},
        {R"({"tiredness":71,"spState":1,"player":{"playerPos":"RP"}})", "TIRED"},
        {R"({"tiredness":71,"injuryType":"LIGHT"})", "INJURY"},
        {R"({"injuryType":"HEAVY","spState":1,"player":{"playerPos":"SP"}})", "REST"},
        {R"({"playSeason":1,"spState":1,"player":{"playerPos":"SP"}})", "CONTRACT_FAILED"},
    };
    for (const auto& [text, condition] : cases) EXPECT_EQ(TeamPlayer(json(text)).condition, condition) << text;
}

TEST(TeamPlayerTest, TheCurrentSeasonJoinsTheGrowthHistory) {
    // The history already has an entry for season 2, which is also the current season by
    // totalPlaySeason.
    JSONNode answer =
        json(R"({"fchiseBuff":10,"nativeOverall":990,"potentialOverall":1300,"growthTime":4,"goldenTime":3,
        "totalPlaySeason":2,"growState":"GOLDEN",
        "growHistories":[{"seasonNo":1,"overall":900,"growState":"GROW"},{"seasonNo":2,"overall":950,"growState":"GROW"}]})");
    const TeamPlayer player(answer);
    // Season 1 gains the franchise buff, 900 + 10 = 910. Season 2 takes the current figures
    // instead of its stored ones: the native overall of 990, with no buff added, and the current
    // state.
    EXPECT_THAT(player.growHistories,
                ElementsAre(FieldsAre(1, 910, GrowthKind::Grow), FieldsAre(2, 990, GrowthKind::Golden)));
    // Golden years begin after 4 seasons of growth, in season 5, and the decline after 3 more, in
    // 4 + 3 + 1 = 8. Both points are drawn at the potential overall.
    EXPECT_THAT(player.goldenStart, FieldsAre(5, 1300, GrowthKind::Golden));
    EXPECT_THAT(player.declineStart, FieldsAre(8, 1300, GrowthKind::Decline));
    // Season 3 has no entry yet, so the current season is added as a third.
    EXPECT_EQ(TeamPlayer(answer.set("totalPlaySeason", 3)).growHistories.size(), 3u);
    // set changes the answer itself, so season 3 still holds here. With a state that is not known,
    // the current season is left out and the two stored ones remain.
    EXPECT_EQ(TeamPlayer(answer.set("growState", "OTHER")).growHistories.size(), 2u);
}

TEST(MyTeamTest, ReadsGaugesAndLeavesEmptyPartsOut) {
    const MyTeam team(json(R"({"ticket":2,"maxTicketCnt":5,"ticketRefillPeriod":600,"ticketRefillTime":1800000000000,
        "realTeam":{},"lvInfo":{},"nextLvInfo":{"lv":4,"bonusDraftPeriod":7}})"));
    // The refill time is in the order of 10^12 and needs 64 bits.
    EXPECT_THAT(team.ticketRefillable, FieldsAre(2, 5, 600, 1'800'000'000'000, 0));
    EXPECT_EQ(team.baseMaxTicketCnt, 5);
    EXPECT_FALSE(team.realTeam || team.lvInfo);
    // The four bonuses have a fixed order, with the draft period second, and those not given read
    // as 0.
    EXPECT_THAT(team.nextLvInfo->bonuses(), ElementsAre(0, 7, 0, 0));
    // The entry without a player id is dropped, since the counts are keyed by it.
    EXPECT_THAT(MyFranchiseList(json(R"({"fchisePlayers":[{"playerId":3,"starCnt":2},{"starCnt":1}]})")).starCounts,
                ElementsAre(Pair(3, 2)));
}

TEST(RewardTest, NamesTheFirstCurrencyAndSkipsEmptyEntries) {
    const Reward reward(json(R"({"ap":0,"bp":300,"cash":10,"skillBundle":{},"itemDetails":null,
        "playerGetBundle":{"playerGets":[{"player":{"playerType":"G"}},{"player":{}},{}]},
        "rewardItemBundle":{"rewardItems":[{"amount":5},{"itemAttr":{"imgPath":"null"},"amount":2,"dropItem":true}]},
        "livePlayerGetBundle":{"imgPath":"pack.png","playerGets":[
            {"kdxPlayer":{"playerPos":"B2","person":{"firstName":"null","lastName":"Voss"}}}]}})"));
    // ap comes first but is 0, so the first currency with an amount is bp; the cash after it does
    // not matter.
    EXPECT_EQ(reward.rewardType, "BP");
    EXPECT_EQ(reward.rewardAmount, 300);
    EXPECT_FALSE(reward.skillBundle);
    // Of the three entries, one has an empty player and one has none, and both are skipped.
    EXPECT_EQ(reward.playerGetBundle->players.size(), 1u);
    EXPECT_EQ(reward.playerGetBundle->countOf("G"), 1);
    // The item without attributes is dropped. The other stays with empty texts, its imgPath of
    // "null" being read as no path.
    EXPECT_THAT(reward.rewardItemBundle->items, ElementsAre(FieldsAre("", "", "", "", "", "", 2, true)));
    EXPECT_EQ(reward.livePackImgPath, "pack.png");
    const KDXPlayer& real = *reward.livePlayerGetBundle->playerGets.at(0).kdxPlayer;
    // The first name of "null" adds neither text nor space, the position B2 is turned round to 2B,
    // and the missing spYN becomes N.
    EXPECT_EQ(real.fullName + " " + real.playerPos + " " + real.spYN, "Voss 2B N");
    // Experience is not a currency, so it gives the reward no type.
    EXPECT_EQ(Reward(json(R"({"exp":50})")).rewardType, "");
}

TEST(LeagueTeamTest, WritesTheWinningPercentageAsStandingsDo) {
    // Three decimals, rounded, without the zero before the point: 2 of 3 is .667. A perfect record
    // keeps its 1, and a club without games gets .000 with nothing divided by zero.
    const std::pair<const char*, const char*> cases[] = {{R"({"winCnt":0,"loseCnt":5})", ".000"},
                                                         {R"({"winCnt":0,"loseCnt":0})", ".000"},
                                                         {R"({"winCnt":1,"loseCnt":2})", ".333"},
                                                         {R"({"winCnt":2,"loseCnt":1})", ".667"},
                                                         {R"({"winCnt":3,"loseCnt":0})", "1.000"},
                                                         {R"({"winCnt":81,"loseCnt":81})", ".500"},
                                                         {"{}", ".000"}};
    for (const auto& [row, percentage] : cases) EXPECT_EQ(LeagueTeam(json(row)).winningPercentage, percentage) << row;

    // Standings that are not a list give an empty table.
    for (const char* standings : {"7", R"("text")"}) {
        const LeagueTeamList list(json(standings));
        EXPECT_TRUE(list.teams.empty() && list.rankByTeamId.empty());
    }
    const LeagueTeamList list(json(R"([{"teamId":4,"rank":2,"winCnt":1},{"teamId":4,"rank":5}])"));
    // When a team is listed twice, the later row decides its rank.
    EXPECT_THAT(list.rankByTeamId, ElementsAre(Pair(4, 5)));
    // The losses are missing and count as 0, which makes 1 win of 1 game.
    EXPECT_EQ(list.teams.at(0).winningPercentage, "1.000");
}

TEST(PlayerRecordsTest, DerivesRatesAndTheirTexts) {
    const PlayerRecords line(
        json(R"({"batAvg":0.3336,"batObp":0.4,"batSlg":0.6,"batRisp":-1,"pitIp":20,"pitEr":3,"pitK":7})"));
    // pitIp counts outs: 20 are 6 innings and 2 outs, written 6.2. The earned run average is 3 *
    // 27 / 20 = 4.05. On-base and slugging add up to 0.4 + 0.6 = 1.000, and a negative average
    // stands for no record and reads .000.
    EXPECT_THAT(
        (std::array{line.batAvgStr, line.batOpsStr, line.batRispStr, line.pitIpStr, line.pitEraStr, line.pitHr9Str}),
        ElementsAre(".334", "1.000", ".000", "6.2", "4.05", "0.0"));
    // Strikeouts per nine innings, or 27 outs: 7 * 27 / 18 = 10.5.
    EXPECT_EQ(PlayerRecords(json(R"({"pitIp":18,"pitK":7})")).pitK9Str, "10.5");
    // Runs without an out have no finite average and show the cap of 99.99; with neither runs nor
    // outs it is 0.00.
    EXPECT_EQ(PlayerRecords(json(R"({"pitEr":2})")).pitEraStr, "99.99");
    EXPECT_EQ(PlayerRecords(json("{}")).pitEraStr, "0.00");
}

TEST(GameResultTest, GivesEachSideItsOwnRecords) {
    const GameResult result(json(R"({"homeScore":3,"awayPoint":1500,"rewardForHome":{"ap":1},"rewardForAway":{"ap":2},
        "scoreBoard":{"awayInnings":[{"run":1},{"run":-1}]},"homePitcherIds":[4],
        "homePlayers":[{"playerId":4,"playerCategory":"PITCHER","pitcherPos":"SP","playerPos":"P","skillCode1":"null"},
                       {"playerId":5,"pos":"SS"},{"playerId":6,"pos":"null"}],
        "skills":[{"skillCode":"B","title":"old"},{"skillCode":"A"},{"skillCode":"B","title":"new"}],
        "playerLvUps":[{"fldPitUp":true}],
        "awayBoxScoreStats":{"bfs":[{"batPlayerId":1,"pitPlayerId":2,"cnt":9}],"teamRisp":{"infos":[{"cnt":1}]}}})"));
    EXPECT_EQ(result.side(TeamType::Home).score, 3);
    // A point that the answer leaves out is marked as such, so that it cannot be taken for a score
    // of 0.
    EXPECT_EQ(result.home.point, GameSide::kNoPoint);
    EXPECT_EQ(result.away.point, 1500);
    // The inning with -1 runs keeps its place in the list.
    EXPECT_EQ(result.away.innings.size(), 2u);
    // With a reward for either side in the answer, the away one is kept.
    EXPECT_EQ(result.reward->ap, 2);
    // For a pitcher the position comes from pitcherPos and not from the plain P; the skill code of
    // "null" adds nothing to the text.
    EXPECT_EQ(result.home.player(4).playerPos + result.home.player(4).skillCode1, "SP");
    // Without playerPos the position is read from pos, where "null" again means none.
    EXPECT_EQ(result.home.player(5).playerPos + result.home.player(6).playerPos, "SS");
    // Asking for a player without records gives an empty line and not a failure.
    EXPECT_EQ(result.away.gameStatsOf(99).batAvgStr, ".000");
    // The later B replaces the earlier one, so two skills are left and index 2 is past the end.
    EXPECT_EQ(result.getSkillListPtr(1)->title, "new");
    EXPECT_EQ(result.getSkillListPtr(2), nullptr);
    EXPECT_TRUE(result.playerLvUps.at(0).abilityUps[Ability::FldPit]);
    // The cost is not in the answer and defaults to 1.
    EXPECT_EQ(result.playerLvUps.at(0).cost, 1);
    // For each batter faced, the pitcher's id and the count are kept.
    EXPECT_THAT(result.away.boxScore.bfs, ElementsAre(FieldsAre(2, 9)));
    EXPECT_TRUE(result.away.boxScore.teamRisp && !result.home.boxScore.teamRisp);
}

TEST(ModelsTest, AnyValueOfAnyTypeReadsAsDefaults) {
    for (const char* text : {"null", "7", R"("text")", "[1,null,[]]", R"({"x":{}})"}) {
        JSONNode answer = json(text);
        // Puts the wrong value under the keys where the models expect objects and lists, so that
        // the nested readers meet it as well as the outermost ones.
        for (const char* key : {"player", "skill1", "growHistories", "realTeam", "playerGetBundle", "rewardItemBundle",
                                "scoreBoard", "homePlayers", "rewardForHome", "homeBoxScoreStats"}) {
            answer.set(key, json(text));
        }
        for (const JSONNode& value : {json(text), answer}) {
            // Joins one text of each model, so that a single comparison shows them all empty.
            EXPECT_EQ(TeamPlayer(value).fullName + MyTeam(value).teamName + Reward(value).content +
                          GameResult(value).home.team.teamName,
                      "");
        }
    }
}

TEST(ClubTableTest, NumbersTheClubsAndPairsThemWithTheirFormerCodes) {
    using namespace TeamController;
    ASSERT_EQ(allClubs().size(), 30u);
    // A set, so that its size proves the 34 codes distinct.
    std::set<std::string> tradeCodes;
    for (int index = 1; index <= 34; ++index) tradeCodes.insert(getTradeTeamCodeToStr(index));
    EXPECT_EQ(tradeCodes.size(), 34u);
    EXPECT_FALSE(tradeCodes.contains(""));
    // The index counts from 1 to 34; the numbers on either side give an empty code.
    EXPECT_EQ(getTradeTeamCodeToStr(0) + getTradeTeamCodeToStr(35), "");

    // A club's id with the trade index of its former code. Ids count from 1, hence the id - 1 for
    // the list.
    for (const auto& [id, tradeIndex] : {std::pair(13, 16), {15, 33}, {30, 34}}) {
        const std::string current = allClubs()[id - 1].code;
        const std::string former = getTradeTeamCodeToStr(tradeIndex);
        EXPECT_EQ(getTeamCodeToInt(current), id);
        EXPECT_EQ(getTeamCodeToInt(former), -1);
        // The match has a direction: a current code accepts its former one, but not the other way
        // round. A former code has no club number of its own either.
        EXPECT_TRUE(checkTeamSpirit(current, former));
        EXPECT_FALSE(checkTeamSpirit(former, current));
    }
    EXPECT_FALSE(checkTeamSpirit("", getTradeTeamCodeToStr(17)));
    // The logo is named by the second code in lower case, followed by 2 when both codes agree and
    // 1 when they differ.
    EXPECT_EQ(cardLogoName("AB", "AB") + cardLogoName("AP", "AB"), "ab2ab1");
}

TEST(LiveTeamControllerTest, FindsAClubsImagesAndColour) {
    using namespace LiveTeamController;
    EXPECT_EQ(getTeamLogoFrameImgPath("AB", LiveCardType::Small),
              "server/common/images_v2/live_card_prame_s_b_l/live_card_AB.png");
    EXPECT_EQ(getCardBg("AB", LiveCardType::Big), "server/common/images_v2/live_card_bg/M/card_bg_AB.png");
    // A value outside the enumeration gives an empty path.
    EXPECT_EQ(getTeamLogoImgPath("AB", static_cast<TeamLogoType>(5)), "");
    EXPECT_EQ(getTeamColor("AB"), (Color{167, 25, 48}));
    // Codes are matched by exact case, and one that is not found gives black.
    EXPECT_EQ(getTeamColor("ab"), (Color{0, 0, 0}));
}

}  // namespace
}  // namespace pennant
