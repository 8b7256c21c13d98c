/*
 * Makes the screen registered for an index by looking up its factory in one of two maps, one for
 * each mode. A missing index is reported as a content fault and comes back as null, so callers
 * have to check.
 */
#include "shell/SceneTable.h"

#include "base/ContentFault.h"
#include "base/Singleton.h"
#include "shell/CommonScene.h"

namespace pennant {
namespace {

template <class Index, class Factory>
auto createFrom(const std::map<Index, Factory>& table, Index index, const char* mode) -> decltype(Factory()(index)) {
    const auto entry = table.find(index);
    if (entry != table.end()) return entry->second(index);
    contentFault("no feature provides {} screen {}", mode, static_cast<int>(index));
    return nullptr;
}

}  // namespace

CommonScene* SceneTable::create(SceneIndex index) const {
    CommonScene* screen = createFrom(screens_, index, "general-manager");
    // The registered factory ignores its index argument, so a manager screen first learns its
    // index here.
    if (screen) screen->arrive({index, SceneIndex::None, {}});
    return screen;
}

Screen* SceneTable::create(LiveSceneIndex index) const {
    return createFrom(liveScreens_, index, "Live");
}

SceneTable& sceneTable() {
    return *MySingleton<SceneTable>::GetInstance();
}

}  // namespace pennant
