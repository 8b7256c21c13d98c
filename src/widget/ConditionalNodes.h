#pragma once

#include <string>

#include "stage/Node.h"

namespace pennant {

/// One alternative of a `vt_switch`.
class vt_switch_case : public Node {
public:
    const std::string& getValue() const { return value_; }
    void setValue(std::string value) { value_ = std::move(value); }

private:
    std::string value_;
};

/// The alternative that a `vt_switch` shows when no case matches.
class vt_switch_default : public Node {};

/// Shows the cases that have its value, or else its last default, and hides the rest. Other children are left alone.
class vt_switch : public Node {
public:
    /// The layout's value. A switch that never got one matches no case.
    void setLayoutValue(std::string value);
    void setValue(std::string value);
    const std::string& getSelectedValue() const { return value_; }
    /// The last alternative that was shown; it stays when a later value shows none.
    Node* getSelectedChild() const { return selected_.get(); }

    void onEnter() override;

private:
    void refresh();

    std::string value_;
    bool valueGiven_ = false;
    Weak<Node> selected_;
};

/// The two branches of a `vt_if`.
class vt_if_true : public Node {};
class vt_if_false : public Node {};

/// Shows the one of its two branches that the layout chose.
class vt_if : public Node {
public:
    void setCondition(bool condition) { condition_ = condition; }

    void onEnter() override;

private:
    bool condition_ = true;
};

}  // namespace pennant
