#pragma once

#include <string_view>

#include "base/Json.h"

namespace pennant {

/// JSON written out in a test; throws if it is malformed.
inline JSONNode json(std::string_view text) {
    return JSONNode::parse(text).value();
}

}  // namespace pennant
