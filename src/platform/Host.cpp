#include "platform/Host.h"

#include <stdexcept>

namespace pennant {
namespace {

// Not a singleton: the host outlives a restart of the game.
Host* installedHost = nullptr;

}  // namespace

Host& host() {
    if (!installedHost) throw std::logic_error("the game has no host");
    return *installedHost;
}

void installHost(Host* host) {
    installedHost = host;
}

}  // namespace pennant
