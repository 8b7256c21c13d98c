#include "base/Singleton.h"

#include <vector>

#include "base/Object.h"

namespace pennant {
namespace {

std::vector<void (*)()>& destroyers() {
    static std::vector<void (*)()> list;
    return list;
}

}  // namespace

void detail::registerSingleton(void (*destroy)()) {
    destroyers().push_back(destroy);
}

void resetSingletons() {
    drainFramePool();
    // A destructor may ask for another singleton, which then joins the list.
    while (!destroyers().empty()) {
        const auto destroy = destroyers().back();
        destroyers().pop_back();
        destroy();
        drainFramePool();
    }
}

}  // namespace pennant
