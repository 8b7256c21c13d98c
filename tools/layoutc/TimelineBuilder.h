#pragma once

#include "tools/layoutc/NodeBuilder.h"

namespace layoutc {

/// Compiles a layout's expanded `<timeline>` elements into its file, whose nodes `facts` describes.
void addTimelines(const std::vector<Element>& timelines, const std::vector<NodeFacts>& facts, Resources& resources,
                  pennant::LayoutFile& file);

}  // namespace layoutc
