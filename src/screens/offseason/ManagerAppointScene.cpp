/*
 * Leads the user through the manager talk on three pages: the choice, the candidates and the
 * answer. ManagerAppointController holds the facts and texts, and this scene shows them and sends
 * the requests. Contracts are signed in popups, whose outcome comes back through a named callback
 * to moveAnswer. A release and an unchanged continuation end on the answer page too, but without a
 * contract. From there OK moves on to the league.
 */
#include "screens/offseason/ManagerAppointScene.h"

#include <fmt/format.h>

#include "api/GameApi.h"
#include "layouts/offseason/steps.h"
#include "player/ManagerController.h"
#include "screens/offseason/ManagerContractPopups.h"
#include "screens/profile/ManagerDetailPopup.h"
#include "shell/Grobal.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "shell/TutorialController.h"
#include "stage/FontNames.h"
#include "widget/RichLabel.h"

namespace pennant {
namespace {

constexpr TextId kSeeCandidates{157};
constexpr TextId kAskRelease{171};

constexpr float kMessageFontSize = 22;
constexpr float kMessageLineHeight = 30;
constexpr Rgba kMessageColor{244, 241, 232, 255};

namespace Appoint = layouts::ManagerAppointScene;
/// The choice buttons' tags are their places on the choice page; the candidates page's reply is the first choice.
static_assert(Appoint::kCandidatesReply == Appoint::kFirstChoice);
namespace Reply = layouts::Reply;
namespace Cell = layouts::ManagerCell;

// The button's tag carries the manager's id, which onClickedManager reads back.
void showManager(View cell, const ManagerCandidate& manager) {
    ManagerController::applyManagerCardInfo(cell.child(Cell::kCard), &manager);
    cell.child(Cell::kButton).button().setTag(manager.managerId);
}

void setCaption(View button, TextId caption) {
    button.button().label(Reply::kCaption).setText(text(caption));
}

}  // namespace

void ManagerAppointScene::declareBindings(Bindings& bind) {
    using Self = ManagerAppointScene;
    bind.member("ccbiMyManagerNode", myManager_);
    bind.member("pCcbiServiceTimeLabel", serviceTime_);
    bind.member("pCcbiRichLabel", messageHolder_);
    bind.member("pCcbiManagerAppointTypeSwitch", modeSwitch_);
    bind.button("onClickedDistractor", &Self::onClickedDistractor);
    bind.button("onClickedManager", &Self::onClickedManager);
    bind.button("onClickedRefresh", [this] { GameApi::refreshManagerCandidate({this, &Self::processRefresh}); });
    bind.button("onClickedOkBtn", &Self::onClickedOkBtn);
}

void ManagerAppointScene::setUp(const JSONNode& answer) {
    appointment_ = ManagerAppointController(answer);
    // Kept apart from appointment_ because a release may put another manager in `current`.
    currentId_ = appointment_.currentManager().managerId;
    applyMyTeamManager();

    const MyManager& manager = appointment_.current;
    serviceTime_.setText(fmt::format("{}/{}", manager.playSeason, manager.contractServiceTime));
    // The service time, such as "2/3", is hidden together with its parent for a default manager.
    serviceTime_.parent().setVisible(!appointment_.currentManager().isDefault());
    applyManagerAppointMode(AppointMode::Choice);
}

void ManagerAppointScene::onShown() {
    if (TutorialController::getTutorialStep(kTutorialOffSeason) != TutorialController::kNoStep)
        continueTutorial(kOffSeasonTutorialOwnerStep);
}

void ManagerAppointScene::applyMyTeamManager() {
    // Once a candidate has been signed, his card takes the place of the current manager's.
    const ManagerCandidate* successor = appointment_.successor();
    showManager(myManager_, successor ? *successor : appointment_.currentManager());
}

// Selects the page first, since the parts filled below are that page's children. It can be called
// again for the page already shown, as processRefresh does to redraw the candidates.
void ManagerAppointScene::applyManagerAppointMode(AppointMode mode) {
    mode_ = mode;
    const View page = modeSwitch_.select(mode);
    switch (mode) {
        case AppointMode::Choice:
            setCaption(page.child(Appoint::kFirstChoice), appointment_.firstChoice());
            setCaption(page.child(Appoint::kOtherCandidates), kSeeCandidates);
            // OK is offered on this page only when a regular manager's contract has been served.
            // The candidates page sets no face and keeps the one from here.
            bottomBar().setActionFace(appointment_.type == AppointType::ContractServed ? ActionFace::Ok
                                                                                       : ActionFace::Waiting);
            break;
        case AppointMode::Candidates:
            setCaption(page.child(Appoint::kCandidatesReply), appointment_.firstChoice());
            applyCandidates(page.child(Appoint::kCandidateCells));
            break;
        case AppointMode::Answer:
            // Decision text and signed mark exclude each other: one is for an outcome without a
            // contract, the other for a signing.
            page.child(Appoint::kDecision)
                .setVisible(!appointment_.signedContract)
                .label(Appoint::kDecisionText)
                .setText(text(appointment_.decision()));
            page.child(Appoint::kSignedMark).setVisible(appointment_.signedContract.has_value());
            bottomBar().setActionFace(ActionFace::Ok);
            break;
    }
    showMessageOf(mode);
}

void ManagerAppointScene::applyCandidates(View cells) const {
    const std::vector<ManagerCandidate>& candidates = appointment_.candidates;
    // The index stops at the number of candidates, so with 3 candidates and 5 cells the last two
    // cells are hidden. Candidates beyond the number of cells aren't shown.
    for (std::size_t index = 0; const View& cell : cells.children()) {
        cell.setVisible(index < candidates.size());
        if (index < candidates.size()) showManager(cell, candidates[index++]);
    }
}

void ManagerAppointScene::showMessageOf(AppointMode mode) const {
    const auto message = appointment_.message(mode);
    const std::string words = message ? fillTextFrom(text(message->id), message->arguments) : "";
    // No message means that the earlier one stays, so the holder is cleared only further down.
    if (words.empty()) return;
    const Size room = messageHolder_.size();
    const View label = RichLabel::create(words, kBoldFont, kMessageFontSize, kMessageColor, kMessageLineHeight, 0,
                                         room.width, Alignment::Left, room.width);
    // Centres the text vertically for a label that hangs down from its y: in a room 120 high a
    // label of 60 gets y = 90 and reaches down to 30.
    messageHolder_.removeAllChildren().add(label).setPosition({0, (room.height + label.size().height) / 2});
}

// The page is always filled afresh, but the transition plays only when the mode really changes.
void ManagerAppointScene::switchTo(AppointMode mode) {
    const bool changes = mode != mode_;
    applyManagerAppointMode(mode);
    if (changes) root().play("switch");
}

// Has to be called before a popup opens, so that a contract signed there finds its way back to
// this scene.
void ManagerAppointScene::awaitContract() {
    g_Grobal::sharedGrobal()->store(NamedCallback::MangerAppoint, {this, &ManagerAppointScene::moveAnswer});
}

void ManagerAppointScene::confirmRelease() {
    ManagerAppointConfirmPopup::askRelease(text(kAskRelease), {this, &ManagerAppointScene::showRelease});
}

void ManagerAppointScene::onClickedDistractor(Node* button) {
    awaitContract();
    if (button->tag() == Appoint::kOtherCandidates) return switchTo(AppointMode::Candidates);
    if (button->tag() != Appoint::kFirstChoice) return;
    // Choosing nobody new means something different for each type: a first or interim manager
    // calls for the release question, a served contract for the extension popup, and a running
    // contract simply lets the league proceed.
    switch (appointment_.type) {
        case AppointType::FirstManager:
        case AppointType::Interim: confirmRelease(); break;
        case AppointType::ContractServed: openPopup<ManagerDetailPopup>(true, appointment_.current, currentId_); break;
        case AppointType::UnderContract: requestProceed(); break;
    }
}

void ManagerAppointScene::onClickedManager(Node* button) {
    awaitContract();
    const int managerId = button->tag();
    const bool isChanged = appointment_.successor() != nullptr;
    // As long as no successor has been signed, the current manager's card, or an id of -1, opens
    // his own details. Any other id must belong to a candidate.
    if (!isChanged && (managerId == currentId_ || managerId == -1)) {
        openPopup<ManagerDetailPopup>(true, appointment_.current, managerId);
        return;
    }
    const ManagerCandidate* candidate = appointment_.findCandidate(managerId);
    if (!candidate) return;
    MyManager newcomer;
    newcomer.manager = std::make_shared<ManagerCandidate>(*candidate);
    // A signed successor is shown with his new contract, in season 1 of the seasons agreed.
    // successor being non-null guarantees that signedContract has a value.
    if (isChanged) {
        newcomer.playSeason = 1;
        newcomer.contractServiceTime = appointment_.signedContract->seasons;
    }
    openPopup<ManagerDetailPopup>(isChanged, newcomer, managerId);
}

void ManagerAppointScene::onClickedOkBtn() {
    if (mode_ == AppointMode::Answer) {
        sceneMgr().ServerDataSetAndMoveScene(SceneIndex::LeagueState);
    } else if (!appointment_.checkServiceTime()) {
        awaitContract();
        confirmRelease();
    }
}

void ManagerAppointScene::requestProceed() {
    GameApi::proceedLeague({this, [this](const JSONNode&) {
                                // The step back is dropped only after the server has agreed to
                                // proceed, so a request without an answer leaves the way back as
                                // it was.
                                sceneMgr().backStack.dropTop();
                                switchTo(AppointMode::Answer);
                            }});
}

void ManagerAppointScene::processRefresh(const JSONNode& answer) {
    appointment_.candidates = listOf<ManagerCandidate>(answer["managerList"]);
    // Redraws the page in its present mode with the new candidates, without the page transition.
    applyManagerAppointMode(mode_);
    root().play("refresh");
    // The refresh answer is read only for the candidates, so the team's figures for the top bar
    // are fetched separately.
    GameApi::getTeamInfo({this, [](const JSONNode& info) { topBar().UpdateAllData(info, true); }});
}

// Expects either nothing, when nobody was signed, or the pair of manager id and seasons: {12, 3}
// signs manager 12 for three seasons. A list of another length counts as nothing.
void ManagerAppointScene::moveAnswer(const std::vector<int>& contract) {
    serviceTime_.parent().hide();
    // An earlier contract must go first, or a release would still show its successor. Signing then
    // has to precede applyMyTeamManager, which looks for the successor.
    appointment_.signedContract.reset();
    if (contract.size() == 2) appointment_.sign({contract[0], contract[1]});
    applyMyTeamManager();
    applyManagerAppointMode(AppointMode::Answer);
    root().play("switch");
}

void ManagerAppointScene::showRelease(const JSONNode& currentManager) {
    // The release answers in place of a contract.
    g_Grobal::sharedGrobal()->erase(NamedCallback::MangerAppoint);
    // It leaves the interim manager there.
    if (currentManager.has("teamManager")) appointment_.current = MyManager(currentManager["teamManager"]);
    // With the contract empty, the answer page shows the decision text, and its message names the
    // manager that `current` holds by now.
    moveAnswer({});
}

}  // namespace pennant
