#pragma once

#include <string>

#include "stage/Menu.h"

namespace pennant {

/// What push buttons, toggles and radio buttons share: their looks are their first children, taken when they
/// enter the stage; their action is bound by `callbackName`; and a tap makes a click.
class LayoutButton : public MenuItem {
public:
    void setClickEffect(std::string path) { clickEffect_ = std::move(path); }
    /// Unlike `setEnabled`, this lasts through entering the stage, and shows the disabled look if there is one.
    virtual void setUsable(bool usable);
    bool isUsable() const { return usable_; }

    /// Enables the button, unless it was made unusable.
    void onEnter() override;

protected:
    void playClick() const;
    /// Does nothing for a look that the button lacks.
    static void showLook(Node* look, bool visible);

private:
    std::string clickEffect_;
    bool usable_ = true;
};

}  // namespace pennant
