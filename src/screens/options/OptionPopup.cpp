/*
 * Runs the settings popup: sound, vibration and notification switches, the language, the club's
 * name, the account and the help pages. initOptionButtonStatus first removes rows that do not
 * apply to the device or language, then copies the stored settings into the toggles. A click goes
 * the other way, from the toggle to the manager that keeps the setting. Account actions depend on
 * isGuest(): guests are sent to link an account where members get the page. Touches are blocked
 * while the opening animation plays.
 */
#include "screens/options/OptionPopup.h"

#include "api/GameApi.h"
#include "layouts/options/options.h"
#include "platform/Activity.h"
#include "screens/options/InputPopups.h"
#include "screens/options/ToastPopup.h"
#include "screens/startup/KeshController.h"
#include "services/ClientVersion.h"
#include "services/GameContext.h"
#include "services/LanguageController.h"
#include "services/LocalPushManager.h"
#include "services/QorUtils.h"
#include "services/SimpleDate.h"
#include "services/SoundPlayerUtils.h"
#include "services/Texts.h"
#include "services/VibrationPlayerUtils.h"
#include "shell/LiveTutorialController.h"
#include "shell/SceneMgr.h"
#include "widget/ConditionalNodes.h"
#include "widget/QorExtToggleButton.h"

namespace pennant {
namespace {

/// The tags of the switch rows and of their buttons, and each row's toggle.
namespace SwitchRow = layouts::SwitchRow;

/// The close button is touched before the list, and the list before the other buttons.
constexpr int kCloseOffset = -3;
constexpr int kScrollOffset = -2;

constexpr TextId kRemotePushOn = liveText(32, 0);
constexpr TextId kRemotePushOff = liveText(32, 1);
constexpr TextId kNightPushOn = liveText(32, 2);
constexpr TextId kNightPushOff = liveText(32, 3);

bool isGuest() {
    return GameContext::getInstance()->authType == AuthType::Guest;
}

/// Only the Korean edition asks for consent to night notifications, and confirms each consent with its date.
bool isKorean() {
    return LanguageController::getCurrentLanguage() == "KO";
}

// Judged by the model name alone: a name containing iPad or iPod counts as a device without
// vibration.
bool canVibrate() {
    const std::string model = QorUtils::getModel();
    return model.find("iPad") == std::string::npos && model.find("iPod") == std::string::npos;
}

// Does nothing for a View that holds no toggle, which lets callers pass rows that have been
// removed.
void setOn(View toggle, bool on) {
    if (auto* button = toggle.tryAs<QorExtToggleButton>()) button->setOn(on);
}

// The message is filled with the current date. Outside the Korean edition the setting changes
// without a word.
void confirmConsent(TextId message) {
    if (isKorean())
        openPopup<ToastPopup>(text(message, SimpleDate::getYearMonthDayByDateId(SimpleDate::getCurrentDatdId())));
}

void showTerms() {
    const std::string language = LanguageController::getCurrentLanguage();
    // Languages without a page of their own fall back to M9.
    const char* page = language == "KO" ? "M8" : language == "JA" ? "M10" : language == "TW" ? "M12" : "M9";
    vnt::showUserAgreeTermsUIEx(host().config().termsUrl + "/terms/policy/view/" + page);
}

}  // namespace

void OptionPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiPopupBtn", closeMenu_);
    bind.member("pCcbiOptionScroll", scroll_);
    bind.member("pCcbiLanguage", language_);
    bind.member("pCcbiBtnGrid", soundGrid_);
    bind.member("pCcbiPushGrid", pushGrid_);
    bind.member("pCcbiLoginSwitch", loginSwitch_);
    bind.member("pCcbiFaebookLoginSwitch", facebookSwitch_);
    bind.member("pCcbiFacebookNode", facebook_);
    bind.member("pCcbiUserId", userId_);
    bind.member("pCcbiVersion", version_);
    bind.member("ccbiBtnRename", renameButton_);
    bind.member("ccbiBtnVosk", communityButton_);
    bind.member("ccbiBtnLogin", linkButton_);
    // Ends the block that onOpened sets before the animation. The layout has to fire this
    // callback, or the popup stays blocked.
    bind.timeline("ccbiFinishedAppearedAnim", [this] { block_.lift(); });

    bind.button("onClickedSubBtn", &OptionPopup::onClickedSubBtn);
    bind.button("onClickedLanguage", [] { openPopup<ChangeLanguagePopup>(); });
    bind.button("onClickedChangeName", &OptionPopup::onClickedChangeName);
    bind.button("onClickedTerm", showTerms);
    bind.button("onClickedCancelPayment",
                [] { vnt::showUserAgreeTermsUIEx(GameContext::getInstance()->vntPolicyUrl); });
    // This page opens for guests too, while the two below go through openMemberPage.
    bind.button("onClickedQuestionAndAnswer", [this] { openPlatformPage(&KeshController::showQuestionAndAnswer); });
    bind.button("onClickedVosk", [this] { openMemberPage(&KeshController::showKeshCafe); });
    bind.button("onClickedFacebook", [this] { openMemberPage(&KeshController::showKeshFacebook); });
    bind.button("onClickedLogin", [] {
        // Both account buttons check the state when clicked: linking is for guests only, and
        // logging out for members only.
        if (isGuest()) keshController().acquireKeshUid();
    });
    bind.button("onClickedLogout", [] {
        if (!isGuest()) sceneMgr().logOut();
    });
}

void OptionPopup::setUp() {
    const GameContext& context = *GameContext::getInstance();
    keepTouchOffset(closeMenu_, kCloseOffset);
    keepTouchOffset(scroll_, kScrollOffset);
    // The language button's look is made of several children; only the switches among them are set
    // to the current language.
    for (const View& part : language_.button().children()) {
        if (part.tryAs<vt_switch>()) part.select(LanguageController::getCurrentLanguage());
    }
    applyFacebookSwitch();
    initOptionButtonStatus();
    loginSwitch_.select(context.authType);
    userId_.setText(isGuest() ? context.guestUdid : context.keshId);
    version_.setText(fillText("Ver %s", kClientVersion));
}

void OptionPopup::onOpened() {
    block_.block();
    playOpening();
}

// Rows are removed before the toggles are set and the grids laid out again, so no gap is left. The
// later setOn calls still name the removed rows and rely on toggle() giving a View without a
// button.
void OptionPopup::initOptionButtonStatus() {
    facebook_.setVisible(!isGuest());
    if (LiveTutorialController::isTutorial()) {
        // Renaming, the community page and account linking are not offered during the tutorial.
        for (const View& button : {renameButton_, communityButton_, linkButton_}) button.hide();
    }
    if (!canVibrate()) soundGrid_.child(SwitchRow::kVibration).remove();
    if (!isKorean()) pushGrid_.child(SwitchRow::kNightPush).remove();

    const LocalPushManager& pushes = *LocalPushManager::sharedManager();
    setOn(toggle(SwitchRow::kEffects), SoundPlayerUtils::getInstance()->isEffectEnabled());
    setOn(toggle(SwitchRow::kMusic), SoundPlayerUtils::getInstance()->isMusicEnabled());
    setOn(toggle(SwitchRow::kVibration), VibrationPlayerUtils::getInstance()->isEnabled());
    setOn(toggle(SwitchRow::kLocalPush), pushes.isLocalPushEnabled());
    setOn(toggle(SwitchRow::kRemotePush), pushes.isRemotePushEnabled());
    setOn(toggle(SwitchRow::kNightPush), pushes.isNightPushEnabled());
    refreshList(soundGrid_, false);
    refreshList(pushGrid_, false);
}

void OptionPopup::applyFacebookSwitch() {
    // The flag serves as the page number: 1 when no Facebook id is stored, 0 when there is one.
    facebookSwitch_.select(GameContext::getInstance()->fbId.empty());
}

// Picks the grid by the row's number, so the sound and vibration rows must be numbered below
// kLocalPush and the notification rows from it upwards.
View OptionPopup::toggle(int row) const {
    return (row < SwitchRow::kLocalPush ? soundGrid_ : pushGrid_).find(row, SwitchRow::kToggle);
}

void OptionPopup::onClickedSubBtn(View sender) {
    const auto* button = sender.as<QorExtToggleButton>();
    if (!button) return;
    // The toggle's own state is what gets stored, so the setting follows what the user sees.
    const bool on = button->isOn();
    LocalPushManager& pushes = *LocalPushManager::sharedManager();
    switch (sender.tag()) {
        case SwitchRow::kEffects: return SoundPlayerUtils::getInstance()->setEffectEnabled(on);
        case SwitchRow::kMusic: return SoundPlayerUtils::getInstance()->setMusicEnabled(on);
        case SwitchRow::kVibration: return VibrationPlayerUtils::getInstance()->setEnabled(on);
        case SwitchRow::kLocalPush: return pushes.setLocalPushEnabled(on);
        case SwitchRow::kRemotePush:
            pushes.setRemotePushEnabled(on);
            // Night notifications depend on remote ones. Switching remote off also switches night
            // off, in the store and on the button, and locks it; switching remote on again unlocks
            // it but leaves it off. Only the remote change is confirmed, so one click gives one
            // message.
            toggle(SwitchRow::kNightPush).setTouchEnabled(on);
            if (!on) {
                pushes.setNightPushEnabled(false);
                setOn(toggle(SwitchRow::kNightPush), false);
            }
            return confirmConsent(on ? kRemotePushOn : kRemotePushOff);
        case SwitchRow::kNightPush:
            pushes.setNightPushEnabled(on);
            return confirmConsent(on ? kNightPushOn : kNightPushOff);
    }
}

void OptionPopup::onClickedChangeName() {
    const auto offerRename = [](const JSONNode& answer) {
        // The price comes with the answer. Without an "item" object there is nothing to offer, and
        // no popup opens.
        if (answer["item"].isObject()) openPopup<ChangeTeamNamePopup>(answer["item"]["cash"].asInt());
    };
    GameApi::getTeamNameChangeInfo({this, offerRename});
}

// Takes the page as a pointer to a member function, so the pages share one callback. The Facebook
// switch is set again afterwards because the stored id may have changed in the meantime.
void OptionPopup::openPlatformPage(void (KeshController::*show)(Callback<>)) {
    // A popup closed meanwhile shows nothing more.
    (keshController().*show)({this, [this] {
                                  if (isOpen()) applyFacebookSwitch();
                              }});
}

// A guest gets the account linking in place of the page. The page does not follow by itself, so it
// takes another click once linked.
void OptionPopup::openMemberPage(void (KeshController::*show)(Callback<>)) {
    isGuest() ? keshController().acquireKeshUid() : openPlatformPage(show);
}

}  // namespace pennant
