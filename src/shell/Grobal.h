#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Callback.h"

namespace pennant {

class Bindings;
class Node;
struct HttpResponse;

/// The tasks through which one screen or popup asks another to call it back.
enum class NamedCallback {
    RosterBottomObj,        ///< Saves the batting order before the player leaves it.
    RosterBottomMoveScene,  ///< Repeats the tap that had to wait for that save.
    FromPlayerRegist_Regist,
    FromPlayerRegist_Dismiss,
    MangerAppoint,  ///< Called with the manager's id and the seasons of a signed contract.
    ChangeLadderGrade,
    SkillPopColseNext,
};

/// The table of named one-shot callbacks. An entry is forgotten when it is called or its target goes.
class g_Grobal {
public:
    /// The function may leave the argument out.
    using OneShot = Callback<void(const std::vector<int>&)>;

    static g_Grobal* sharedGrobal();

    /// Replaces what is stored under the name.
    void store(NamedCallback name, OneShot callback) { callbacks_[name] = std::move(callback); }
    bool has(NamedCallback name) const;
    /// False, and nothing happens, when nothing is stored.
    bool call(NamedCallback name, const std::vector<int>& arguments = {});
    void erase(NamedCallback name) { callbacks_.erase(name); }

    /// Gives each button below `node` the handler of its callback name, and its click sound.
    static void buttonCallbackLink(Node& node, const Bindings& bindings);

    /// Posts a body to any server, past the game server's gate. The callback runs in a later frame, on failure too.
    static void HttpRequestPost(const std::string& url, const std::map<std::string, std::string>& headers,
                                const std::string& body, Callback<void(const HttpResponse&)> callback);

private:
    std::map<NamedCallback, OneShot> callbacks_;
};

}  // namespace pennant
