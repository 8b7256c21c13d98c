/*
 * Keeps a list of the live opener entries, which register themselves when constructed, so that
 * unfilled ones can be named.
 */
#include "shell/Openers.h"

#include <algorithm>

#include "base/Singleton.h"

namespace pennant {
namespace {

std::vector<const OpenerEntry*>& entries() {
    // Created on first use, so it exists before the first entry registers.
    static std::vector<const OpenerEntry*> entries;
    return entries;
}

}  // namespace

OpenerEntry::OpenerEntry(const char* name) : name_(name) {
    entries().push_back(this);
}

OpenerEntry::~OpenerEntry() {
    // Otherwise `unfilledOpeners` would read a destroyed entry.
    std::erase(entries(), this);
}

std::vector<std::string> unfilledOpeners() {
    std::vector<std::string> names;
    for (const OpenerEntry* entry : entries()) {
        if (!entry->isFilled()) names.emplace_back(entry->name());
    }
    return names;
}

Openers& openers() {
    return *MySingleton<Openers>::GetInstance();
}

}  // namespace pennant
