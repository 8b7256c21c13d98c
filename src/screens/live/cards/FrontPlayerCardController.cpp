/*
 * Chooses layouts for the front of a Live card from its grade and size, and fills a loaded front
 * with labels, photo, logo, background and colours. Filling starts in `setFrontPlayerCard`, which
 * ends in one of two ways: a front that has a tint node is coloured by grade and month, and one
 * without it gets the frame images of the team. Nothing is remembered between calls; apart from
 * the arguments, only the current scene matters, and only for the choice of a background. The tags
 * from the layout tables tie this code to the card layouts, so the two have to change together.
 */
#include "screens/live/cards/FrontPlayerCardController.h"

#include <fmt/format.h>

#include "layouts/live/card_faces.h"
#include "screens/live/cards/LivePlayerCardController.h"
#include "screens/live/model/CardGrade.h"
#include "services/CCBFileController.h"
#include "services/Texts.h"
#include "shell/LiveSceneManager.h"
#include "widget/TeamController.h"

namespace pennant::FrontPlayerCardController {
namespace {

namespace Face = layouts::CardFront;
/// What special fronts add to theirs, which all number alike; the big award front has every one.
namespace Award = layouts::Live_pc_S_2_1;
namespace Backdrop = layouts::GradeBackground;
/// The labels of a special front that take its ink.
constexpr int kInkedLabels[] = {Face::kCost,     Face::kPosition, Face::kFirstName,
                                Face::kLastName, Face::kName,     Award::kMonth};

// The values are handed to `select` on the player type node, so they have to agree with the
// layout.
enum class SpecialType { Batter = 1, Pitcher = 2, Rookie = 3 };

constexpr int kMonthNames = 23;
constexpr const char* kCardFolder = "server/ccbi/Live/common_01";

struct SpecialColors {
    Color frame;
    Color label;
    Color logo;
};

// The table begins with June, so September, month 9, takes row 9 - 6 = 3, and a month outside 6 to
// 9 gets the usual colours. An All-Star card is all white except in month 6. `dressSpecial` also
// reads a white label as the sign that the paper under it must be dark.
SpecialColors colorsOf(bool isAllStar, int month) {
    constexpr SpecialColors kUsual{{145, 107, 49}, {121, 93, 56}, {133, 100, 53}};
    constexpr SpecialColors kJuneToSeptember[] = {{{133, 100, 53}, {121, 93, 56}, {121, 93, 56}},
                                                  {{83, 107, 125}, {60, 87, 108}, {60, 87, 108}},
                                                  {{153, 79, 79}, {127, 62, 62}, {127, 62, 62}},
                                                  {{98, 87, 136}, {87, 79, 113}, {87, 79, 113}}};
    if (isAllStar) return month == 6 ? kUsual : SpecialColors{kWhite, kWhite, kWhite};
    return month >= 6 && month <= 9 ? kJuneToSeptember[month - 6] : kUsual;
}

// Whatever is not "P", "G" or "S" counts as bronze, an empty or unknown grade included.
const char* materialOf(const std::string& grade) {
    return grade == "P" ? "platinum" : grade == "G" ? "gold" : grade == "S" ? "silver" : "bronze";
}

/// The smaller fronts have room for only some of the labels.
void setLabels(View front, const KDXPlayer& player) {
    front.label(Face::kCost).setNumber(player.cost);
    front.label(Face::kPosition).setText(player.playerPos);
    front.find(Face::kFirstName).setText(player.firstName);
    front.find(Face::kLastName).setText(player.personLastName);
    front.find(Face::kName).setText(player.name);
}

// Without a team code the frames keep the images of the layout.
void setTeamFrames(View art, const std::string& teamCode, LiveCardType type) {
    if (teamCode.empty()) return;
    replaceImage(art.child(Face::kCostFrame), LiveTeamController::getCostFrameImgPath(teamCode, type));
    replaceImage(art.child(Face::kNameFrame), LiveTeamController::getNameFrameImgPath(teamCode, type));
    replaceImage(art.child(Face::kLogoFrame), LiveTeamController::getTeamLogoFrameImgPath(teamCode, type));
}

// Colours the parts common to all sizes first; the player type, logo tint and league badge follow
// only on middle and big fronts. `paper` is the contrast to the ink: white under coloured labels,
// dark blue under white ones.
void dressSpecial(View front, const std::string& grade, const KDXPlayer& player, LiveCardType type) {
    constexpr Color kUnderWhiteInk{30, 52, 84};
    const GradeClass gradeClass = gradeClassOf(grade);
    const bool isAllStar = gradeClass == GradeClass::AllStar;
    const int month = getMonthByGrade(grade);
    const SpecialColors colors = colorsOf(isAllStar, month);
    const View art = front.child(Face::kArt);

    for (const int tag : kInkedLabels) front.find(tag).setColor(colors.label);
    art.child(Face::kFrameTint).setColor(colors.frame);
    const Color paper = colors.label == kWhite ? kUnderWhiteInk : kWhite;
    for (const Face::Tags tag : {Face::kNameFrame, Face::kCostFrame}) art.child(tag).setColor(paper);
    front.find(Face::kPositionPlate).setColor(paper);
    front.find(Award::kAwardPlate).setColor(paper);
    // Months count from 1 and the texts from 0, so month 4 takes text 3. An All-Star front gets no
    // month.
    if (!isAllStar) front.label(Award::kMonth).setText(findText(liveText(kMonthNames, month - 1)));
    if (type == LiveCardType::Small) return;

    if (isAllStar) {
        front.child(Award::kPlayerType).setColor(colors.label);
    } else {
        // A rookie grade outranks the position: a pitcher with one selects `Rookie`, not
        // `Pitcher`. In the All-Star branch nothing is selected, and the node itself takes the
        // ink.
        const SpecialType role = player.playerPos == "P" ? SpecialType::Pitcher : SpecialType::Batter;
        const SpecialType award = gradeClass == GradeClass::Rookie ? SpecialType::Rookie : role;
        front.child(Award::kPlayerType).select(award).child(0).setColor(colors.label);
    }
    art.child(Face::kLogoTint).setColor(colors.logo);
    const std::string league = isAllStar ? "AL" : LivePlayerCardController::getLeagueCodeByTeamCode(player.teamCode);
    const View badge = art.child(Face::kLeague).select(league);
    badge.child(Face::kBadgeGround).setColor(colors.logo);
    badge.label(Face::kBadgeText).setColor(paper);
}

// The 0 is the tag that `setGradeBackGround` gives to the background it loads, so there is nothing
// to find here until that has run.
View gradeBackGroundOf(View front) {
    return front.find(Face::kArt, Face::kGradeHolder, 0);
}

}  // namespace

// The numbers do not follow the order of size: small is 1, big is 2 and middle is 3. "Live_pc"
// with a middle card and "_1" gives "server/ccbi/Live/common_01/Live_pc_3_1.ccbi".
std::string layoutPath(std::string_view prefix, LiveCardType type, std::string_view suffix) {
    const int size = type == LiveCardType::Big ? 2 : type == LiveCardType::Middle ? 3 : 1;
    return fmt::format("{}/{}_{}{}.ccbi", kCardFolder, prefix, size, suffix);
}

// Each known class other than normal and All-Star, rookies among them, shares the "card_special"
// layouts. `setPlayerCard` takes the empty path as a sign to leave the front alone.
std::string getFrontCCBIPath(const std::string& grade, LiveCardType type) {
    const GradeClass gradeClass = gradeClassOf(grade);
    if (gradeClass == GradeClass::Unknown) return {};
    const char* prefix = gradeClass == GradeClass::Normal    ? "Live_pc"
                         : gradeClass == GradeClass::AllStar ? "card_allstar/Live_pc_A"
                                                             : "card_special/Live_pc_S";
    return layoutPath(prefix, type, "_1");
}

// All-Star and special backgrounds have one layout for all sizes. For the rest, big and middle
// share number 2: a gold middle card uses "Live_pc_2_gold_2.ccbi" on the roster screen and
// "Live_pc_2_gold.ccbi" elsewhere.
std::string getGradeBackGroundPath(const std::string& grade, LiveCardType type) {
    const GradeClass gradeClass = gradeClassOf(grade);
    if (gradeClass != GradeClass::Normal && gradeClass != GradeClass::Unknown) {
        return fmt::format("{}/card/Live_pc_{}.ccbi", kCardFolder,
                           gradeClass == GradeClass::AllStar ? "allstar" : "special");
    }
    // As a `string_view` this is compared with "bronze" by its text; two bare pointers would be
    // compared by address.
    const std::string_view material = materialOf(grade);
    // Dozens of cards slide about when players are changed on the roster screen, so theirs shimmer quietly.
    const bool isQuiet = type == LiveCardType::Middle && material != "bronze" &&
                         LiveSceneManager::GetInstance()->getCurrentSceneIndex() == LiveSceneIndex::Roster;
    return fmt::format("{}/card/Live_pc_{}_{}{}.ccbi", kCardFolder, type == LiveCardType::Small ? 1 : 2, material,
                       isQuiet ? "_2" : "");
}

// Both halves of the set are needed; if either is missing, the front stays untouched.
void setFrontPlayerCard(View front, const LivePlayerSet& set, LiveCardType type) {
    if (!set.livePlayer || !set.kdxPlayer) return;
    const KDXPlayer& player = *set.kdxPlayer;
    const std::string& grade = set.livePlayer->playerType;
    const View art = front.child(Face::kArt);

    setLabels(front, player);
    // The silhouette goes in first because `setPlayerImage` leaves the sprite alone when there is
    // no photo. A front filled a second time would otherwise keep the face of the player before.
    art.child(Face::kPhoto)
        .setImage(fmt::format("packaging/common/image/person/card_shadow_{}.png",
                              player.playerPos == "P" ? "pitcher" : "batter"));
    LivePlayerCardController::setPlayerImage(art.child(Face::kPhoto), set.livePlayer->imgPath);
    TeamController::setTeamCodeSprite(art.child(Face::kLogo), player.teamCode,
                                      type == LiveCardType::Small ? TeamLogoType::XXS : TeamLogoType::M);
    setGradeBackGround(front, grade, type, player.teamCode);
    // By the layout, not the grade: the starter draft shows whatever it is offered on a normal front.
    if (art.find(Face::kFrameTint)) {
        dressSpecial(front, grade, player, type);
    } else {
        setTeamFrames(art, player.teamCode, type);
    }
}

// The old background is removed before the new one is added, so the holder has one at a time and
// this can be called again with another grade. A front without a holder is left as it is, and
// without a team code the club backdrop keeps its image.
void setGradeBackGround(View front, const std::string& grade, LiveCardType type, const std::string& teamCode) {
    const View holder = front.find(Face::kArt, Face::kGradeHolder).removeAllChildren();
    if (!holder) return;
    const View background = holder.add(
        CCBFileController::GetInstance()->loadPath(getGradeBackGroundPath(grade, type), nullptr, holder.size()));
    background.setTag(0);
    if (!teamCode.empty())
        replaceImage(background.child(Backdrop::kClubBackdrop), LiveTeamController::getCardBg(teamCode, type));
}

void setNoEarnedLp(View front, bool on) {
    front.find(Face::kNoPointsMark).setVisible(on);
}

void runAnim(View front, std::string_view timeline) {
    if (front.hasTimeline(timeline)) front.play(timeline);
}

// A middle card can share its background layout with a big one, yet it plays a timeline of its
// own.
void animGradeBackGround(View front, LiveCardType type) {
    gradeBackGroundOf(front).play(type == LiveCardType::Middle ? "replay_2" : "replay");
}

}  // namespace pennant::FrontPlayerCardController
