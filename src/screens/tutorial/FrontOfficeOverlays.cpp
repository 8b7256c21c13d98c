/*
 * Describes the tutorial pages for scouting, trades, the off-season and achievements as a table,
 * with small functions for the pages that need more than a standard action. A page's prepare
 * function fits it to the screen beneath, and its press function acts on that screen or moves the
 * tutorial on. The functions find their screen or popup anew on each call and hold no state of
 * their own.
 */
#include "screens/rewards/AchievementPopup.h"
#include "screens/scout/draft/DraftScene.h"
#include "screens/tutorial/TutorialPopup.h"
#include "services/QorUtils.h"

namespace pennant {

using namespace TutorialController;

namespace {

/// The draft slot in which the server offers the newcomer's first signing.
constexpr int kFirstSigningSlot = 3;

// The page shows its own copy of the refresh button, so the price is taken from the draft beneath;
// without a draft the label keeps its layout text.
void showRefreshPrice(TutorialPopup& popup) {
    if (const auto* draft = popup.target<DraftScene>())
        popup.root().member("pCcbiNormalRefreshApLabel").setText(QorUtils::MakeComma(draft->refreshPrice()));
}

void refreshDraft(TutorialPopup& popup) {
    if (auto* draft = popup.target<DraftScene>()) draft->requestDraftApRefresh();
}

// Signs the same slot whose button the page lights: the table uses this constant as the control's
// tag, so the two cannot drift apart.
void signPlayer(TutorialPopup& popup) {
    if (auto* draft = popup.target<DraftScene>()) draft->signSlot(kFirstSigningSlot);
}

// The page needs exactly one lit node. With none or several it closes and asks for the achievement
// tutorial's next step, counted from the first.
void showAchievement(TutorialPopup& popup) {
    if (litCount() != 1) {
        popup.closePopup();
        return checkTutorialNextStep(kTutorialAchievement, kFirstStep);
    }
    // Waits a frame and looks the node up again instead of keeping a pointer to it.
    popup.atNextFrame([] { lit(0).play("clear"); });
}

// The tutorial closes before the reward is claimed, yet the lit node is read afterwards, so
// closing must leave the list of lit nodes alone. If the achievement list is no longer open,
// nothing is claimed.
void claimAchievement(TutorialPopup& popup) {
    popup.closePopup();
    if (auto* list = Popup::findOpen<AchievementPopup>()) list->onClickedRewardBtn(lit(0).node());
}

// The achievement list goes first, then this tutorial is marked and closed, and only then is the
// lobby's tutorial checked.
void finishAchievements(TutorialPopup& popup) {
    Popup::closeFirst<AchievementPopup>();
    markAndClose(popup);
    checkTutorial(kTutorialLobby);
}

}  // namespace

std::span<const Overlay> frontOfficeOverlays() {
    // Built on the first call and kept for the whole run, so the returned span stays valid. A
    // page's place in its list is its number and picks its words in the layout: inserting one
    // shifts all that follow.
    static const Overlay overlays[] = {
        {kTutorialScout,
         "scout",
         {
             {.button = "onClickedDraft", .control = {"onClickedDraft"}, .press = markAndMove<SceneIndex::Draft>},
             {.control = {"ccbiDraftSlotsNode"}, .press = advance},
             {.button = "onClickedRefresh",
              .control = {"pCcbiBtnApRefresh"},
              .prepare = showRefreshPrice,
              .press = refreshDraft},
             {.button = "onClickedDraftPlayer",
              .control = {"onClickedDraftPlayer", kFirstSigningSlot},
              .topic = {"ccbiDraftSlotsNode"},
              .press = signPlayer},
             {.button = "onClickedLink",
              .control = {"pCcbiBtnLink"},
              .topic = {"pCcbiPlayerCardNode"},
              .aside = {"pCcbiTitleLabel"},
              .handBeside = true,
              .press = markAndOpenRoster},
         }},
        {kTutorialTrade,
         "trade",
         {
             {.button = "onClickedTrade", .control = {"pCcbiTradeBtn"}, .press = markAndMove<SceneIndex::Trade>},
             {.control = {"pCcbiOrderButtons"}, .press = advance},
             {.control = {"pCcbiRegisteredGrid"}, .press = markAndClose},
             {.control = {"pCcbiBtnLeague"}, .press = markAndClose},
             {.control = {"pCcbiBtnGrade"}, .press = markAndClose},
             {.press = markAndClose},
             {.control = {"pCcbiNegoStatusSwitch"}, .press = markAndClose},
         }},
        {kTutorialOffSeason,
         "offseason",
         {
             // The off-season's pages have no pointing hand: their buttons draw the eye themselves.
             {.hasHand = false, .press = markAndClose},
             {.control = {"ccbiSupportSwitch"}, .hasHand = false, .press = markAndClose},
             {.control = {"ccbiMyManagerNode"}, .hasHand = false, .press = markAndClose},
         }},
        {kTutorialAchievement,
         "achievement",
         {
             {.button = "onClickedAchievement", .lights = {0}, .prepare = showAchievement, .press = claimAchievement},
             {.press = finishAchievements},
         }},
    };
    return overlays;
}

}  // namespace pennant
