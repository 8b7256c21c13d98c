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

std::optional<JSONNode> HostHttp::readAnswer(int status, std::string_view body) {
    constexpr int kOk = 200;
    const std::size_t first = body.find_first_not_of(" \t\r\n");
    if (status != kOk || first == std::string_view::npos || (body[first] != '{' && body[first] != '[')) {
        return std::nullopt;
    }
    return JSONNode::parse(body).value_or(JSONNode());
}

}  // namespace pennant
