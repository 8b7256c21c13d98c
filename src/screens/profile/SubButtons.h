#pragma once

#include <vector>

#include "widget/View.h"

namespace pennant {

class LayoutOwner;

/// The buttons under a profile; the value is the button's tag. They call "onClickedDetail", "onClickedChange",
/// "onClickedSkillTab", "onClickedRecover", "onClickedContract", "onClickedRegist", "onClickedRelease" and
/// "onClickedRetire".
enum class SubButton { Detail, Change, Skill, Recover, Contract, Register, Release, Retire };

/// Replaces the buttons of a `<SubButtons>`; they share its width.
void setSubButtons(LayoutOwner& owner, View grid, const std::vector<SubButton>& buttons);
/// Lights a button or puts it out, if it is there.
void setDetailSubBtnOnOff(View grid, SubButton button, bool on);

}  // namespace pennant
