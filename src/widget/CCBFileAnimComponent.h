#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"

namespace pennant {

class Node;

/// Plays the named timelines of a loaded layout. `View::play` is the short way to call it.
namespace CCBFileAnimComponent {

/// Plays a timeline of the layout whose root is `node`; `done` comes (delay + duration) / speed seconds later.
/// The delay, the speed and `done` stay with the layout until the next call. An unknown timeline is a content
/// fault that changes nothing, and `done` comes at once, as it does for a layout that is not there.
void runAnim(Node* node, std::string_view name, float delay = 0, Callback<void()> done = {},
             bool keepOtherProperties = false, float speed = 1);

/// Empty when no timeline runs or the node is no layout's root.
std::string getRunningAnimName(const Node* node);

}  // namespace CCBFileAnimComponent

}  // namespace pennant
