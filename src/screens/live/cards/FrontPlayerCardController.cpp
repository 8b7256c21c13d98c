#include "screens/live/cards/FrontPlayerCardController.h"

#include <fmt/format.h>

#include "screens/live/cards/LivePlayerCardController.h"
#include "screens/live/model/CardGrade.h"
#include "services/CCBFileController.h"
#include "services/Texts.h"
#include "shell/LiveSceneManager.h"
#include "widget/TeamController.h"

namespace pennant::FrontPlayerCardController {
namespace {

enum PlayerCardTag {
    kArt = 0,
    kCost = 1,
    kPosition = 2,
    kFirstName = 3,
    kLastName = 4,
    kName = 5,
    kMonth = 23,
    kPlayerType = 24,
    kPositionPlate = 25,
    kAwardPlate = 26,
    kNoPointsMark = 30,
};

/// Children of `kArt`.
enum ArtTag {
    kGradeHolder = 0,
    kPhoto = 2,
    kNameFrame = 3,
    kLogo = 6,
    kLogoFrame = 7,
    kCostFrame = 8,
    kFrameTint = 20,
    kLogoTint = 21,
    kLeague = 22,
};

enum LeagueBadgeTag { kBadgeGround, kBadgeText };
enum class SpecialType { Batter = 1, Pitcher = 2, Rookie = 3 };

constexpr int kMonthNames = 23;
constexpr const char* kCardFolder = "server/ccbi/Live/common_01";

struct SpecialColors {
    Color frame;
    Color label;
    Color logo;
};

SpecialColors colorsOf(bool isAllStar, int month) {
    constexpr SpecialColors kUsual{{145, 107, 49}, {121, 93, 56}, {133, 100, 53}};
    constexpr SpecialColors kJuneToSeptember[] = {{{133, 100, 53}, {121, 93, 56}, {121, 93, 56}},
                                                  {{83, 107, 125}, {60, 87, 108}, {60, 87, 108}},
                                                  {{153, 79, 79}, {127, 62, 62}, {127, 62, 62}},
                                                  {{98, 87, 136}, {87, 79, 113}, {87, 79, 113}}};
    if (isAllStar) return month == 6 ? kUsual : SpecialColors{kWhite, kWhite, kWhite};
    return month >= 6 && month <= 9 ? kJuneToSeptember[month - 6] : kUsual;
}

const char* materialOf(const std::string& grade) {
    return grade == "P" ? "platinum" : grade == "G" ? "gold" : grade == "S" ? "silver" : "bronze";
}

/// The smaller fronts have room for only some of the labels.
void setLabels(View front, const KDXPlayer& player) {
    front.label(kCost).setNumber(player.cost);
    front.label(kPosition).setText(player.playerPos);
    front.find(kFirstName).setText(player.firstName);
    front.find(kLastName).setText(player.personLastName);
    front.find(kName).setText(player.name);
}

void setTeamFrames(View art, const std::string& teamCode, LiveCardType type) {
    if (teamCode.empty()) return;
    replaceImage(art.child(kCostFrame), LiveTeamController::getCostFrameImgPath(teamCode, type));
    replaceImage(art.child(kNameFrame), LiveTeamController::getNameFrameImgPath(teamCode, type));
    replaceImage(art.child(kLogoFrame), LiveTeamController::getTeamLogoFrameImgPath(teamCode, type));
}

void dressSpecial(View front, const std::string& grade, const KDXPlayer& player, LiveCardType type) {
    constexpr Color kUnderWhiteInk{30, 52, 84};
    const GradeClass gradeClass = gradeClassOf(grade);
    const bool isAllStar = gradeClass == GradeClass::AllStar;
    const int month = getMonthByGrade(grade);
    const SpecialColors colors = colorsOf(isAllStar, month);
    const View art = front.child(kArt);

    for (const PlayerCardTag tag : {kCost, kPosition, kFirstName, kLastName, kName, kMonth})
        front.find(tag).setColor(colors.label);
    art.child(kFrameTint).setColor(colors.frame);
    const Color paper = colors.label == kWhite ? kUnderWhiteInk : kWhite;
    for (const ArtTag tag : {kNameFrame, kCostFrame}) art.child(tag).setColor(paper);
    for (const PlayerCardTag tag : {kPositionPlate, kAwardPlate}) front.find(tag).setColor(paper);
    if (!isAllStar) front.label(kMonth).setText(findText(liveText(kMonthNames, month - 1)));
    if (type == LiveCardType::Small) return;

    if (isAllStar) {
        front.child(kPlayerType).setColor(colors.label);
    } else {
        const SpecialType role = player.playerPos == "P" ? SpecialType::Pitcher : SpecialType::Batter;
        const SpecialType award = gradeClass == GradeClass::Rookie ? SpecialType::Rookie : role;
        front.child(kPlayerType).select(award).child(0).setColor(colors.label);
    }
    art.child(kLogoTint).setColor(colors.logo);
    const std::string league = isAllStar ? "AL" : LivePlayerCardController::getLeagueCodeByTeamCode(player.teamCode);
    const View badge = art.child(kLeague).select(league);
    badge.child(kBadgeGround).setColor(colors.logo);
    badge.label(kBadgeText).setColor(paper);
}

View gradeBackGroundOf(View front) {
    return front.find(kArt, kGradeHolder, 0);
}

}  // namespace

std::string layoutPath(std::string_view prefix, LiveCardType type, std::string_view suffix) {
    const int size = type == LiveCardType::Big ? 2 : type == LiveCardType::Middle ? 3 : 1;
    return fmt::format("{}/{}_{}{}.ccbi", kCardFolder, prefix, size, suffix);
}

std::string getFrontCCBIPath(const std::string& grade, LiveCardType type) {
    const GradeClass gradeClass = gradeClassOf(grade);
    if (gradeClass == GradeClass::Unknown) return {};
    const char* prefix = gradeClass == GradeClass::Normal    ? "Live_pc"
                         : gradeClass == GradeClass::AllStar ? "card_allstar/Live_pc_A"
                                                             : "card_special/Live_pc_S";
    return layoutPath(prefix, type, "_1");
}

std::string getGradeBackGroundPath(const std::string& grade, LiveCardType type) {
    const GradeClass gradeClass = gradeClassOf(grade);
    if (gradeClass != GradeClass::Normal && gradeClass != GradeClass::Unknown) {
        return fmt::format("{}/card/Live_pc_{}.ccbi", kCardFolder,
                           gradeClass == GradeClass::AllStar ? "allstar" : "special");
    }
    const std::string_view material = materialOf(grade);
    // Dozens of cards slide about when players are changed on the roster screen, so theirs shimmer quietly.
    const bool isQuiet = type == LiveCardType::Middle && material != "bronze" &&
                         LiveSceneManager::GetInstance()->getCurrentSceneIndex() == LiveSceneIndex::Roster;
    return fmt::format("{}/card/Live_pc_{}_{}{}.ccbi", kCardFolder, type == LiveCardType::Small ? 1 : 2, material,
                       isQuiet ? "_2" : "");
}

void setFrontPlayerCard(View front, const LivePlayerSet& set, LiveCardType type) {
    if (!set.livePlayer || !set.kdxPlayer) return;
    const KDXPlayer& player = *set.kdxPlayer;
    const std::string& grade = set.livePlayer->playerType;
    const View art = front.child(kArt);

    setLabels(front, player);
    art.child(kPhoto).setImage(fmt::format("packaging/common/image/person/card_shadow_{}.png",
                                           player.playerPos == "P" ? "pitcher" : "batter"));
    LivePlayerCardController::setPlayerImage(art.child(kPhoto), set.livePlayer->imgPath);
    TeamController::setTeamCodeSprite(art.child(kLogo), player.teamCode,
                                      type == LiveCardType::Small ? TeamLogoType::XXS : TeamLogoType::M);
    setGradeBackGround(front, grade, type, player.teamCode);
    // By the layout, not the grade: the starter draft shows whatever it is offered on a normal front.
    if (art.find(kFrameTint)) {
        dressSpecial(front, grade, player, type);
    } else {
        setTeamFrames(art, player.teamCode, type);
    }
}

void setGradeBackGround(View front, const std::string& grade, LiveCardType type, const std::string& teamCode) {
    constexpr int kClubBackdrop = 0;
    const View holder = front.find(kArt, kGradeHolder).removeAllChildren();
    if (!holder) return;
    const View background = holder.add(
        CCBFileController::GetInstance()->loadPath(getGradeBackGroundPath(grade, type), nullptr, holder.size()));
    background.setTag(0);
    if (!teamCode.empty()) replaceImage(background.child(kClubBackdrop), LiveTeamController::getCardBg(teamCode, type));
}

void setNoEarnedLp(View front, bool on) {
    front.find(kNoPointsMark).setVisible(on);
}

void runAnim(View front, std::string_view timeline) {
    if (front.hasTimeline(timeline)) front.play(timeline);
}

void animGradeBackGround(View front, LiveCardType type) {
    gradeBackGroundOf(front).play(type == LiveCardType::Middle ? "replay_2" : "replay");
}

}  // namespace pennant::FrontPlayerCardController
