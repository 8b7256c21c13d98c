#pragma once

#include <array>
#include <memory>

#include "model/Skill.h"
#include "screens/club/team/CombinePrices.h"
#include "shell/CommonScene.h"
#include "shell/NotTouchLayer.h"

namespace pennant {

/// The club's skills, two of which can be combined into a new one.
class SkillScene : public CommonScene {
    struct Slot {
        View node;
        /// Null while the slot is empty.
        std::shared_ptr<Skill> skill;
    };

    void declareBindings(Bindings& bind) override;
    void setUp(const JSONNode& answer) override;

    void onClickedSkill(Node* sender);
    void unMount(Slot& slot);
    void onClickedCombine();
    void startCombine();
    void processCombine(const JSONNode& answer);
    void completedCombine();
    void applyCombinePrice();
    void applyEmptyNotice();
    bool areSlotsFilled() const { return slots_[0].skill && slots_[1].skill; }

    std::shared_ptr<SkillInfo> owned_ = std::make_shared<SkillInfo>();
    CombinePrices combinePrices_;
    std::array<Slot, 2> slots_;
    View grid_, emptyNotice_, combineButton_;
    TouchBlock tutorialBlock_;
};

}  // namespace pennant
