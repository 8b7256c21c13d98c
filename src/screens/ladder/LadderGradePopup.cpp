/*
 * Compares the club's present tier with the one remembered in the top bar and plays the matching
 * animation, text and sound. The main scene opens it while its own root is hidden, and closing it
 * runs the callback that shows that scene.
 */
#include "screens/ladder/LadderGradePopup.h"

#include "platform/QorUserDefault.h"
#include "screens/ladder/LadderRules.h"
#include "services/SettingKeys.h"
#include "services/Sounds.h"
#include "services/Texts.h"
#include "shell/Grobal.h"
#include "shell/TopScene.h"
#include "stage/DefaultTimeline.h"
#include "widget/LadderGradeInfo.h"

namespace pennant {

namespace {

constexpr TextId kPromoted{200};
constexpr TextId kRelegated{201};
constexpr TextId kNewSeason{202};
constexpr SoundId kTierUp{143};
constexpr SoundId kTierDown{144};

}  // namespace

LadderGradePopup::LadderGradePopup(std::string displayName, int subGrade)
    : Popup("server/ccbi/popup/LadderGradePopup.ccbi", kNoDim),
      displayName_(std::move(displayName)),
      subGrade_(subGrade) {}

void LadderGradePopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiPrevLadderTierNode", previousTier_);
    bind.member("pCcbiCurrentLadderTierSwitch", currentTier_);
    bind.member("pCcbiAccountLabel", message_);
    bind.button("onClickedOkBtn", &LadderGradePopup::closePopup);
    // The root's timeline triggers this, so onOpened has to set badge_ before it plays the root.
    bind.timeline("ccbStartTeirAniCallback", [this] { badge_.play("play"); });
    bind.ignoreTimeline("ccbEndTeirAniCallback");
}

void LadderGradePopup::onOpened() {
    using LadderGradeInfo::setLadderTierNewNode;
    const LadderMemory& previous = topBar().ladder;
    const bool isNewSeason = QorUserDefault::getBoolForKey(SettingKeys::kNewLadderSeason);
    // A new season counts as a rise whatever the old tier was. Otherwise an equal tier would read
    // as a relegation, so the caller opens the popup only for a changed tier or a new season.
    const bool isUp = isNewSeason || tierOf(displayName_, subGrade_).isAbove(tierOf(previous.grade, previous.subGrade));
    // Cleared once read, so that the next visit does not announce the season again.
    if (isNewSeason) QorUserDefault::setBoolForKey(SettingKeys::kNewLadderSeason, false);

    if (!isUp) setLadderTierNewNode(previousTier_.at(0), previous.grade, previous.subGrade).play(kDefaultTimeline);
    badge_ = setLadderTierNewNode(currentTier_, displayName_, subGrade_).play(kDefaultTimeline);
    message_.setText(text(isNewSeason ? kNewSeason : isUp ? kPromoted : kRelegated));
    playSound(isUp ? kTierUp : kTierDown);
    root().play(isUp ? "up" : "down");
}

void LadderGradePopup::onClosed() {
    g_Grobal::sharedGrobal()->call(NamedCallback::ChangeLadderGrade);
}

}  // namespace pennant
