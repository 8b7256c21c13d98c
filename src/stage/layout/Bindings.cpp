/*
 * Keeps an owner's members and handlers under their names. A layout load hands each named node to
 * assignMember, and reportMissingMembers then reports the required names that no load has offered.
 */
#include "stage/layout/Bindings.h"

#include "base/ContentFault.h"
#include "base/Find.h"

namespace pennant {

void Bindings::addMember(std::string name, bool required, std::function<bool(Node*)> assign) {
    members_.insert_or_assign(std::move(name), Member{std::move(assign), required});
}

bool Bindings::assignMember(std::string_view name, Node* node, std::string_view layoutPath) {
    const auto entry = members_.find(name);
    if (entry == members_.end()) return false;
    // Cleared even if the assignment below fails, so a node of the wrong type is not reported
    // again as missing.
    entry->second.missing = false;
    if (!entry->second.assign(node))
        contentFault("{}: member {} is not of the type its owner expects", layoutPath, name);
    return true;
}

void Bindings::reportMissingMembers(std::string_view layoutPath) const {
    for (const auto& [name, member] : members_) {
        if (member.missing) contentFault("{}: no member {}", layoutPath, name);
    }
}

const Bindings::Handler* Bindings::findTimeline(std::string_view name) const {
    return findIn(timelines_, name);
}

const Bindings::Handler* Bindings::findButton(std::string_view name) const {
    return findIn(buttons_, name);
}

}  // namespace pennant
