/*
 * Adds pages to a pager and draws its row of dots, one for each page. The dots are rebuilt from
 * nothing on each call, so callers repeat the call whenever the page changes.
 */
#include "screens/live/lists/Paging.h"

#include "shell/LayoutOwner.h"
#include "widget/QorGridLayer.h"
#include "widget/QorPageScrollLayer.h"

namespace pennant {
namespace {

constexpr const char* kDot = "server/ccbi/Live/main/Live_Main_pgv.ccbi";
constexpr const char* kLitDot = "server/ccbi/Live/main/Live_Main_pgv_s.ccbi";

}  // namespace

View addPage(LayoutOwner& owner, QorPageScrollLayer& pager, const std::string& path) {
    // The pager grows with its pages, so they take their size from its frame.
    const View page = owner.loadInto(pager.parent(), path);
    // The page was loaded under the pager's parent for its size, and has to leave it before the
    // pager can take it in.
    if (page) page.node()->unlinkFromParent();
    pager.addPage(page.node());
    return page;
}

void showPageDots(LayoutOwner& owner, View grid, int count, int current) {
    auto* dots = grid.as<QorGridLayer>();
    if (!dots) return;
    dots->clear();
    // Keeps one column even when there are no pages, so the grid is not given zero columns.
    dots->setCol(std::max(count, 1));
    for (int page = 0; page < count; ++page) owner.addRow(grid, page == current ? kLitDot : kDot);
    dots->refresh();
}

}  // namespace pennant
