#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "api/ApiCallback.h"
#include "platform/HttpRequest.h"

// What the request builders are written with.
namespace pennant {

/// One form field; numbers travel as decimal text.
struct FormField {
    FormField(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
    FormField(std::string name, std::int64_t value) : FormField(std::move(name), std::to_string(value)) {}

    std::string name;
    std::string value;
};

using Form = std::vector<FormField>;

/// Percent-encodes all but the "," of id lists and "@".
std::string routeArgument(const std::string& text);

/// What each argument of a route becomes before it fills its field.
template <class>
using RouteText = std::string;

/// Never defined as constant, so that a pattern which does not match its arguments stops the compile here.
inline void routePatternDoesNotMatchItsArguments() {}

/// A route's path and query, checked as it compiles: one "{}" for each argument, no more and no fewer.
template <class... Args>
class RoutePattern {
public:
    template <class Text>
    requires std::convertible_to<const Text&, std::string_view>
    consteval RoutePattern(const Text& text) : format(text) {
        const std::string_view pattern = text;
        std::size_t fields = 0;
        for (std::size_t at = pattern.find("{}"); at != std::string_view::npos; at = pattern.find("{}", at + 2)) {
            ++fields;
        }
        if (fields != sizeof...(Args)) routePatternDoesNotMatchItsArguments();
    }

    /// Each argument fills its field as escaped text.
    fmt::format_string<RouteText<Args>...> format;
};

/// Fills each "{}" of a path and query with an argument, escaped so that it cannot change the route.
template <class... Args>
std::string route(RoutePattern<std::type_identity_t<Args>...> pattern, const Args&... args) {
    return fmt::format(pattern.format, routeArgument(fmt::to_string(args))...);
}

template <class T>
std::string commaList(const std::vector<T>& values) {
    return fmt::format("{}", fmt::join(values, ","));
}

/// A request to any address, not sent yet.
HttpRequestPtr makeRequest(HttpMethod method, std::string url, const Form& form, const ApiCallback& callback);

/// These send to a path of the game server; false means dropped, because a request is open.
bool sendGet(const std::string& path, const ApiCallback& callback);
bool sendPost(const std::string& path, const ApiCallback& callback);
bool sendPost(const std::string& path, const Form& form, const ApiCallback& callback);
bool sendSecurePost(const std::string& path, const Form& form, const ApiCallback& callback);

}  // namespace pennant
