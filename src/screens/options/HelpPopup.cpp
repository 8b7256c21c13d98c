/*
 * Shows a row of topic buttons and the page for the chosen one. One number serves as the button's
 * tag, its place in the grid and the page's key, so the three must agree. setUp lays out the list,
 * selects the first topic and then scrolls to it.
 */
#include "screens/options/HelpPopup.h"

#include <algorithm>

#include "widget/QorClippingScrollNode.h"
#include "widget/QorExtRadioButton.h"

namespace pennant {
namespace {

/// The topic list and the pages' lists are touched with the buttons, not before them.
constexpr int kListOffset = -1;

void markTopic(View button, bool chosen) {
    button.setTouchEnabled(!chosen);
    if (auto* radio = button.tryAs<QorExtRadioButton>()) radio->setSelected(chosen);
}

}  // namespace

HelpPopup::HelpPopup(int topic, bool dim)
    : Popup("server/ccbi/popup/HelpPopup.ccbi", dim ? kDim : kNoDim), firstTopic_(topic) {}

void HelpPopup::declareBindings(Bindings& bind) {
    bind.member("pCcbiBtnScroll", scroll_);
    bind.member("pCcbiBtnGrid", grid_);
    bind.member("pCcbiHelpSwitch", pages_);
    bind.button("onClickedOkBtn", [this] { closePopup(); });
    bind.button("onClickedHelpBtn", [this](Node* sender) { selectTopic(sender->tag()); });
}

void HelpPopup::setUp() {
    keepTouchOffset(scroll_, kListOffset);
    for (const View& page : pages_.children()) {
        if (page.childCount() > 0 && page.at(0).tryAs<QorClippingScrollNode>()) setTouchOffset(page.at(0), kListOffset);
    }
    refreshList(grid_);
    // Has to precede scrollToTopic, which reads the currentButton_ set here.
    selectTopic(firstTopic_);
    scrollToTopic();
}

void HelpPopup::selectTopic(int topic) {
    // On the first call currentButton_ is still an empty View, so there is no earlier button to
    // release.
    markTopic(currentButton_, false);
    currentButton_ = grid_.child(topic);
    markTopic(currentButton_, true);
    pages_.select(topic);
}

void HelpPopup::scrollToTopic() {
    auto* scroll = scroll_.as<QorClippingScrollNode>();
    if (!scroll || !currentButton_) return;
    // Measures from the grid's top to the button's lower edge, taking position as its middle. In a
    // grid 1000 high, a button at y 200 and 80 high gives 840. One at y 700 gives 340, which a
    // list 600 high raises to 600, so the first topics leave the list at its top.
    const float depth = grid_.size().height - currentButton_.position().y + currentButton_.size().height / 2;
    scroll->setScrollChildPos({grid_.size().width / 2, std::max(depth, scroll->height())});
}

}  // namespace pennant
