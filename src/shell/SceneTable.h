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
        screens_[index] = [](SceneIndex) -> CommonScene* { return make<T>(); };
    }
    /// A Live screen is made with its index; a manager screen learns its own as it arrives.
    template <class T>
    void add(LiveSceneIndex index) {
        liveScreens_[index] = [](LiveSceneIndex made) -> Screen* { return make<T>(made); };
    }

    /// A new screen. An index that nobody added is a content fault and gives null.
    CommonScene* create(SceneIndex index) const;
    Screen* create(LiveSceneIndex index) const;

private:
    std::map<SceneIndex, CommonScene* (*)(SceneIndex)> screens_;
    std::map<LiveSceneIndex, Screen* (*)(LiveSceneIndex)> liveScreens_;
};

SceneTable& sceneTable();

}  // namespace pennant
