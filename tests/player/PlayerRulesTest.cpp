/*
 * Pins the plain rules about a player by comparing results with fixed figures: advanced abilities,
 * display texts, the removal of franchise gains and the mounting of skills. ratedPlayer builds one
 * fully rated player, and both the ability test and the franchise test start from it, so a number
 * changed there moves expected values in both. The other tests carry their own inputs and answers.
 */
#include <gtest/gtest.h>

#include "player/PlayerController.h"
#include "player/SkillComponent.h"

namespace pennant {
namespace {

using namespace PlayerController;

TeamPlayer ratedPlayer(const std::string& position) {
    TeamPlayer player;
    player.teamSpirit = 2;
    player.fchiseBuff = 1;
    player.playerPos = position;
    // With the buff, every ability stands 3 above the catalogue.
    for (const Ability ability : kAllAbilities) {
        // The 3 is made up of 4 from training, 1 from the bonus and 1 from the buff, less 3 of
        // decline.
        player.training[ability] = 4;
        player.franchiseBonus[ability] = 1;
        player.decline[ability] = 3;
    }
    // Right and left differ in each pair below, so mixing up the sides changes the input.
    const auto rate = [](Split& split, int right, int left) { split.right = right, split.left = left; };
    rate(player.batHit, 252, 201);
    rate(player.batSlg, 120, 103);
    rate(player.batHr, 40, 20);
    rate(player.batBb, 90, 70);
    rate(player.batK, 150, 200);
    rate(player.pitHit, 260, 298);
    rate(player.pitBb, 80, 100);
    rate(player.pitHr, 30, 50);
    rate(player.pitSlg, 140, 180);
    rate(player.pitK, 220, 170);
    player.batSba = 200;
    player.batSb = 700;
    player.batBr = 600;
    player.advFldArmIf = 61;
    player.advFldArmOf = 62;
    player.advFldHoldRunner = 63;
    return player;
}

// Kinds 10, 11 and 20 expect 61, 62 and 63, the advFld values just as they were set, without the 2
// of team spirit.
TEST(AdvancedAbilities, FollowTheRatesAndAddTeamSpiritButNotToTheArm) {
    const int expected[] = {85, 76, 80, 67, 63, 55, 81, 71, 61, 64, 61, 62, 94, 84, 99, 92, 110, 99, 100, 89, 63};
    const TeamPlayer starter = ratedPlayer("SP");
    for (int kind = 0; const int value : expected) {
        EXPECT_EQ(getAdvancedAblility(starter, AdvancedAblility{kind}), value) << "kind " << kind;
        ++kind;
    }
    // The same rates give another figure once the position changes: 94 for CP, 65 for C.
    EXPECT_EQ(getAdvancedAblility(ratedPlayer("CP"), AdvancedAblility::OslgR), 94);
    EXPECT_EQ(getAdvancedAblility(ratedPlayer("C"), AdvancedAblility::OslgR), 65);
    // The list covers kinds 0 to 20. Kind 21 lies past its end and yields the bare team spirit of
    // 2.
    EXPECT_EQ(getAdvancedAblility(starter, AdvancedAblility{21}), 2);
}

TEST(PlayerTexts, BandsYearsAndBases) {
    // The values sit at the limits of the bands: 49 and 50 differ, 50 and 69 agree, 69 and 70
    // differ, and so do 109 and 110.
    const std::pair<int, Color> bands[] = {{49, {180, 180, 180}}, {50, {230, 230, 230}}, {69, {230, 230, 230}},
                                           {70, {157, 204, 221}}, {90, {53, 197, 251}},  {109, {53, 197, 251}},
                                           {110, {224, 106, 255}}};
    for (const auto& [value, color] : bands) EXPECT_EQ(getStatColor(value), color) << value;
    EXPECT_EQ(getSubYear(2015), "`15");
    EXPECT_EQ(getSubYear(0), "");
    EXPECT_EQ(getSubYear(7), "");
    // A small b is accepted and the answer is in capitals, while B4 comes back untouched.
    EXPECT_EQ(MakeB123to123B("b2"), "2B");
    EXPECT_EQ(MakeB123to123B("B4"), "B4");

    Player player;
    player.name = "N. Body";
    // The short name stands in as long as no full name is set.
    EXPECT_EQ(fullNameOf(player), "N. Body");
    player.fullName = "Noah Body";
    EXPECT_EQ(fullNameOf(player), "Noah Body");
}

TEST(FranchiseBonus, ComesOffACopy) {
    TeamPlayer player = ratedPlayer("C");
    player.playerCategory = "FIELDER";
    player.overall = 90;
    player.abilities[Ability::Pow] = 80;
    player.franchiseBonus[Ability::Pow] = 8;

    const TeamPlayer plain = removeFranchisePlusStat(player);
    // 13 is the 8 for Pow plus 1 for each of five other abilities. The division drops the
    // remainder, so 13 / 6 is 2 and the overall falls to 87.
    EXPECT_EQ(plain.overall, 90 - 1 - 13 / 6);
    EXPECT_EQ(plain.abilities[Ability::Pow], 80 - 1 - 8);
}

// ALL opens a skill to the positions of its own category and not to the other one. IF knows first
// base as B1, not as 1B, and DH does not count as OF.
TEST(SkillMounting, GoesByCategoryAndPosition) {
    const struct {
        const char *skillCategory, *skillPosition, *category, *position;
        bool allowed;
    } cases[] = {
        {"P", "ALL", "PITCHER", "RP", true}, {"P", "ALL", "FIELDER", "C", false}, {"P", "SP", "PITCHER", "SP", true},
        {"P", "SP", "PITCHER", "CP", false}, {"F", "IF", "FIELDER", "B1", true},  {"F", "IF", "FIELDER", "1B", false},
        {"F", "OF", "FIELDER", "CF", true},  {"F", "OF", "FIELDER", "DH", false}, {"", "ALL", "", "C", false}};
    for (const auto& [skillCategory, skillPosition, category, position, allowed] : cases) {
        Skill skill;
        skill.skillPlayerCat = skillCategory;
        skill.skillPlayerPos = skillPosition;
        EXPECT_EQ(SkillComponent::checkPossibleMountSkill(skill, category, position), allowed)
            << skillPosition << " on " << position;
    }
}

}  // namespace
}  // namespace pennant
