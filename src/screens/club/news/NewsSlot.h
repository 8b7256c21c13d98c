#pragma once

#include "widget/View.h"

namespace pennant {

class LayoutOwner;
struct Feed;

/// The news list sees a touch before its buttons do, so that a drag may start on one.
constexpr int kNewsListPriority = -131;

/// Adds an item to the news list, as tall as its message needs. Empty when its layout does not load.
View addNewsSlot(LayoutOwner& owner, View list, const Feed& feed);
/// Lets the slot's message and icon drop into place.
void setFeedAction(View slot);

}  // namespace pennant
