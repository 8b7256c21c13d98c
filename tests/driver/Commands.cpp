/*
 * Turns one line of a script into actions on the game and checks of what it did. runCommand finds
 * the table entry whose words open the line, and the entry's function reads its arguments from the
 * left through Words. Actions go to the Pilot, orders to the practice server go through serverOf,
 * and expectations run frames until they hold or the Pilot's patience ends. Problems are reported
 * by throwing Failure. Expected requests and host calls are removed from the Pilot's records as
 * they are met, so the order of lines in a script matters.
 */
#include "tests/driver/Commands.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <cstdio>
#include <iomanip>
#include <ranges>
#include <sstream>

#include "app/AppDelegate.h"
#include "base/Files.h"
#include "base/Text.h"
#include "hosts/desktop/HostPages.h"
#include "practice/Server.h"
#include "services/CCBFileController.h"
#include "stage/Director.h"
#include "tests/driver/Pilot.h"
#include "tests/driver/Routines.h"
#include "tests/driver/Script.h"

namespace pennant::driver {
namespace {

// Keeps the complaint of a failed request expectation short; the newest requests are the ones
// listed.
constexpr std::size_t kRequestsInReport = 8;
/// The screen that a journey's points are written for.
constexpr Size kJourneyScreen{1136, 640};

/// The arguments of a line, taken from the left.
class Words {
public:
    // Copies the text, so a Words may outlive the view it was made from.
    explicit Words(std::string_view text) : stream_{std::string(text)} {}

    // A "#" where an argument would begin starts a comment, so an argument that begins with one
    // has to be quoted.
    bool atEnd() { return peek() == EOF || peek() == '#'; }
    // Moves past spaces before looking, so callers see the first character of the next argument,
    // or EOF.
    int peek() { return (stream_ >> std::ws).peek(); }
    /// Passes over these words, however they are spaced; false if others come.
    bool skip(std::string_view phrase) {
        // Compares whole words and stops at the first that differs. The words read by then are
        // gone, so after a false result this reader no longer stands where it did.
        return std::ranges::all_of(split(phrase, ' '), [this](const std::string& expected) {
            std::string word;
            return stream_ >> word && word == expected;
        });
    }
    /// A word, or a text in double quotes.
    std::string text() {
        std::string word;
        // Without an opening quote, std::quoted reads a plain word; inside quotes, a backslash
        // lets a quote through. An empty text in quotes counts as an argument.
        if (atEnd() || !(stream_ >> std::quoted(word))) throw Failure("an argument is missing");
        return word;
    }
    /// Like `text`, but without quotes it is the rest of the line, up to a comment.
    std::string fileName() {
        if (peek() == '"') return text();
        // A comment needs a space before its "#", so `a#b.json # note` gives `a#b.json`.
        const std::string line = rest();
        return std::string(trim(std::string_view(line).substr(0, line.find(" #"))));
    }
    /// A request's path, with or without the API's prefix.
    std::string route() {
        // The Pilot strips the same prefix from the requests it records, so both spellings in a
        // script match them.
        const std::string path = text();
        return path.starts_with(practice::kApiPrefix) ? path.substr(practice::kApiPrefix.size()) : path;
    }
    /// A name and a value, which may be in double quotes, with "=" between them.
    std::pair<std::string, std::string> field() {
        std::string name;
        // Reaching the end of the text while looking for "=" means there was none. With `a=1 b=
        // c="x y"`, three calls give "1", an empty value and "x y".
        if (!std::getline(stream_ >> std::ws, name, '=') || stream_.eof()) throw Failure("expected field=value");
        return {name, stream_.peek() == ' ' || stream_.peek() == EOF ? "" : text()};
    }
    template <class Number>
    Number number() {
        Number value{};
        // Reads as far as the number goes: of `12x` the "x" stays behind, and runCommand reports
        // it as one argument too many if nothing else takes it.
        if (!(stream_ >> value)) throw Failure("expected a number");
        return value;
    }
    /// A point of the journey's screen, kept at its place from the centre on a screen of another
    /// shape (screens and popups keep their content about the centre), and never off the screen.
    Vec2 point() {
        // Braces fix the order of evaluation, so x is read before y.
        const Vec2 written{number<float>(), number<float>()};
        const Size screen = director().designSize();
        // On a 960x640 screen the centre is 88 to the left of the journey's, 480 against 568: a
        // written x of 1000 becomes 912, and 50 becomes -38, which is then clamped to 0.
        const Vec2 moved = written + screen.center() - kJourneyScreen.center();
        return {std::clamp(moved.x, 0.f, screen.width), std::clamp(moved.y, 0.f, screen.height)};
    }
    JSONNode json() {
        // Takes all that is left of the line, a "#" included, so JSON has to be the last argument
        // and no comment can follow it.
        const std::optional<JSONNode> value = JSONNode::parse(rest());
        if (!value) throw Failure("expected JSON");
        return *value;
    }

private:
    std::string rest() {
        std::string line;
        std::getline(stream_, line);
        return line;
    }

    std::istringstream stream_;
};

// The complaint is built even when the condition holds, so it must not depend on the failure
// having happened.
void require(bool condition, const std::string& complaint) {
    if (!condition) throw Failure(complaint);
}

practice::Server& serverOf(const Context& context) {
    practice::Server* server = context.pilot.game().practiceServer();
    require(server, "only the practice server takes orders");
    // Lets exchanges under way finish first, so an order applies to requests that come after it
    // and does not race with one being answered.
    context.pilot.game().host().http().waitForExchanges();
    return *server;
}

practice::Server& tamperWithServer(const Context& context) {
    // Set for orders that make the server answer other than by its own rules; moving its clock
    // goes through serverOf and leaves the flag alone.
    context.pilot.serverMisbehaves = true;
    return serverOf(context);
}

Vec2 tapTarget(const Context& context, Words& words) {
    const std::string target = words.text();
    // An "l" can open no number, so it must be "last", which the Pilot takes as index -1.
    if (!words.atEnd() && words.peek() == 'l') {
        require(words.skip("last"), "expected a number or last");
        return context.pilot.tap(target, -1);
    }
    const int ordinal = words.atEnd() ? 1 : words.number<int>();
    require(ordinal >= 1, "matches are counted from 1");
    // Scripts count from 1 and the Pilot from 0: `tap Play 2` asks for index 1.
    return context.pilot.tap(target, ordinal - 1);
}

void tap(const Context& context, Words& words) {
    // A digit means a point, so a target whose name starts with a digit has to be quoted; the
    // quote is then what peek sees.
    if (std::isdigit(words.peek())) return context.pilot.tap(words.point());
    tapTarget(context, words);
}

void expectScreen(const Context& context, Words& words) {
    const std::string name = words.text();
    require(context.pilot.waitUntil([&] { return screenName() == name; }), "another screen is showing");
}

void expectPopup(const Context& context, Words& words) {
    const std::string name = words.text();
    const auto holds = [&] {
        // The popup may lie anywhere in the stack, not just on top. The word "none" is reserved
        // for an empty stack.
        return name == "none" ? popupNames().empty() : std::ranges::count(popupNames(), name) > 0;
    };
    require(context.pilot.waitUntil(holds), name == "none" ? "a popup is open" : "that popup is not open");
}

template <bool kShown>
void expectText(const Context& context, Words& words) {
    const std::string text = words.text();
    // The negative form passes as soon as the text is absent in one look; it does not watch for
    // the text coming back.
    require(context.pilot.waitUntil([&] { return Sight().shows(text) == kShown; }),
            kShown ? "that text is not on screen" : "that text is on screen");
}

/// Reads METHOD PATH [field=value …]; "*" in the path or a value stands for anything.
auto requestPattern(Words& words) {
    // Braces fix the order here too: the method is read before the path.
    Pilot::Request wanted{words.text(), words.route(), {}};
    while (!words.atEnd()) wanted.fields.insert(words.field());
    const auto fits = [](const std::string& pattern, const std::string& text) {
        return pattern == text || fnmatch(pattern.c_str(), text.c_str(), 0) == 0;
    };
    // Captures by value, as the pattern outlives this call. Fields that the pattern does not name
    // may be present in the request; a named one must exist and fit.
    return [=](const Pilot::Request& sent) {
        return sent.method == wanted.method && fits(wanted.path, sent.path) &&
               std::ranges::all_of(wanted.fields, [&](const auto& field) {
                   return sent.fields.contains(field.first) && fits(field.second, sent.fields.at(field.first));
               });
    };
}

/// Waits for an entry that matches and takes the newest such, so that no entry meets two expectations.
template <class Entry>
bool takeMatch(Pilot& pilot, std::vector<Entry>& entries, const auto& matches) {
    if (!pilot.waitUntil([&] { return std::ranges::any_of(entries, matches); })) return false;
    // base() points one past the entry found. In A B A C, a search for A from the back stops at
    // index 2, base() is index 3, and one less erases index 2; the older A is left for another
    // expectation.
    entries.erase(std::find_if(entries.rbegin(), entries.rend(), matches).base() - 1);
    return true;
}

void expectRequest(const Context& context, Words& words) {
    std::vector<Pilot::Request>& requests = context.pilot.requests;
    if (takeMatch(context.pilot, requests, requestPattern(words))) return;
    std::string report = "no such request; the latest were:";
    // The smaller of the two counts is taken because a span cannot give more entries than it has.
    // Requests that met earlier expectations are no longer among them.
    for (const Pilot::Request& sent : std::span(requests).last(std::min(kRequestsInReport, requests.size()))) {
        report += fmt::format("\n    {} {}", sent.method, sent.path);
        for (const auto& [name, value] : sent.fields) report += fmt::format(" {}={}", name, value);
    }
    throw Failure(report);
}

void expectNoRequest(const Context& context, Words& words) {
    // Looks once and does not wait: it covers what was sent before this line and not yet taken by
    // an expectation.
    require(std::ranges::none_of(context.pilot.requests, requestPattern(words)), "that request was sent");
}

void expectHost(const Context& context, Words& words) {
    std::vector<std::string>& journal = context.pilot.hostJournal;
    const auto mentions = [piece = words.text()](const std::string& line) { return contains(line, piece); };
    if (!takeMatch(context.pilot, journal, mentions))
        throw Failure("the host was asked only for: " + join(journal, "; "));
}

void expectQuit(const Context& context, Words&) {
    // Works although waitUntil gives up when the game quits, since the condition is tested before
    // that.
    require(context.pilot.waitUntil([&] { return context.pilot.hasQuit(); }), "the game is still running");
}

void serverAnswer(const Context& context, Words& words) {
    const std::string method = words.text();
    const std::string path = words.route();
    const int status = words.number<int>();
    // With no file named, the answer has an empty body.
    std::optional<std::string> body = "";
    if (!words.atEnd()) {
        const std::filesystem::path file = words.fileName();
        // Looked for beside the script first, then as written, relative to the working directory.
        body = readToEnd(context.scriptFolder / file);
        if (!body) body = readToEnd(file);
        require(body.has_value(), "cannot read " + file.string());
    }
    // Comes after all reading, so a line with a bad argument leaves the server as it was.
    tamperWithServer(context).answerNext(method, path, status, *body);
}

void serverPatch(const Context& context, Words& words) {
    // Read into variables one by one, because the order in which a call evaluates its arguments is
    // not fixed.
    const std::string method = words.text();
    const std::string path = words.route();
    tamperWithServer(context).patchNext(method, path, words.json());
}

void serverPatchEverywhere(const Context& context, Words& words) {
    const std::string method = words.text();
    const std::string path = words.route();
    tamperWithServer(context).patchEverywhereNext(method, path, words.json());
}

void serverMangle(const Context& context, Words& words) {
    tamperWithServer(context).mangle(words.number<std::uint64_t>());
    // Mangled answers can name assets that do not exist; the Pilot then stops counting those as
    // content faults.
    context.pilot.toleratesMissingAssets = true;
}

void enterMode(const Context& context, Words& words) {
    const std::string goal = words.text();
    require(goal == "manager" || goal == "live" || goal == "modes" || goal == "title",
            "expected manager, live, modes or title");
    enter(context.pilot, goal);
}

void drag(const Context& context, Words& words) {
    // From a named target, the finger holds first: it picks up what it names rather than moving the list under it.
    const bool fromTarget = !std::isdigit(words.peek());
    // aim waits for the target to come to rest, so frames may pass before the finger goes down.
    const Vec2 from = fromTarget ? context.pilot.aim(words.text()) : words.point();
    context.pilot.drag(from, words.point(), fromTarget);
}

void shot(const Context& context, Words& words) {
    // The name is checked even when no output folder is set, with "." in its place, so a bad one
    // fails in either kind of run.
    const auto file = safeJoin(context.outFolder.value_or("."), words.text() + ".png");
    require(file.has_value(), "that name leads out of the output folder");
    context.pilot.waitForStillness();
    // The wait above happens with or without a folder, so both kinds of run spend the same frames
    // here.
    if (context.outFolder) context.pilot.saveShot(*file);
}

/// Lays a layout that no screen owns over the game; the back key takes it away.
void show(const Context&, Words& words) {
    const std::string path = words.text();
    Node* layout = CCBFileController::GetInstance()->loadPath(path, nullptr);
    require(layout, "cannot load " + path);
    director().overlay().addChild(make<HostPage>(path, layout, nullptr));
}

void state(const Context& context, Words&) {
    context.pilot.waitForStillness();
    if (context.outFolder) fmt::print("{}\n", Sight().toJson().write());
    // Output to a pipe is buffered; flushing lets a reader have the state while the script goes
    // on.
    std::fflush(stdout);
}

/// Halves a file of the data folder, as a crash, a full disk or a bad card may leave it.
void cutFile(const Context& context, Words& words) {
    const auto file = safeJoin(context.pilot.dataFolder(), words.fileName());
    require(file.has_value(), "that name leads out of the data folder");
    std::error_code error;
    // Integer division: 1001 bytes become 500. For a missing file the resize fails as well, so the
    // error is set for the check below.
    std::filesystem::resize_file(*file, std::filesystem::file_size(*file, error) / 2, error);
    require(!error, "cannot cut " + file->string());
}

void expectDataUnder(const Context& context, Words& words) {
    const auto megabytes = words.number<std::uintmax_t>();
    require(words.skip("MB"), "expected a size in MB");
    std::uintmax_t bytes = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(context.pilot.dataFolder(), error)) {
        if (entry.is_regular_file(error)) bytes += entry.file_size(error);
    }
    // A shift by 20 turns megabytes into bytes, 3 into 3145728, and the total must stay below
    // that. The complaint rounds down.
    require(bytes < megabytes << 20, fmt::format("the data folder holds {} MB", bytes >> 20));
}

void runMonkey(const Context& context, Words& words) {
    // Read ahead of the seed in a statement of its own, for the order of arguments in a call is
    // not fixed.
    const int actions = words.number<int>();
    monkey(context.pilot, actions, words.number<std::uint64_t>());
}

void accountAnswer(const Context& context, Words& words) {
    const std::string call = words.text();
    // Answers queue up by call name; the Pilot uses each once, oldest first.
    context.pilot.accountAnswers[call].push_back(words.json());
}

// One row of the table: the words that open a line, the function for the rest of it, and whether
// the game must still be running.
struct Command {
    enum class Needs { RunningGame, Nothing };

    std::string_view name;
    void (*run)(const Context&, Words&);
    Needs needs = Needs::RunningGame;
};

constexpr auto kAnyTime = Command::Needs::Nothing;

// The first entry that fits wins, so a name that begins another has to come after it: "server
// patch everywhere" stands before "server patch". A double tap looks for its target once and sends
// the second tap to the point the first one hit.
const Command kCommands[] = {
    {"enter", enterMode},
    {"tap", tap},
    {"double-tap", [](const Context& context, Words& words) { context.pilot.tap(tapTarget(context, words)); }},
    {"drag", drag},
    {"back", [](const Context& context, Words&) { context.pilot.game().backKey(); }},
    {"type", [](const Context& context, Words& words) { context.pilot.type(words.text()); }},
    {"wait", [](const Context& context, Words& words) { context.pilot.wait(words.number<double>()); }},
    {"restart", [](const Context& context, Words&) { context.pilot.restart(); }, kAnyTime},
    {"background", [](const Context&, Words&) { AppDelegate::enterBackground(); }},
    {"foreground", [](const Context&, Words&) { AppDelegate::enterForeground(); }},
    {"expect screen", expectScreen},
    {"expect popup", expectPopup},
    {"expect text", expectText<true>},
    {"expect no text", expectText<false>},
    {"expect request", expectRequest, kAnyTime},
    {"expect no request", expectNoRequest, kAnyTime},
    {"expect host", expectHost, kAnyTime},
    {"expect quit", expectQuit, kAnyTime},
    {"expect data under", expectDataUnder, kAnyTime},
    {"disk cut", cutFile, kAnyTime},
    {"server advance",
     [](const Context& context, Words& words) { serverOf(context).advance(words.number<std::int64_t>()); }, kAnyTime},
    {"server answer", serverAnswer, kAnyTime},
    {"server patch everywhere", serverPatchEverywhere, kAnyTime},
    {"server patch", serverPatch, kAnyTime},
    {"server mangle", serverMangle, kAnyTime},
    {"account answer", accountAnswer, kAnyTime},
    {"device",
     [](const Context& context, Words& words) { context.pilot.game().host().deviceState().setAll(words.json()); },
     kAnyTime},
    {"show", show},
    {"shot", shot},
    {"state", state, kAnyTime},
    {"watch match", [](const Context& context, Words&) { watchMatch(context.pilot); }},
    {"monkey", runMonkey},
};

}  // namespace

void runCommand(const Context& context, std::string_view line) {
    // Each candidate gets a fresh Words, because a failed skip has already used up words. An empty
    // line or a lone comment matches nothing and ends as an unknown command.
    const auto* command =
        std::ranges::find_if(kCommands, [&](const Command& candidate) { return Words(line).skip(candidate.name); });
    require(command != std::end(kCommands), "unknown command");
    require(command->needs == kAnyTime || !context.pilot.hasQuit(), "the game has quit");
    Words words(line);
    words.skip(command->name);
    command->run(context, words);
    // Checked after the command has run, so its effects stand even when the line is then refused.
    require(words.atEnd(), "too many arguments");
    // Orders to the stand-ins take no time, so that several can precede the request they are meant for.
    if (!line.starts_with("server") && !line.starts_with("account") && !line.starts_with("device"))
        context.pilot.settle();
}

}  // namespace pennant::driver
