/*
 * Holds the popups that change the language, the club's name and its greeting. The two text popups
 * share TextInputPopup, which compares the entry with the initial text and then closes, refuses or
 * sends it; the subclasses supply the refusal and the request. A sent text takes effect only from
 * the server's answer. The language popup instead collects a choice and restarts from the title
 * scene.
 */
#include "screens/options/InputPopups.h"

#include "api/GameApi.h"
#include "model/MyTeam.h"
#include "services/GameContext.h"
#include "services/LanguageController.h"
#include "services/QorUtils.h"
#include "services/Texts.h"
#include "shell/CommonPopup.h"
#include "shell/LivePopup.h"
#include "shell/MessageBox.h"
#include "shell/SceneMgr.h"
#include "shell/TopScene.h"
#include "widget/QorExtRadioButton.h"
#include "widget/QorTextField.h"
#include "widget/TeamController.h"

namespace pennant {
namespace {

constexpr TextId kBadNameLength{791};
constexpr TextId kEmptyGreeting{792};

// Returns a copy, or a default club when none is loaded, so callers need no null check. Changes to
// the copy do not reach the shared club.
MyTeam ownClub() {
    const auto& team = GameContext::getInstance()->team;
    return team ? *team : MyTeam();
}

}  // namespace

void ChangeLanguagePopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiBtnLanguage", buttons_);
    // A click only notes the choice; nothing changes until OK.
    bind.button("onClickedLanguage",
                [this](Node* sender) { choice_ = LanguageController::getConvertIntToStrLanguage(sender->tag()); });
    bind.button("onClickedOk", &ChangeLanguagePopup::onClickedOk);
    bind.button("onClickedClose", [this] { closePopup(); });
}

void ChangeLanguagePopup::setUp() {
    const int current = LanguageController::getConvertStrToIntLanguage(LanguageController::getCurrentLanguage());
    if (auto* button = buttons_.child(current).as<QorExtRadioButton>()) button->setSelected(true);
}

void ChangeLanguagePopup::onClickedOk() {
    // choice_ stays empty if no button was touched, so OK then just closes, as it does for the
    // language already in use.
    if (choice_.empty() || choice_ == LanguageController::getCurrentLanguage()) return closePopup();
    // The language is handed over before the scene change. Taking it out of choice_ leaves that
    // empty, so a second OK falls into the branch above.
    sceneMgr().setVpTest(RequestedLanguage{std::exchange(choice_, {})});
    sceneMgr().ServerDataSetAndMoveScene(SceneIndex::Title);
}

TextInputPopup::TextInputPopup(std::string layoutPath, std::string initialText)
    : Popup(std::move(layoutPath)), initialText_(std::move(initialText)) {
    // Bound in the constructor, so a subclass can override declareBindings for its own views
    // without having to call the base for these two.
    bindings().member("pCcbiTextField", field_);
    bindings().button("onClickedSet", &TextInputPopup::onClickedSet);
}

void TextInputPopup::setUp() {
    if (auto* field = field_.as<QorTextField>()) field->setText(initialText_);
}

void TextInputPopup::onClickedSet() {
    auto* field = field_.as<QorTextField>();
    if (!field) return;
    field->closeKeyboard();
    const std::string entered = field->text();
    // This test comes before the one for empty text: a greeting that was empty and stays empty
    // closes the popup and is not refused.
    if (entered == initialText_) {
        closePopup();
    } else if (entered.empty()) {
        refuseEmpty();
    } else {
        send(entered);
    }
}

ChangeTeamNamePopup::ChangeTeamNamePopup(int price)
    : TextInputPopup("server/ccbi/popup/ChangeTeamName.ccbi", ownClub().teamName), price_(price) {}

void ChangeTeamNamePopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiTeamCodeNode", logo_);
    bind.member("pCcbiLevelLabel", level_);
    bind.member("pCcbiRequiredCashLabel", priceLabel_);
    bind.member("pCcbiMyCashLabel", cashLabel_);
}

void ChangeTeamNamePopup::setUp() {
    // The override replaces the base version, so without this call the field would not show the
    // current name.
    TextInputPopup::setUp();
    const MyTeam club = ownClub();
    TeamController::setTeamCodeSprite(logo_, club.teamCode, TeamLogoType::XS);
    level_.setText(fillText("LV. %s", club.lv));
    priceLabel_.setText(QorUtils::MakeComma(price_));
    cashLabel_.setNumber(club.cash);
}

// Only shows the message. The popup stays open for another try.
void ChangeTeamNamePopup::refuseEmpty() {
    LiveOKPopup::create(text(kBadNameLength));
}

void ChangeTeamNamePopup::send(const std::string& text) {
    GameApi::changeTeamName(text, {this, &ChangeTeamNamePopup::processRename});
}

void ChangeTeamNamePopup::processRename(const JSONNode& answer) {
    const auto& club = GameContext::getInstance()->team;
    // Name and cash are taken over together or not at all. They are written through the shared
    // club, not through ownClub(), whose copy would be lost. The popup closes in either case.
    if (club && answer.has("teamName") && answer.has("cash")) {
        club->teamName = answer["teamName"].asString();
        club->cash = answer["cash"].asInt();
        if (isManagerMode()) topBar().UpdateAllData(club, false);
    }
    closePopup();
}

ChangeTeamGreetingPopup::ChangeTeamGreetingPopup(std::string greeting, Callback<void(const std::string&)> onChanged)
    : TextInputPopup("server/ccbi/popup/ChangeTeamGreeting.ccbi", std::move(greeting)),
      onChanged_(std::move(onChanged)) {}

void ChangeTeamGreetingPopup::refuseEmpty() {
    CommonPopup::createPopup(text(kEmptyGreeting), {});
}

void ChangeTeamGreetingPopup::send(const std::string& text) {
    GameApi::changeTeamGreeting(text, {this, &ChangeTeamGreetingPopup::processGreeting});
}

void ChangeTeamGreetingPopup::processGreeting(const JSONNode& answer) {
    // Passes on the text in the answer, which may differ from what was typed. An answer without a
    // greeting leaves the caller's text as it is.
    if (answer.has("greeting")) onChanged_(answer["greeting"].asString());
    closePopup();
}

}  // namespace pennant
