#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Singleton.h"
#include "model/LiveSceneIndex.h"
#include "model/SceneIndex.h"
#include "stage/Geometry.h"

namespace pennant {

class Bindings;
class LoaderLibrary;
class Node;

/// The layouts that ship with the game.
inline constexpr const char* kPackagingLayouts = "packaging/ccbi";
/// The layouts that arrive with the resource download.
inline constexpr const char* kServerLayouts = "server/ccbi";
inline constexpr const char* kSceneLayouts = "server/ccbi/scene";
inline constexpr const char* kLiveLayouts = "server/ccbi/Live";

/// The one place where layout files become node trees, in the player's language.
/// A file that cannot be read is a content fault and gives null. `bindings` may be null where it is a pointer.
class CCBFileController : public MySingleton<CCBFileController> {
public:
    CCBFileController();
    ~CCBFileController();

    /// The node types that layouts may use; the application adds the widgets at launch.
    LoaderLibrary& library() { return *library_; }

    /// The name of a screen's layout; empty for an index without one.
    static std::string getSceneName(SceneIndex index);
    static std::string getLiveSceneName(LiveSceneIndex index);

    /// Loads a whole path. A root that follows its parent's size takes `parentSize`, by default the screen's.
    Node* loadPath(const std::string& path, Bindings* bindings, std::optional<Size> parentSize = {});
    /// Loads `file`, which begins with "/", from a folder. The root's `timelines()` are the file's.
    Node* loadCCBIFile(const std::string& file, Bindings* bindings, const std::string& folder = kServerLayouts);

    /// Adds a general-manager screen's layout to `owner`, checks its members and has the scene's sound played.
    /// The context's scene indices move on even when the load fails.
    Node* createScene(Node& owner, Bindings& bindings, SceneIndex index, const std::string& folder = kSceneLayouts);
    /// Adds a Live screen's layout to `owner` and checks its members.
    Node* loadScene(Node& owner, Bindings& bindings, LiveSceneIndex index);

    /// Has the image loaders decode the pictures that a screen's layout names, at the screen's scale, so that they
    /// are ready, or nearly, when the screen's answer has come. For when its request is sent.
    void prefetchScene(SceneIndex index);
    void prefetchScene(LiveSceneIndex index);

private:
    Node* loadScreen(Node& owner, Bindings& bindings, const std::string& name, const std::string& folder);
    void prefetchImages(const std::string& name, const std::string& folder);

    std::unique_ptr<LoaderLibrary> library_;
};

}  // namespace pennant
