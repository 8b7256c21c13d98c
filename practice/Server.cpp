/*
 * Runs a small HTTP server on the local machine that answers game requests from a simulated world.
 * A request goes through `serve`: a scripted answer is used if one fits, otherwise the routes work
 * on the world, an API call saves it, and the reply may then be patched or mangled. The worker
 * threads and the `Server` methods that queue scripted behaviour share the world and the queues
 * under one mutex. The constructor returns once the server is running, and the destructor stops it
 * and waits for its thread.
 */
#include "practice/Server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "base/Files.h"
#include "base/Log.h"
#include "practice/frame/Routes.h"
#include "practice/frame/Tampering.h"
#include "practice/world/World.h"

namespace practice {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// Two workers can read requests side by side, but `serve` holds the mutex while answering, so the
// world sees one request at a time.
constexpr int kWorkerThreads = 2;

int64_t systemNow() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

/// Something to do to the next request of a kind.
template <class Action>
struct Pending {
    std::string method;
    std::string path;
    Action action;
};

template <class Action>
std::optional<Action> takeMatching(std::vector<Pending<Action>>& list, const Request& request) {
    // The oldest fitting entry wins and is removed, so each acts once, and two entries for one
    // path serve two requests in the order they were queued.
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        const std::string& path = entry->path;
        const bool fits =
            path.ends_with('*') ? request.path.starts_with(path.substr(0, path.size() - 1)) : path == request.path;
        if (!fits || entry->method != request.method) continue;
        // Moved out first, because erasing destroys the entry.
        Action action = std::move(entry->action);
        list.erase(entry);
        return action;
    }
    return std::nullopt;
}

// Tells whether a patch is meant for the whole reply or for its `data`. {"gold": 5} has none of
// these keys and is wrapped as {"data": {"gold": 5}}, whereas {"gold": 5, "time": 1} is applied to
// the top level as it stands.
bool addressesEnvelope(const JSONNode& patch) {
    return patch.has("data") || patch.has("resultCode") || patch.has("errorParams") || patch.has("time");
}

}  // namespace

class Server::Impl {
public:
    explicit Impl(Options given)
        : options(std::move(given)),
          routes(allRoutes()),
          world(Scenario::named(options.scenario, routes), options.seed, routes) {
        // The clock must be set before the world is restored or started, and both must be done
        // before `listen` lets requests in.
        if (!options.now) options.now = systemNow;
        world.storageDir = options.storageDir;
        world.setOutsideTime(options.now());
        if (!restoreWorld()) world.start();
        listen();
    }

    ~Impl() {
        http.stop();
        // `stop` makes the listening call return. Without the join, destroying a running thread
        // would end the process.
        listener.join();
    }

    Options options;
    const Routes routes;
    /// Guards everything below it.
    std::mutex mutex;
    World world;
    std::vector<Pending<Response>> answers;
    std::vector<Pending<JSONNode>> patches;
    std::vector<Pending<JSONNode>> everywherePatches;
    // Empty until `mangle` is called; from then on it affects each API reply that isn't scripted.
    std::optional<pennant::Random> mangler;
    std::vector<SeenRequest> seen;

    // Callers hold the mutex. An unchanged world isn't written again, and since `lastSaved`
    // changes only after a successful write, a failed save is tried again next time.
    void saveWorld() {
        if (options.stateDir.empty()) return;
        JSONNode state = world.saved();
        if (state == lastSaved) return;
        if (!pennant::writeFile(worldFile(), state.write())) {
            pennant::logWarning("the practice world could not be saved to {}", worldFile().string());
            return;
        }
        lastSaved = std::move(state);
    }

private:
    std::filesystem::path worldFile() const { return options.stateDir / "world.json"; }

    // False when no directory is set, the text can't be parsed or the world refuses it; the
    // constructor then starts a new world.
    bool restoreWorld() {
        if (options.stateDir.empty()) return false;
        const auto state = JSONNode::parse(pennant::readFile(worldFile()).value_or(""));
        return state && world.restore(*state);
    }

    void listen() {
        const auto handler = [this](const httplib::Request& in, httplib::Response& out) { serve(in, out); };
        http.Get(".*", handler).Post(".*", handler);
        http.set_tcp_nodelay(true);
        // An idle connection would hold a worker, and with it the shutdown, until it timed out.
        http.set_keep_alive_max_count(1);
        http.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
        // The library's default lets two servers share a port, and each would get half of the requests.
        http.set_socket_options([](socket_t socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });

        int port = options.port;
        // Port 0 lets the system choose a free port, which `port` then holds; any other port must
        // be had exactly. Failure throws before the listener thread exists, so there is nothing to
        // join.
        if (port == 0 ? (port = http.bind_to_any_port(kLoopback)) < 0 : !http.bind_to_port(kLoopback, port)) {
            throw std::runtime_error(fmt::format("cannot listen on port {}", options.port));
        }
        world.url = fmt::format("http://{}:{}", kLoopback, port);
        listener = std::thread([this] { http.listen_after_bind(); });
        // Stopping a server that has not yet begun to run does nothing.
        while (!http.is_running()) std::this_thread::yield();
    }

    void serve(const httplib::Request& in, httplib::Response& out) {
        const bool isApiCall = in.path.starts_with(kApiPrefix);
        Request request{
            in.method, in.path.substr(isApiCall ? kApiPrefix.size() : 0), {in.params.begin(), in.params.end()}};
        // HTTP header names ignore case, so they are stored in lower case for lookup. Of a
        // repeated header the last value stays.
        for (const auto& [name, value] : in.headers) request.headers[pennant::toLower(name)] = value;
        for (const auto& [name, part] : in.files) request.fields[name] = part.content;
        request.body = in.body;

        const std::lock_guard lock(mutex);
        seen.push_back({request.method, request.path, request.fields});
        // A scripted answer bypasses the world entirely: its clock isn't set, nothing is saved,
        // and queued patches wait for a later request.
        std::optional<Response> response = takeMatching(answers, request);
        if (!response) {
            world.setOutsideTime(options.now());
            response = routes.answer(world, request, isApiCall);
            if (isApiCall) {
                if (response->status == Response::kNotFound)
                    pennant::logWarning("no route for {} {}", request.method, request.path);
                saveWorld();
            }
            // Only the reply text is altered, so the world keeps the true result.
            tamper(request, response->body, isApiCall);
        }
        out.status = response->status;
        out.set_content(response->body, isApiCall ? "application/json" : "application/octet-stream");
    }

    void tamper(const Request& request, std::string& body, bool isApiCall) {
        // Both queues are consulted before the body is parsed, so one request can use up an entry
        // of each, even if its body turns out not to be JSON.
        const std::optional<JSONNode> patch = takeMatching(patches, request);
        const std::optional<JSONNode> everywhere = takeMatching(everywherePatches, request);
        const bool mangles = mangler && isApiCall;
        // Leaves an untouched reply byte for byte as the route wrote it.
        if (!patch && !everywhere && !mangles) return;
        std::optional<JSONNode> answer = JSONNode::parse(body);
        if (!answer) return;
        if (patch) {
            answer = mergePatch(*answer, !isApiCall || addressesEnvelope(*patch) ? *patch : object({{"data", *patch}}));
        }
        if (everywhere) answer = patchedEverywhere(*answer, *everywhere);
        if (mangles) {
            // Mangling comes last, over any patches, and spares the other members such as
            // `resultCode` and `time`.
            for (const char* key : {"data", "errorParams"}) answer->set(key, mangled((*answer)[key], *mangler));
        }
        body = answer->write();
    }

    JSONNode lastSaved;
    httplib::Server http;
    std::thread listener;
};

Server::Server(Options options) : impl_(std::make_unique<Impl>(std::move(options))) {}

Server::~Server() = default;

std::string Server::url() const {
    return impl_->world.url;
}

JSONNode Server::deviceSettings() const {
    return impl_->world.scenario.deviceSettings();
}

std::optional<Account> Server::account() const {
    return impl_->world.scenario.account();
}

void Server::advance(int64_t seconds) {
    const std::lock_guard lock(impl_->mutex);
    impl_->world.advance(seconds);
    // Saved at once, so that the jump in time survives a restart even if no request follows.
    impl_->saveWorld();
}

void Server::answerNext(std::string method, std::string path, int status, std::string bytes) {
    const std::lock_guard lock(impl_->mutex);
    impl_->answers.push_back({std::move(method), std::move(path), {status, std::move(bytes)}});
}

void Server::patchNext(std::string method, std::string path, JSONNode patch) {
    const std::lock_guard lock(impl_->mutex);
    impl_->patches.push_back({std::move(method), std::move(path), std::move(patch)});
}

// Kept in a queue apart from `patchNext`, so both can act on the same reply, this one second.
void Server::patchEverywhereNext(std::string method, std::string path, JSONNode members) {
    const std::lock_guard lock(impl_->mutex);
    impl_->everywherePatches.push_back({std::move(method), std::move(path), std::move(members)});
}

void Server::mangle(uint64_t seed) {
    const std::lock_guard lock(impl_->mutex);
    impl_->mangler.emplace(seed);
}

// Copies the list under the lock. It includes requests that got a scripted answer.
std::vector<SeenRequest> Server::requests() const {
    const std::lock_guard lock(impl_->mutex);
    return impl_->seen;
}

}  // namespace practice
