/*
 * Handles the choice among three contract lengths for the popups derived from it. offer fills the
 * buttons and locks OK; pressing a length stores its seasons and unlocks OK, which passes them to
 * onChosen.
 */
#include "screens/offseason/CommonOffSeasonPopup.h"

#include "layouts/offseason/steps.h"
#include "services/QorUtils.h"

namespace pennant {
namespace {

namespace Term = layouts::ContractPopup;
namespace Price = layouts::ApPrice;

// A missing price disables the button and shows "-". The discount mark needs both a longer term
// and a price.
void setContractBtn(View button, int seasons, std::optional<int> price, bool isLongTerm) {
    button.setTag(seasons).setEnabled(price.has_value());
    button.label(Term::kSeasons).setNumber(seasons);
    button.label(Term::kPriceLine, Price::kPrice).setText(price ? QorUtils::MakeComma(*price) : "-");
    button.child(Term::kDiscountMark).setVisible(isLongTerm && price);
}

}  // namespace

CommonOffSeasonPopup::CommonOffSeasonPopup() : Popup("server/ccbi/popup/ContractPopup.ccbi") {}

void CommonOffSeasonPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiContentLabel", contentLabel_);
    bind.member("pCcbiRenewalLabel", renewalLabel_);
    bind.member("pCcbiMentLabel", mentLabel_);
    bind.member("pCcbiContractMenu", contractMenu_);
    bind.member("pCcbiOkBtn", okButton_);
    bind.timeline("ccbiAnimAppeared", &CommonOffSeasonPopup::onAppeared);
    bind.button("onClickedContract", [this](Node* button) {
        seasons_ = button->tag();
        okButton_.setEnabled(true);
    });
    bind.button("onClickedOkBtn", [this] {
        // seasons_ is empty until a length has been pressed, so onChosen never runs without a
        // choice.
        if (seasons_) onChosen(*seasons_);
    });
}

void CommonOffSeasonPopup::offer(const std::string& content, int firstSeasons, const Prices& prices) {
    contentLabel_.setText(content);
    renewalLabel_.hide();
    mentLabel_.hide();
    okButton_.setEnabled(false);
    for (int term = 0; const std::optional<int>& price : prices) {
        // With firstSeasons at 1 the buttons offer 1, 3 and 5 seasons; only the second and third
        // count as long terms.
        setContractBtn(contractMenu_.at(term), firstSeasons + kSeasonsStep * term, price, term > 0);
        ++term;
    }
}

}  // namespace pennant
