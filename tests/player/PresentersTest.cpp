/*
 * Checks the code that fills loaded layouts with players, skills and managers. The tests load a
 * real layout through the fixture, hand its View to a presenter and then read the nodes, labels
 * and timelines back. Several dress the same View twice with different data, because what the
 * first pass leaves behind is the very thing under test. Parts are found by child index or tag, so
 * the tests depend on the structure of the layout files as well as on the presenters.
 */
#include "base/Json.h"
#include "player/ManagerController.h"
#include "player/PlayerCardController.h"
#include "player/PlayerController.h"
#include "player/SkillComponent.h"
#include "shell/LayoutOwner.h"
#include "stage/Label.h"
#include "stage/Sprite.h"
#include "tests/support/ContentTest.h"

namespace pennant {
namespace {

using namespace PlayerCardController;

class PresentersTest : public ContentTest {
protected:
    struct Owner : LayoutOwner {};

    // The point (480, 320) is the middle of the 960 by 640 frame that the owner gets below.
    View load(const std::string& path) { return owner->loadInto(owner, path).setPosition({480, 320}); }

    // This initializer runs after the ContentTest constructor and before the body of a test, so
    // load can rely on owner.
    Owner* owner = show(framed<Owner>({0, 0, 960, 640}));
};

// The handles card and stars are taken once and used across all three dressings, so what is read
// later is the same set of nodes, not a fresh layout.
TEST_F(PresentersTest, ACardKeepsNothingOfThePlayerBefore) {
    const View card = load(kSmallCardLayout);
    const View stars = card.child(105);
    TeamPlayer star;
    star.playerType = "P";
    star.teamCode = "HC";
    star.condition = "REST";
    int tapped = 0;
    dressCard(card, star,
              {.clubCode = "HC", .detail = true, .stars = 7, .tag = 12, .onTap = {this, [&](Node* button) {
                                                                                      // The result tells three cases apart: 12 is the tag
                                                                                      // given above, -1 a button that leads back to
                                                                                      // another card, and 0 no call at all.
                                                                                      tapped = cardOf(button) == card
                                                                                                   ? button->tag()
                                                                                                   : -1;
                                                                                  }}});
    tap(card.node());
    EXPECT_EQ(tapped, 12);
    // Seven stars are asked for, but the row stops at five.
    EXPECT_EQ(stars.childCount(), 5);
    EXPECT_TRUE(getConditionNode(card));

    SimplePlayer odd;
    odd.playerType = "../X";
    odd.teamCode = "unknown";
    odd.imgPath = "../package/packaging/ui/disc.png";
    dressCard(card, odd, {.stars = 3});
    // The five stars of the first player have to go, although this call asks for three.
    EXPECT_EQ(stars.childCount(), 0);
    EXPECT_FALSE(getConditionNode(card));
    // The image path climbs out of its folder with "..", and the portrait falls back to
    // person/0.png instead of following it.
    EXPECT_THAT(getPlayerNode(card).child(3, 0).as<Sprite>()->imagePath(), testing::EndsWith("person/0.png"));
    // Every card has its feeling layout, which shows nothing while the feeling is unknown.
    EXPECT_EQ(getPlayerNode(card).child(5).childCount(), 1);

    // Without a width reference the name is set as it is.
    getPlayerNode(card).child(1000).node()->removeFromParent();
    odd.name = "Bartholomew Featherstonehaugh-Smythe";
    dressCard(card, odd);
    EXPECT_EQ(getPlayerNode(card).label(10, 10).text(), odd.name);
}

// A card that its screen brings into sight later gleams only when the screen says so.
TEST_F(PresentersTest, ACardGleamsAtOnceUnlessItsScreenWaits) {
    const View card = load(kSmallCardLayout);
    TeamPlayer player;
    player.playerType = "P";
    // The waiting case has to come first. After a default dressing the gleam could already be the
    // running timeline, and the check for its absence would prove nothing.
    dressCard(card, player, {.animates = false});
    EXPECT_NE(card.runningTimeline(), "p_card_nomal_eff");
    dressCard(card, player);
    EXPECT_EQ(card.runningTimeline(), "p_card_nomal_eff");
}

// One row goes through loss, no change, gain, no change and catalogue in turn, so each call also
// has to undo what the one before it set.
TEST_F(PresentersTest, AbilityRowsShowGainAndExperience) {
    const View row = load("server/ccbi/playerProfile/playerProfile/ProfileStatProgressFielder.ccbi").child(0);
    PlayerController::applyPlayerStatValue(row, 68, 70, 0, true);
    // The text is the new value less the old one, 68 - 70. An equal pair keeps a plus sign and
    // reads (+0).
    EXPECT_EQ(row.label(1, 1, 0).text(), "(-2)");
    PlayerController::applyPlayerStatValue(row, 70, 70, 0, true);
    EXPECT_EQ(row.label(1, 1, 0).text(), "(+0)");
    EXPECT_EQ(row.label(1, 0).node()->opacity(), 225);
    // A gain blinks the row's name and figures, and never hides a part of the row.
    PlayerController::applyPlayerStatValue(row, 72, 70, 1, true);
    for (const View& part : {row.child(0), row.label(1, 0), row.label(1, 1, 0)}) {
        EXPECT_TRUE(part.isVisible());
        // Exactly one action per part means that the blink runs and is not stacked on an earlier
        // one.
        EXPECT_EQ(part.node()->runningActionCount(), 1);
    }
    PlayerController::applyPlayerStatValue(row, 70, 70, 0, true);
    // The blink from the call above may have stopped at any opacity, so a row without a gain must
    // bring back both visibility and the resting value of 225.
    EXPECT_TRUE(row.child(0).isVisible());
    EXPECT_EQ(row.child(0).node()->opacity(), 225);
    // A catalogue row compares nothing, and leaves the rest of the row as it was.
    PlayerController::applyPlayerStatValue(row, 70, 0, 0, false);
    EXPECT_FALSE(row.label(1, 1, 0).isVisible());
    EXPECT_EQ(row.label(1, 0).node()->opacity(), 225);
    PlayerController::applyPlayerDefaultStatsProgress(row, 30, 20, 0, false);
    // With 0 as the fourth argument there is nothing to divide by, and the text is 0%. With 40 it
    // is 30 / 40, hence 75%.
    EXPECT_EQ(row.label(4).text(), "0%");
    PlayerController::applyPlayerDefaultStatsProgress(row, 30, 20, 40, false);
    EXPECT_EQ(row.label(4).text(), "75%");
}

// A skill leaves the grid when its last copy is mounted and returns to its old place when it is
// unmounted.
TEST_F(PresentersTest, SkillsMoveBetweenGridAndSlot) {
    using namespace SkillComponent;
    const View page = load("server/ccbi/gallery/players.ccbi");
    const View grid = page.member("skills"), slot = page.member("slot");
    // The entries carry no ids of their own; the tags read back below are their positions here, 0
    // to 3. Entry 1 has no copies left, and entries 0 and 3 share a grade, which tests how ties
    // are ordered.
    SkillInfo list(JSONNode::parse(R"([{"cnt": 2, "skill": {"grade": 3}}, {"cnt": 0, "skill": {"grade": 5}},
                                       {"cnt": 1, "skill": {"grade": 4}}, {"cnt": 1, "skill": {"grade": 3}}])")
                       .value());
    const auto shownIds = [&] {
        std::vector<int> ids;
        for (int cell = 0; cell < getSkillListCnt(grid); ++cell) ids.push_back(grid.at(cell).tag());
        return ids;
    };
    initApplySkillListNew(*owner, grid, &list, 2);
    // The grid holds eight children although three skills are shown, so the number of children
    // does not tell how many skills there are; getSkillListCnt does.
    EXPECT_EQ(grid.childCount(), 8);
    // Grade 4 comes before the two of grade 3, which keep their list order. Entry 1 is left out
    // for its count of 0 in spite of the highest grade.
    EXPECT_THAT(shownIds(), testing::ElementsAre(2, 0, 3));

    // The index is looked up anew for each call, so the test does not depend on where the list
    // keeps a skill.
    EXPECT_FALSE(mountSkillNew(*owner, grid, slot, list, findSkillVecIndexById(list, 1)));
    EXPECT_TRUE(mountSkillNew(*owner, grid, slot, list, findSkillVecIndexById(list, 2)));
    EXPECT_THAT(shownIds(), testing::ElementsAre(0, 3));
    EXPECT_TRUE(unMountSkillNew(*owner, grid, slot, list, findSkillVecIndexById(list, 2)));
    // The slot was emptied by the line before, so a second unmount is refused and the grid must
    // not gain a copy.
    EXPECT_FALSE(unMountSkillNew(*owner, grid, slot, list, findSkillVecIndexById(list, 2)));
    EXPECT_THAT(shownIds(), testing::ElementsAre(2, 0, 3));
}

TEST_F(PresentersTest, BothFormsOfSlotShowASkillAndWrapItsDescriptionAsTheLanguageDoes) {
    using namespace SkillComponent;
    const View page = load("server/ccbi/gallery/players.ccbi");
    const View switched = page.member("slot"), beside = page.member("preview");
    const Skill latin(
        JSONNode::parse(
            R"({"title": "Eagle Eye", "descr": "Eye +6 with two strikes, and more when the bases are loaded late in a close game."})")
            .value());
    const Skill japanese(
        JSONNode::parse(
            R"({"title": "選球眼", "descr": "ツーストライクから選球眼が6上がり、接戦の終盤に満塁ならさらに上がる Eagle Eye。"})")
            .value());
    const auto lines = [](View label) { return std::ranges::count(label.text(), '\n') + 1; };
    // Measures the lines one by one in the label's own style, since the width of the whole label
    // would not show which line runs over.
    const auto fits = [](View label, float width) {
        std::string line;
        // The extra line break at the end makes the loop measure the last line too.
        for (const char character : label.text() + '\n') {
            if (character != '\n') {
                line += character;
                continue;
            }
            Label probe(line, label.as<Label>()->style());
            // An empty size lifts any fixed box, so width() gives the natural width of the text.
            probe.setSize({});
            if (probe.width() > width) return false;
            line.clear();
        }
        return true;
    };

    visibleSkillInfoNew(switched, &latin);
    EXPECT_TRUE(switched.label(2).isVisible());
    // Kept so that the old case can still be examined after the slot has switched to another one.
    const View holder = switched.child(3).selectedCase().at(0);
    EXPECT_GT(lines(holder.at(0)), 1);
    EXPECT_TRUE(fits(holder.at(0), holder.size().width));
    visibleSkillInfoNew(switched, nullptr);
    EXPECT_FALSE(switched.label(2).isVisible());
    EXPECT_NE(switched.child(3).selectedCase(), holder.parent());
    EXPECT_EQ(holder.at(0).text(), "");

    for (const Skill* skill : {&latin, &japanese}) {
        // The language has to change before the text is set, because the line breaks are chosen
        // while the description is filled in.
        if (skill == &japanese) useLanguage("JA");
        visibleSkillInfoNew(beside, skill);
        const View description = beside.label(1, 1);
        EXPECT_GT(lines(description), 1);
        EXPECT_TRUE(fits(description, 255));
        // English breaks where a space was; Japanese between any two characters, inside a Latin word too.
        std::string joined = description.text();
        // English gets its spaces back. For Japanese a break replaced nothing, so it becomes a
        // marker that the texts do not contain, and the next line erases it.
        std::ranges::replace(joined, '\n', skill == &latin ? ' ' : '\x01');
        std::erase(joined, '\x01');
        EXPECT_EQ(joined, skill->descr);
    }
    // The checks above are EXPECT and do not end the test, so a failed one still lets the language
    // go back to EN.
    useLanguage("EN");
}

// The answer holds a grade of 99, the word null as text and a path with "..", and leaves out the
// other fields.
TEST_F(PresentersTest, AManagerFromABadAnswerStillHasACard) {
    const ManagerCandidate manager(
        JSONNode::parse(
            R"({"managerGrade": 99, "buf2": "null", "bonus3": "NEW", "imgPath1": "../package/packaging/ui/disc.png"})")
            .value());
    EXPECT_EQ(manager.portrait, kDefaultManagerPortrait);
    // The keys count from one and the array from zero, so buf2 lands in buffs[1].
    EXPECT_EQ(manager.buffs[1], "");

    const View page = load("server/ccbi/gallery/players.ccbi");
    ManagerController::applyManagerCardInfo(page.member("manager"), &manager);
    // The second call gets no manager, on a card that is already filled, and has to cope with
    // both.
    ManagerController::applyManagerCardInfo(page.member("manager"), nullptr);
    ManagerController::applyCoachingStyle(page.member("coaching"), *owner, &manager);
    EXPECT_EQ(page.member("coaching").childCount(), 1);
}

}  // namespace
}  // namespace pennant
