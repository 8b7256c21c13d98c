/*
 * Fills a grid with one equally wide button per requested action, tagged so that it can be found
 * and lit later.
 */
#include "screens/profile/SubButtons.h"

#include <fmt/format.h>

#include "shell/LayoutOwner.h"
#include "widget/QorExtToggleButton.h"
#include "widget/QorGridLayer.h"

namespace pennant {
namespace {

// Indexed by `SubButton`, so the order must match the enum.
constexpr std::array kLayoutNames{"detail", "change", "skill", "recover", "contract", "register", "release", "retire"};

}  // namespace

void setSubButtons(LayoutOwner& owner, View grid, const std::vector<SubButton>& buttons) {
    auto* cells = grid.as<QorGridLayer>();
    if (!cells) return;
    cells->clear();
    // Also keeps the division by `count` from meeting zero.
    if (buttons.empty()) return;
    const int count = static_cast<int>(buttons.size());
    cells->setCol(count);
    // The gaps come off first: a width of 320 with four buttons and gaps of 8 leaves 74 each.
    cells->setItemSize({(cells->width() - cells->getGap().width * (count - 1)) / count, cells->height()});
    for (const SubButton button : buttons) {
        const char* name = kLayoutNames[static_cast<int>(button)];
        owner.addRow(grid, fmt::format("server/ccbi/playerProfile/b_pp_{}.ccbi", name)).setTag(button);
    }
    cells->refresh();
}

void setDetailSubBtnOnOff(View grid, SubButton button, bool on) {
    if (auto* toggle = grid.find(button, 0).as<QorExtToggleButton>()) toggle->setOn(on);
}

}  // namespace pennant
