#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"

namespace practice {

/// Where the game's API lies below the server's URL.
constexpr std::string_view kApiPrefix = "/kdx/api";

/// A request as it arrived.
struct SeenRequest {
    std::string method;
    /// Without the API prefix and the query.
    std::string path;
    /// Query and form fields together.
    std::map<std::string, std::string> fields;
};

/// A platform account that the scenario's device is already signed in to.
struct Account {
    std::string uid;
    std::string id;
    std::string email;
    std::string country;
};

/// Stands in for the game, storage, photo, coupon and layout servers: real HTTP, on loopback only.
class Server {
public:
    struct Options {
        /// A starting point, optionally with variants: "season" or "season+broke".
        std::string scenario = "new-user";
        uint64_t seed = 1;
        /// 0 takes any free port.
        int port = 0;
        /// Where the world is kept between runs; empty keeps nothing. A kept world of another scenario is replaced.
        std::filesystem::path stateDir;
        /// The resource archives and photos that the build made.
        std::filesystem::path storageDir;
        /// Milliseconds since 1970, called on the server's threads; by default the system clock.
        std::function<int64_t()> now;
    };

    /// Listens at once. Throws std::invalid_argument for an unknown scenario, std::runtime_error for a taken port.
    explicit Server(Options options);
    ~Server();

    /// "http://127.0.0.1:port".
    std::string url() const;
    /// What the scenario's device has in its settings store before the first launch: bools, ints and texts by key.
    pennant::JSONNode deviceSettings() const;
    std::optional<Account> account() const;

    void advance(int64_t seconds);
    /// The next such request gets this answer and does not reach the world. A path ending in "*" is a prefix.
    void answerNext(std::string method, std::string path, int status, std::string bytes);
    /// The next such answer's envelope is merge-patched; a patch with none of the envelope's keys applies to "data".
    void patchNext(std::string method, std::string path, pennant::JSONNode patch);
    /// The next such answer has every member that `members` names replaced, at whatever depth it lies.
    void patchEverywhereNext(std::string method, std::string path, pennant::JSONNode members);
    /// From now on, random values of every answer's data are dropped, nulled, retyped or emptied.
    void mangle(uint64_t seed);
    /// Every request so far, oldest first.
    std::vector<SeenRequest> requests() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace practice
