#pragma once

#include "base/Json.h"
#include "platform/Host.h"

namespace pennant {

/// A configuration from a JSON object whose keys are the names of its fields.
HostConfig hostConfigFrom(const JSONNode& json);

}  // namespace pennant
