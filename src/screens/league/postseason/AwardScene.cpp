/*
 * Presents two awards in turn on the same widgets, with type_ telling which one is on. Opening the
 * scene presents the most valuable players. The first OK switches type_ and sends the banner out,
 * after which presentAward runs again for the pitchers; the second OK moves on with the season.
 * Touches are blocked during the ceremony and released when the start timeline ends.
 */
#include "screens/league/postseason/AwardScene.h"

#include "layouts/league/honours.h"
#include "screens/league/LeagueCards.h"
#include "services/Sounds.h"
#include "shell/Presenters.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"

namespace pennant {
namespace {

constexpr SoundId kCeremony{141};
constexpr int kPlaces = 3;

namespace Place = layouts::AwardScene;
enum WinnerCase { kOwnWinner = 1, kOtherWinner };
constexpr int kClubLabel = 1;

constexpr Color kOwnClubColor = Color::hex(0xFFC60A);
constexpr Color kOtherClubColor = Color::hex(0xFFFFFF);

void applyAwardPlayerStats(View place, const AwardPlayer& winner, AwardType type) {
    // Both branches must have the same number of figures, since they share one array type. They
    // fill consecutive tags from kFirstFigure, in the order given here.
    const auto figures = type == AwardType::MostValuable ? std::array{winner.avgStr, winner.hrStr, winner.rbiStr}
                                                         : std::array{winner.winStr, winner.eraStr, winner.ipStr};
    int tag = Place::kFirstFigure;
    for (const std::string& figure : figures) place.label(tag++).setText(figure);
    place.child(Place::kFigureCaptions).select(type);
}

}  // namespace

void AwardScene::declareBindings(Bindings& bind) {
    bind.member("ccbiAwardPlayersNode", places_);
    bind.member("ccbiTopCCBNode", banner_);
    bind.member("ccbiAwardTypeSwitch", typeSwitch_);
    bind.button("onClickedOkBtn", &AwardScene::onClickedOkBtn);
    // Reads type_ when the timeline fires, so one callback serves both awards.
    bind.timeline("ccbMvpInCallback", [this] { banner_.play(type_ == AwardType::MostValuable ? "mvp_in" : "ka_in"); });
    bind.timeline("ccbMvpOutCallback", [this] { presentAward(); });
    bind.timeline("ccbStartEndCallback", [this] {
        ceremony_.lift();
        root().play("repeat1");
    });
    bindHelp(kSeasonHonoursHelp);
}

void AwardScene::setUp(const JSONNode& answer) {
    award_ = Award(answer["award"]);
}

void AwardScene::presentAward() {
    typeSwitch_.select(type_);
    const Award::Places& placed = award_.of(type_);
    for (int rank = 1; rank <= kPlaces; ++rank) {
        const auto found = placed.find(rank);
        // A rank that nobody holds hides its place: with only ranks 1 and 2 filled, the third
        // disappears.
        const View place = places_.child(rank, 0).setVisible(found != placed.end());
        if (found != placed.end()) applyAwardPlayer(place, found->second);
    }
    // The first award arrives from onOpened with no block set yet, while the OK button has already
    // set one.
    ceremony_.block();
    root().play("play2");
    playSound(kCeremony);
}

void AwardScene::applyAwardPlayer(View place, const AwardPlayer& placed) {
    const bool isWinner = placed.rank == 1;
    const bool isOwnClub = placed.teamName == topBar().team().teamName;
    showClubName(place.child(Place::kClub), placed.teamCode, placed.teamName);
    place.label(Place::kClub, kClubLabel).setColor(isOwnClub ? kOwnClubColor : kOtherClubColor);
    place.child(isWinner ? Place::kWinnerOwnClubMark : Place::kOwnClubMark).setVisible(isOwnClub);
    showHonouredPlayer(place.child(Place::kCard), placed.teamPlayer, placed.teamCode,
                       isWinner ? CardType::Small : CardType::Large, placed.player.fchiseStarCnt);
    // The figures and the winner switch belong to first place alone.
    if (!isWinner) return;
    applyAwardPlayerStats(place, placed, type_);
    place.child(Place::kWinnerSwitch).select(isOwnClub ? kOwnWinner : kOtherWinner);
}

void AwardScene::onClickedOkBtn() {
    if (type_ == AwardType::BestPitcher) return sceneMgr().ServerDataSetAndMoveScene(SceneIndex::LeagueProceed);
    // Has to change before the banner leaves, because presentAward reads it afterwards.
    type_ = AwardType::BestPitcher;
    // With type_ already switched, another touch on OK would leave the scene and skip the
    // pitchers.
    ceremony_.block();
    banner_.play("mvp_out");
}

}  // namespace pennant
