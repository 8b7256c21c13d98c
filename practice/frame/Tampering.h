#pragma once

#include "base/Json.h"
#include "base/Random.h"

namespace practice {

/// JSON merge patch: objects merge member by member, null removes, anything else replaces.
pennant::JSONNode mergePatch(pennant::JSONNode target, const pennant::JSONNode& patch);

/// The value with each member named in `members`, at any depth, replaced by the value given there.
pennant::JSONNode patchedEverywhere(const pennant::JSONNode& value, const pennant::JSONNode& members);

/// The value with a few of the values inside it dropped, nulled, retyped or emptied.
pennant::JSONNode mangled(const pennant::JSONNode& value, pennant::Random& random);

}  // namespace practice
