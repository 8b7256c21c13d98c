/*
 * Keeps one shared table of one-shot callbacks, stored by one screen and fired by another, and
 * wires layout buttons to the handlers that a set of bindings names for them.
 */
#include "shell/Grobal.h"

#include "base/Singleton.h"
#include "services/SoundPlayerUtils.h"
#include "stage/layout/Bindings.h"
#include "widget/LayoutButton.h"

namespace pennant {

g_Grobal* g_Grobal::sharedGrobal() {
    return MySingleton<g_Grobal>::GetInstance();
}

bool g_Grobal::has(NamedCallback name) const {
    const auto entry = callbacks_.find(name);
    // A call leaves its emptied entry in the map, so finding the key is not enough: the callback
    // itself must still be set.
    return entry != callbacks_.end() && entry->second;
}

bool g_Grobal::call(NamedCallback name, const std::vector<int>& arguments) {
    if (!has(name)) return false;
    // Taken out first: the callback may store its successor under the same name.
    callbacks_[name].take()(arguments);
    return true;
}

void g_Grobal::buttonCallbackLink(Node& node, const Bindings& bindings) {
    if (auto* button = dynamic_cast<LayoutButton*>(&node)) {
        // A button with no handler in these bindings keeps what it had, so several owners can link
        // the same tree in turn.
        if (const auto* handler = bindings.findButton(button->callbackName())) {
            button->setCallback(*handler);
            button->setClickEffect(SoundPlayerUtils::getInstance()->getButtonEffectName(button->callbackName()));
        }
    }
    for (Node* child : node.children()) buttonCallbackLink(*child, bindings);
}

}  // namespace pennant
