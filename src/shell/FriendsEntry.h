#pragma once

namespace pennant {

/// The way to the friend screens: to the requests when some are waiting, else to the list.
/// A guest is offered to link an account instead.
void openFriends();

}  // namespace pennant
