/*
 * Builds the popups that halt a session: a connection error for a damaged answer, a maintenance or
 * update notice, and the question when the account is in use elsewhere. The two notices hand their
 * text and heading to a shared base, which keeps them until setUp fills the layout. Ending the
 * game and logging out go through QorUtils and the scene manager.
 */
#include "screens/startup/ServerStatePopups.h"

#include "base/Trackable.h"
#include "platform/PlatformPopups.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/SceneMgr.h"
#include "shell/ServerErrors.h"
#include "stage/FontNames.h"
#include "stage/Opacity.h"
#include "widget/QorClippingScrollNode.h"
#include "widget/RichLabel.h"

namespace pennant {
namespace {

// The packaged copy, because a session can be refused before the other packs are there.
constexpr TextId kSignedInElsewhere = packagingText(13);

/// The popup's wording for a first failure, not one of several in a row.
constexpr int kFirstFailure = 1;

constexpr float kNoticeFontSize = 22;
constexpr float kNoticeLineHeight = 24;
constexpr float kNoticeLineGap = 10;

}  // namespace

void offerFreshSignIn(Trackable* owner) {
    PlatformPopups::GetInstance()->networkError(
        kFirstFailure, {owner, [] { sceneMgr().ServerDataSetAndMoveScene(SceneIndex::Title); }});
}

ServerNoticePopup::ServerNoticePopup(Kind kind, std::string notice)
    : Popup("packaging/ccbi/popup/ScrollPopup.ccbi"), kind_(kind), notice_(std::move(notice)) {}

void ServerNoticePopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiHeadingSwitch", heading_);
    bind.member("pCcbiMsgScroll", scroll_);
    bind.button("onClickedOK", [this] { onClickedOK(); });
}

// The kind picks the heading's case in the layout, so the enumerators and those cases must stay in
// step.
void ServerNoticePopup::setUp() {
    heading_.select(kind_);
    auto* scroll = scroll_.as<QorClippingScrollNode>();
    // Without the scroll node the notice text is left out, but the heading is already chosen.
    if (!scroll) return;
    const float width = scroll->size().width;
    scroll->addChild(RichLabel::create(notice_, kBoldFont, kNoticeFontSize, Rgba::of(kWhite, kOpaque),
                                       kNoticeLineHeight, kNoticeLineGap, width, Alignment::Center, width));
    // Runs after the label is added, so that the reset applies to the scroll with its text in it.
    scroll->reset();
}

// The back key comes here too, through the virtual call, so an override changes both ways out.
void ServerNoticePopup::onClickedOK() {
    QorUtils::quit();
}

// A description "Back soon" with the date "10:00" becomes "Back soon", a line break and "10:00",
// with a space on each side of the break.
CheckServerPopup::CheckServerPopup(const CheckServer& maintenance)
    : ServerNoticePopup(Kind::Maintenance, fillText("%s \n %s", maintenance.descr, maintenance.date)) {}

UpdateInfoPopup::UpdateInfoPopup(const UpdateInfo& update)
    : ServerNoticePopup(Kind::Update, update.descr), updateUrl_(update.updateUrl) {}

// The address is opened first, because the base handler then ends the game.
void UpdateInfoPopup::onClickedOK() {
    QorUtils::openURL(updateUrl_);
    ServerNoticePopup::onClickedOK();
}

MultiDeviceErrorPopup::MultiDeviceErrorPopup() : Popup("packaging/ccbi/popup/YesNo.ccbi") {}

void MultiDeviceErrorPopup::declareBindings(Bindings& bind) {
    bind.member("ccbiPopupContentLabel", message_);
    bind.button("onClickedOkBtn", &MultiDeviceErrorPopup::onClickedOkBtn);
}

void MultiDeviceErrorPopup::setUp() {
    message_.setText(text(kSignedInElsewhere));
}

// The qualified call skips this class's own closePopup, which would end the game instead of
// leading to a new sign-in.
void MultiDeviceErrorPopup::onClickedOkBtn() {
    Popup::closePopup();
    sceneMgr().logOut();
}

// Closing by any route but OK means leaving, so whatever calls the virtual closePopup ends the
// game.
void MultiDeviceErrorPopup::closePopup() {
    Popup::closePopup();
    sceneMgr().exitGame();
}

}  // namespace pennant
