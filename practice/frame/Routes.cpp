/*
 * Finds the route that serves a request and runs it. Registration splits each pattern at its
 * slashes and stores it beside a handler of one common shape, so a game API handler, which gives
 * only data, is first wrapped in a function that builds the envelope. Answering compares the
 * request's segments with the stored ones, copies the placeholders' values into the request's
 * fields and calls the winner. Contributions are kept apart from the routes, by part, and run only
 * when that part is completed.
 */
#include "practice/frame/Routes.h"

#include <optional>
#include <span>

#include "base/Text.h"
#include "practice/world/World.h"

namespace practice {
namespace {

using Fields = std::map<std::string, std::string>;

/// The placeholders' values when the path fits the pattern.
std::optional<Fields> match(const std::vector<std::string>& pattern, const std::vector<std::string>& path) {
    constexpr std::string_view kRest = "...}";
    // A longer path may still fit, because a closing "{name...}" takes the surplus; without one,
    // the size check at the end turns it away.
    if (path.size() < pattern.size()) return std::nullopt;
    Fields fields;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::string& segment = pattern[i];
        if (segment.ends_with(kRest)) {
            // Cuts "{" and "...}" off the name: "{file...}" has 9 characters, so 9 - 1 - 4 leaves
            // "file". For the path a/b/c, the pattern a/{file...} gives file = "b/c".
            fields[segment.substr(1, segment.size() - 1 - kRest.size())] =
                pennant::join(std::span(path).subspan(i), "/");
            return fields;
        }
        if (segment.starts_with('{')) {
            fields[segment.substr(1, segment.size() - 2)] = path[i];
        } else if (segment != path[i]) {
            return std::nullopt;
        }
    }
    return path.size() == pattern.size() ? std::optional(fields) : std::nullopt;
}

}  // namespace

std::string Request::text(const std::string& name) const {
    const auto field = fields.find(name);
    return field == fields.end() ? std::string() : field->second;
}

int Request::number(const std::string& name) const {
    return JSONNode(text(name)).asInt();
}

int64_t Request::number64(const std::string& name) const {
    return JSONNode(text(name)).asInt64();
}

void Routes::get(std::string pattern, Handler handler) {
    addApiCall("GET", pattern, std::move(handler));
}

void Routes::post(std::string pattern, Handler handler) {
    addApiCall("POST", pattern, std::move(handler));
}

void Routes::raw(std::string method, std::string pattern, RawHandler handler) {
    routes_.push_back({std::move(method), pennant::split(pattern, '/'), false, std::move(handler)});
}

void Routes::addApiCall(std::string method, const std::string& pattern, Handler handler) {
    auto inEnvelope = [handler = std::move(handler)](World& world, const Request& request) {
        JSONNode envelope = object({{"time", world.now()}});
        try {
            const JSONNode data = handler(world, request);
            // A refusal still answers with status 200; only resultCode tells it from a success.
            // Other exceptions are not caught here and pass on to the caller.
            envelope.set("resultCode", "SUCCESS").set("data", data);
        } catch (const Refusal& refusal) {
            envelope.set("resultCode", refusal.code).set("errorParams", refusal.params);
        }
        return Response{.body = envelope.write()};
    };
    routes_.push_back({std::move(method), pennant::split(pattern, '/'), true, std::move(inEnvelope)});
}

void Routes::contribute(std::string part, Contribution contribution) {
    contributions_.emplace(std::move(part), std::move(contribution));
}

JSONNode Routes::complete(const std::string& part, World& world, JSONNode json) const {
    const auto [first, last] = contributions_.equal_range(part);
    // Entries of one part run in the order they were added, each seeing the JSON as the ones
    // before left it.
    for (auto entry = first; entry != last; ++entry) entry->second(world, json);
    return json;
}

Response Routes::answer(World& world, Request request, bool isApiCall) const {
    const std::vector<std::string> path = pennant::split(request.path, '/');
    const Route* best = nullptr;
    Fields placeholders;
    for (const Route& route : routes_) {
        if (route.method != request.method || route.isApiCall != isApiCall) continue;
        // "/teams/mine" with no placeholder beats "/teams/{teamId}" with one. On a tie the route
        // registered first stays, since the comparison is strict.
        if (auto fields = match(route.segments, path); fields && (!best || fields->size() < placeholders.size())) {
            best = &route;
            placeholders = std::move(*fields);
        }
    }
    if (!best) return {Response::kNotFound, "no such route"};
    // A placeholder overwrites a query or form field of the same name.
    for (auto& [name, value] : placeholders) request.fields[name] = std::move(value);
    return best->handler(world, request);
}

}  // namespace practice
