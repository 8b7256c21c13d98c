#pragma once

#include <array>
#include <string>

#include "model/Skill.h"
#include "shell/Popup.h"
#include "shell/StagedReveal.h"

namespace pennant {

/// Two skills merge into a new one. It has no buttons and closes itself; set a close callback to go on.
class CombineSkillPopup : public Popup {
public:
    CombineSkillPopup(std::string firstImage, std::string secondImage, Skill result);

private:
    void onBackKey() override {}
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void onOpened() override;

    std::array<std::string, 2> inputImages_;
    Skill result_;
    std::array<View, 2> inputs_;
    std::array<View, 2> resultIcons_;
    View title_;
    View description_;
};

/// Reveals skills just bought or won, one after another. OK also runs the named callback `SkillPopColseNext`.
class SuccessBuySkillPopup : public Popup {
public:
    explicit SuccessBuySkillPopup(BuySkillList skills);

    void onClickedOk();
    void onBackKey() override { onClickedOk(); }

private:
    void declareBindings(Bindings& bind) override;
    void setUp() override;
    void startReveal();

    BuySkillList skills_;
    View grid_;
    TouchBlock opening_;
    StagedReveal reveal_;
};

}  // namespace pennant
