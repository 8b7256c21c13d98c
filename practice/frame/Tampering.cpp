/*
 * Builds altered copies of JSON values: patched from the top down, replaced by member name at
 * every depth, or damaged at random. The last two start from an empty value of the same kind and
 * refill it while recursing.
 */
#include "practice/frame/Tampering.h"

namespace practice {

using pennant::JSONNode;

namespace {

/// Low enough that most answers still lead somewhere.
constexpr double kDamageRate = 0.03;

JSONNode emptied(const JSONNode& value) {
    if (value.isObject()) return JSONNode::object();
    if (value.isArray()) return JSONNode::array();
    return value.isString() ? JSONNode("") : JSONNode(0);
}

JSONNode damaged(const JSONNode& value, pennant::Random& random) {
    // Text becomes a number and everything else becomes text, so the type really changes.
    const JSONNode retyped = value.isString() ? JSONNode(-1) : JSONNode("mangled");
    const JSONNode choices[] = {JSONNode(), nullptr, retyped, emptied(value)};
    return random.pick(choices);
}

}  // namespace

JSONNode mergePatch(JSONNode target, const JSONNode& patch) {
    if (!patch.isObject()) return patch;
    if (!target.isObject()) target = JSONNode::object();
    for (const auto& [key, value] : patch.members()) {
        // An absent node removes the key, unlike a null one: {"a":1,"b":2} patched with
        // {"a":null,"b":3} gives {"b":3}.
        target.set(key, value.isNull() ? JSONNode() : mergePatch(target[key], value));
    }
    return target;
}

JSONNode patchedEverywhere(const JSONNode& value, const JSONNode& members) {
    JSONNode result = emptied(value);
    if (value.isArray()) {
        for (const JSONNode& element : value) result.push(patchedEverywhere(element, members));
    } else if (value.isObject()) {
        // A replacement goes in as it is and is not searched for further names.
        for (const auto& [key, member] : value.members())
            result.set(key, members.has(key) ? members[key] : patchedEverywhere(member, members));
    } else {
        return value;
    }
    return result;
}

JSONNode mangled(const JSONNode& value, pennant::Random& random) {
    if (!value.isObject() && !value.isArray()) return value;
    const auto inner = [&](const JSONNode& child) {
        // The chance is drawn for every child at every level, but a damaged child is not entered
        // again. The outermost value keeps its kind.
        return random.chance(kDamageRate) ? damaged(child, random) : mangled(child, random);
    };
    JSONNode result = emptied(value);
    if (value.isArray()) {
        for (const JSONNode& element : value) result.push(inner(element));
    } else {
        for (const auto& [key, member] : value.members()) result.set(key, inner(member));
    }
    return result;
}

}  // namespace practice
