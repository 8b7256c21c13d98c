/*
 * Picks which child of a conditional node is seen by switching visibility alone, on entering the
 * stage and, for a `vt_switch`, at each new value.
 */
#include "widget/ConditionalNodes.h"

namespace pennant {
namespace {

// Of several branches of one type only the last is touched; the others keep the visibility they
// had.
template <class Branch>
void showLast(const Node& parent, bool visible) {
    const auto branches = parent.childrenOfType<Branch>();
    if (!branches.empty()) branches.back()->setVisible(visible);
}

}  // namespace

void vt_switch::setLayoutValue(std::string value) {
    value_ = std::move(value);
    valueGiven_ = true;
}

void vt_switch::setValue(std::string value) {
    value_ = std::move(value);
    refresh();
}

void vt_switch::onEnter() {
    Node::onEnter();
    refresh();
}

// Cases with equal values all show, and the last of them becomes the selected one. Defaults are
// hidden first, so that one appears only when no case matched.
void vt_switch::refresh() {
    Node* match = nullptr;
    Node* fallback = nullptr;
    for (Node* child : children()) {
        if (const auto* option = dynamic_cast<vt_switch_case*>(child)) {
            child->setVisible(valueGiven_ && !value_.empty() && option->getValue() == value_);
            if (child->isVisible()) match = child;
        } else if (dynamic_cast<vt_switch_default*>(child)) {
            child->setVisible(false);
            fallback = child;
        }
    }
    if (Node* shown = match ? match : fallback) {
        shown->setVisible(true);
        selected_ = shown;
    }
}

void vt_if::onEnter() {
    Node::onEnter();
    showLast<vt_if_true>(*this, condition_);
    showLast<vt_if_false>(*this, !condition_);
}

}  // namespace pennant
