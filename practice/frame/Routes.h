#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Json.h"

namespace practice {

using pennant::JSONNode;

class World;

/// `object({{"key", value}, ...})`; an absent value leaves its key out.
inline JSONNode object(std::initializer_list<JSONNode::Member> members = {}) {
    return JSONNode::object(members);
}

/// An array of `write(element)`.
JSONNode arrayOf(const auto& elements, auto write) {
    JSONNode list = JSONNode::array();
    for (const auto& element : elements) list.push(write(element));
    return list;
}

JSONNode arrayOf(const auto& elements) {
    return arrayOf(elements, [](const auto& element) { return JSONNode(element); });
}

inline const char* yesNo(bool flag) {
    return flag ? "Y" : "N";
}

struct Request {
    std::string method;
    /// Without the API prefix and the query.
    std::string path;
    /// The path's {placeholders}, the query and the form together.
    std::map<std::string, std::string> fields;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;

    /// Empty or 0 when the field is missing.
    std::string text(const std::string& name) const;
    int number(const std::string& name) const;
    int64_t number64(const std::string& name) const;
};

/// Thrown by a handler to answer with an error code. Nothing is rolled back, so check before changing the world.
struct Refusal {
    std::string code;
    JSONNode params = object();
};

struct Response {
    static constexpr int kOk = 200;
    static constexpr int kNotFound = 404;

    int status = kOk;
    std::string body;
};

/// What the features serve. Each `routes/<Name>Routes.cpp` defines `void add<Name>Routes(Routes&)`; the build calls it.
class Routes {
public:
    /// Gives the envelope's "data".
    using Handler = std::function<JSONNode(World&, const Request&)>;
    using RawHandler = std::function<Response(World&, const Request&)>;
    using Contribution = std::function<void(World&, JSONNode&)>;

    /// A call of the game API: "/teams/{teamId}/trophy". Of several matches, the one with fewest placeholders wins.
    void get(std::string pattern, Handler handler);
    void post(std::string pattern, Handler handler);
    /// A route outside the API and its envelope. A last "{name...}" takes the rest of the path.
    void raw(std::string method, std::string pattern, RawHandler handler);

    /// Adds to a part of an answer that several features fill, such as the lobby's "mainInfo" with its badges.
    void contribute(std::string part, Contribution contribution);
    /// Allows "+name" after a scenario; the feature asks `world.scenario.has(name)` when its state starts.
    void variant(std::string name) { variants_.insert(std::move(name)); }

    /// The route's answer: API calls in their envelope, and 404 for what nobody serves.
    Response answer(World& world, Request request, bool isApiCall) const;
    /// `json` with every contribution to the part.
    JSONNode complete(const std::string& part, World& world, JSONNode json) const;
    bool hasVariant(const std::string& name) const { return variants_.contains(name); }

private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        bool isApiCall;
        RawHandler handler;
    };

    void addApiCall(std::string method, const std::string& pattern, Handler handler);

    std::vector<Route> routes_;
    std::multimap<std::string, Contribution> contributions_;
    std::set<std::string> variants_;
};

/// The routes of every feature.
Routes allRoutes();

}  // namespace practice
