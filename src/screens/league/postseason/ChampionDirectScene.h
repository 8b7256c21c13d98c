#pragma once

#include "shell/CommonScene.h"

namespace pennant {

/// The celebration of a title: the grade's trophy, with the top bar out of the way.
class ChampionDirectScene : public CommonScene {
public:
    void onClickedBack() override;

private:
    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;
    void onOpened() override;

    View trophySwitch_;
    View club_;
};

}  // namespace pennant
