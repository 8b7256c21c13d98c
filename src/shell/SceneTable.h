#pragma once

#include <map>

#include "base/Object.h"
#include "model/SceneIndex.h"

namespace pennant {

class CommonScene;
class Screen;
enum class LiveSceneIndex : int;

/// Which class is the screen of each index. Every feature adds its own, in its Feature.cpp.
class SceneTable {
public:
    template <class T>
    void add(SceneIndex index) {
        screens_[index] = []() -> CommonScene* { return make<T>(); };
    }
    template <class T>
    void add(LiveSceneIndex index) {
        liveScreens_[index] = []() -> Screen* { return make<T>(); };
    }

    /// A new screen. An index that nobody added is a content fault and gives null.
    CommonScene* create(SceneIndex index) const;
    Screen* create(LiveSceneIndex index) const;

private:
    std::map<SceneIndex, CommonScene* (*)()> screens_;
    std::map<LiveSceneIndex, Screen* (*)()> liveScreens_;
};

SceneTable& sceneTable();

}  // namespace pennant
