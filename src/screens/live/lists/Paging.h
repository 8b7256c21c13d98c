// The pages and page dots of a pager.
#pragma once

#include <string>

#include "widget/View.h"

namespace pennant {

class LayoutOwner;
class QorPageScrollLayer;

/// Adds a layout to a pager, as large as its pages.
View addPage(LayoutOwner& owner, QorPageScrollLayer& pager, const std::string& path);
/// Fills a grid with one dot for each page; that of page `current` is lit.
void showPageDots(LayoutOwner& owner, View grid, int count, int current);

}  // namespace pennant
