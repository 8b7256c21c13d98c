/*
 * Leads from the opening animation to the sign-in buttons through a chain of steps, each of which
 * starts the next: device checks, the startup answer, the comparison of resource versions, a
 * download if one is needed, and the authentication check. setUp comes first and makes the
 * downloader if the answer has a usable list. The steps up to the comparison, and the final one,
 * allow for a null downloader; the download itself and its per-frame update are reached only with
 * one. Popups and requests get callbacks bound to the scene.
 */
#include "screens/startup/TitleScene.h"

#include "api/GameApi.h"
#include "platform/Activity.h"
#include "platform/PlatformPopups.h"
#include "platform/PlayGames.h"
#include "screens/startup/KeshController.h"
#include "screens/startup/ResourceUpdateController.h"
#include "screens/startup/ServerStatePopups.h"
#include "screens/startup/SignInModels.h"
#include "services/ClientVersion.h"
#include "services/GameContext.h"
#include "services/LanguageController.h"
#include "services/QorUtils.h"
#include "services/ResourceVersionController.h"
#include "services/SoundPlayerUtils.h"
#include "services/TextManager.h"
#include "shell/LivePopup.h"
#include "shell/NetworkErrorPopup.h"
#include "shell/SceneMgr.h"
#include "shell/TutorialController.h"
#include "stage/Label.h"
#include "stage/Sprite.h"
#include "stage/layout/LayoutReader.h"

namespace pennant {
namespace {

using namespace ResourceVersionController;

constexpr TextId kConfirmDownload = packagingText(0);
constexpr TextId kCheckingForUpdates = packagingText(2);
constexpr TextId kSigningIn = packagingText(3);
constexpr TextId kDownloading = packagingText(4);
constexpr TextId kDownloadComplete = packagingText(5);
constexpr TextId kUnpacking = packagingText(6);
constexpr TextId kUnsupportedDevice = packagingText(21);
constexpr TextId kRemoveOlderEdition = packagingText(54);
constexpr TextId kDamagedTitle = packagingText(55);
constexpr TextId kDamagedDownload = packagingText(56);
constexpr TextId kNoRoomTitle = packagingText(57);
constexpr TextId kNoRoom = packagingText(58);

constexpr float kSpinnerDrop = 50;
constexpr float kSpinnerScale = 0.6f;
constexpr float kSpinnerDegreesPerFrame = 20;
constexpr float kCompleteSeconds = 0.1f;

// A language change that is still pending wins over the current language. With "en" current and
// "fr" pending, the versions of "fr" are compared, and the download is recorded under "fr".
std::string languageToDownload() {
    const std::string pending = LanguageController::getChangeLanguage();
    return pending.empty() ? LanguageController::getCurrentLanguage() : pending;
}

/// Whether no resources have been downloaded yet, in any language: the download to come is the first.
bool neverDownloaded() {
    return getCurrentLanguageResourceVersion() == 0 && getMaxResourceVersion() == 0;
}

void trackFirstRun(const char* step) {
    ToastCloudWrapper::trackEvent("Tutorial", "Live", step, 1, 0);
}

// Passed to the downloader as its failure handler; the retry goes on to whichever popup is shown.
void showDownloadFailure(ResourceUpdateController::Failure cause, int failuresInARow, Callback<> retry) {
    using enum ResourceUpdateController::Failure;
    if (cause == NotFetched) return PlatformPopups::GetInstance()->networkError(failuresInARow, std::move(retry));
    // Past this point every cause but Damaged gets the no-room wording, so a new Failure value
    // needs its own case.
    const bool isDamaged = cause == Damaged;
    NetworkErrorPopup::createPopup(failuresInARow, std::move(retry), text(isDamaged ? kDamagedDownload : kNoRoom),
                                   text(isDamaged ? kDamagedTitle : kNoRoomTitle));
}

}  // namespace

// Both are defined here because the header only declares HeldLayout, and the unique_ptr member
// needs the complete type to delete it.
TitleScene::TitleScene() = default;
TitleScene::~TitleScene() = default;

void TitleScene::declareBindings(Bindings& bind) {
    bind.member("pCcbiLoginVoskBtn", platformButton_);
    bind.member("pCcbiLoginGuestBtn", guestButton_);
    bind.member("pCcbiProgressBackSprite", progressTrack_);
    bind.member("pCcbiProgressSprite", progress_);
    bind.member("pCcbiStatusLabel", status_);
    bind.member("pCcbiStatusBackLabel", statusShadow_);
    bind.member("pCcbiBuildNumber", buildNumber_);
    bind.member("pCcbiClientVersion", clientVersion_);
    bind.button("onClickedLoginVosk", [] { keshController().platformLogin(); });
    bind.button("onClickedLoginGuest", [] { keshController().checkExsitGuest(); });
    bind.timeline("endAniCallback", &TitleScene::endAniCallback);
}

void TitleScene::setUp(const JSONNode& answer) {
    // A list without a version says nothing about what is installed.
    if (Resources list(answer["resList"]); list.version > 0) {
        // The list is moved away here, so later code reads it through resources_->resources().
        resources_ = make<ResourceUpdateController>(
            std::move(list), ResourceUpdateController::FailureHandler(this, showDownloadFailure));
        addChild(resources_);
    }
    // Comes before the text calls below, which ask for packaging texts.
    TextManager::GetInstance()->createPackagingTextNode();
    SoundPlayerUtils::getInstance()->playMusic();
    // An older edition on the device, or a first download, is asked about just after the opening ends, in a frame
    // that would otherwise read the question's layout and make all its glyphs too.
    std::vector<std::string> questions;
    // The questions are held in the order in which they can be asked: removal first, then the
    // download.
    if (VersionCheckWrapper::isAppInstalled()) questions.push_back(text(kRemoveOlderEdition));
    if (resources_ && neverDownloaded())
        questions.push_back(text(kConfirmDownload, resources_->resources().totalMegabytes()));
    if (!questions.empty()) heldQuestion_ = LiveYesNoPopup::holdAhead(std::move(questions));
    // They show as the opening ends, in a frame that would otherwise make all their glyphs.
    const auto expect = [](View label, std::string shown) {
        // Only prepares glyphs; a view that is not a Label is passed over, and its text is still
        // set later.
        if (auto* later = label.as<Label>()) later->expectTexts({std::move(shown)});
    };
    for (const View& status : {status_, statusShadow_}) expect(status, text(kCheckingForUpdates));
    expect(clientVersion_, kClientVersion);
}

// Called by the timeline when the opening ends. It swaps the buttons for the status line and
// starts the chain of checks.
void TitleScene::endAniCallback() {
    setVisibleLoginBtnAndStatus(false);
    setStatusLabel(text(kCheckingForUpdates));
    progress_.setProgress(0);
    buildNumber_.hide();
    clientVersion_.setText(kClientVersion);

    // Shared by three routes: no older edition, removal accepted and removal declined. The next
    // check waits for a new frame in each case.
    const Callback<> goOn{this, [this] { atNextFrame([this] { checkIpod4Warning(); }); }};
    if (!VersionCheckWrapper::isAppInstalled()) return goOn();
    const auto removeAndGoOn = [goOn] {
        VersionCheckWrapper::removeApp();
        goOn();
    };
    LiveYesNoPopup::create(text(kRemoveOlderEdition), {this, removeAndGoOn}, goOn);
}

// On these two models the chain stops at a popup that can only quit, and no startup request is
// sent.
void TitleScene::checkIpod4Warning() {
    const std::string model = QorUtils::getModel();
    if (model == "iPod4,1" || model == "x86_64") {
        LiveOKPopup::create(text(kUnsupportedDevice), {this, QorUtils::quit});
        return;
    }
    GameApi::getStartUpInfo({this, &TitleScene::processStartUp});
}

// The link reward and the tutorial picks are stored before any sign-in can begin, so that later
// screens find them.
void TitleScene::processStartUp(const JSONNode& answer) {
    const StartUp startUp(answer);
    GameContext::getInstance()->accountLinkReward = startUp.voskRewardCash;
    TutorialController::setFirstRunPicks(startUp.tutorialPlayerId, startUp.tutorialSkillCode);
    keshController().keshInitialize();
    gs::pgsLogin();
    checkConfirmResourceDownload();
}

// Chooses between a fresh sign-in, going straight on, downloading at once and asking first. If the
// list has version 12 and the language to download is at 12, nothing is fetched; at 11, a download
// starts.
void TitleScene::checkConfirmResourceDownload() {
    if ((!resources_ || resources_->resources().files.empty()) && getMaxResourceVersion() == 0) {
        // A device that has never downloaded has no screens to go on with: ask for the list again.
        return offerFreshSignIn(this);
    }
    // The comparison uses the language to download, not the current one, so a pending change is
    // fetched even when the current language is up to date. Without a list, a device that has
    // resources goes on with those.
    if (!resources_ || resources_->resources().version == getResourceVersionByLanguage(languageToDownload())) {
        return finishedResourceDownload();
    }
    // Remembered for finishedResourceDownload, which reports the end of a first download.
    firstDownload_ = neverDownloaded();
    const bool resumes = resources_->setExistFile();
    const std::int64_t megabytes = resources_->resources().totalMegabytes();
    // The question is asked only for a first download that does not resume and has a size to
    // state.
    if (!firstDownload_ || resumes || megabytes == 0) return startResourceDownload();

    trackFirstRun("logo");
    // Declining quits, since a device without resources has no screens to show.
    LiveYesNoPopup::create(text(kConfirmDownload, megabytes), {this, &TitleScene::startResourceDownload},
                           {this, QorUtils::quit});
}

void TitleScene::startResourceDownload() {
    heldQuestion_.reset();
    auto* spinner = make<Sprite>("common/indicator.png");
    // Placed by the status label's position and added to that label's parent below, so both use
    // the same coordinates.
    spinner->setPosition(status_.position() - Vec2{0, kSpinnerDrop});
    spinner->setScale(kSpinnerScale);
    // Turns by frames, not by elapsed time: 20 degrees each makes a full turn in 18 frames. The
    // plain pointer is captured by a callback that the spinner itself holds.
    spinner->everyFrame([spinner](float) { spinner->setRotation(spinner->rotation() + kSpinnerDegreesPerFrame); });
    spinner_ = status_.parent().add(spinner);
    scheduleUpdate();
    resources_->startDownload();
}

// Polls the downloader each frame from startResourceDownload until it reports Finished.
void TitleScene::update(float /*dt*/) {
    using enum ResourceUpdateController::Status;
    const auto status = resources_->getResourceStatus();
    if (status == Finished) {
        setStatusLabel(text(kDownloadComplete));
        progress_.setProgress(100);
        // Unscheduled before the delay begins; otherwise each frame of the wait would queue
        // another finishedResourceDownload.
        unscheduleUpdate();
        // The short wait leaves the completion text on screen before the sign-in text replaces it.
        after(kCompleteSeconds, [this] { finishedResourceDownload(); });
    } else if (const std::size_t total = resources_->resources().files.size(); total > 0) {
        const std::size_t done = resources_->filesDone();
        progress_.setProgress(100.f * static_cast<float>(done) / static_cast<float>(total));
        setStatusLabel(text(status == Downloading ? kDownloading : kUnpacking, done, total));
    }
}

// Reached after a download and also without one, so the spinner may never have been added and the
// question may still be held.
void TitleScene::finishedResourceDownload() {
    heldQuestion_.reset();
    if (firstDownload_) trackFirstRun("resource");
    spinner_.remove();
    progress_.setProgress(100);
    TextManager::GetInstance()->createSeverTextNode();
    TextManager::GetInstance()->createLiveSeverTextNode();
    setStatusLabel(text(kSigningIn));

    const std::string language = languageToDownload();
    // The order matters: the language becomes current and its version is stored before the last
    // line reads the current language's version as the maximum. With "fr" pending and list version
    // 12, "fr" becomes current, nothing is pending, and both versions are 12. This happens only at
    // the end, so an unfinished download is not recorded as installed.
    LanguageController::setCurrentLanguage(language);
    LanguageController::setChangeLanguage("");
    if (resources_) setResourceVersion(language, resources_->resources().version);
    setMaxResourceVersion(getCurrentLanguageResourceVersion());

    // The buttons stay hidden until this check calls back.
    keshController().checkKeshInitializeStatus({this, &TitleScene::finishedCheckAuth});
}

void TitleScene::finishedCheckAuth() {
    setVisibleLoginBtnAndStatus(true);
}

// Buttons and status line exclude each other, so nobody can sign in while the checks or the
// download run.
void TitleScene::setVisibleLoginBtnAndStatus(bool buttonsVisible) {
    for (const View& button : {platformButton_, guestButton_}) button.setVisible(buttonsVisible);
    for (const View& part : {status_, statusShadow_, progressTrack_}) part.setVisible(!buttonsVisible);
}

// The shadow is a second label with the same words, so status text must be set through here to
// keep the two alike.
void TitleScene::setStatusLabel(const std::string& status) {
    status_.setText(status);
    statusShadow_.setText(status);
}

}  // namespace pennant
