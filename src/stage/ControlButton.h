#pragma once

#include "stage/Label.h"
#include "stage/Menu.h"
#include "stage/NineSlice.h"

namespace pennant {

/// A button that needs no menu around it: a title on a stretched background, anchored at its centre.
class ControlButton : public Menu {
public:
    ControlButton();

    /// Carries the callback and the enabled state.
    MenuItem& item() const { return *item_; }
    NineSlice& background() const { return *background_; }
    Label& title() const { return *title_; }

    void setSize(Size size) override;

private:
    Ref<MenuItem> item_ = make<MenuItem>();
    Ref<NineSlice> background_ = make<NineSlice>();
    Ref<Label> title_ = make<Label>();
};

}  // namespace pennant
