#pragma once

#include <map>

#include "shell/CommonScene.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// The shop's front: one panel per tab, wearing the badges of its items.
class ShopLobbyScene : public CommonScene {
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;

    std::map<int, View> panels_;
    TouchBlock opening_;
};

}  // namespace pennant
