#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdint>
#include <string>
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

/// Fills each "{}" of a path and query with an argument, escaped so that it cannot change the route.
template <class... Args>
std::string route(const char* pattern, const Args&... args) {
    return fmt::format(fmt::runtime(pattern), routeArgument(fmt::to_string(args))...);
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
