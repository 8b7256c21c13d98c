/*
 * Pins down how the base layer treats odd input and object lifetimes: JSON, handles and callbacks,
 * the message bus, text filling, logging, UTF-8 and path joining. The bus and the log sink outlive
 * a test, so the bus tests end with resetSingletons() and the log test takes its sink off.
 * Listeners are locals of their tests and must not stay subscribed beyond them. The handle tests
 * end a frame by hand with drainFramePool().
 */
#include <gtest/gtest.h>

#include "base/Callback.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Msg.h"
#include "base/Singleton.h"
#include "base/Text.h"
#include "base/Utf8.h"

namespace pennant {
namespace {

TEST(Json, ReadsWhatIsMissingOrMistypedAsTheFallback) {
    const JSONNode json = *JSONNode::parse(R"({"n":null,"big":1735689600000,"text":"12","list":[1],"huge":1e300})");
    // Looking inside a missing member gives another missing node, so a chain of lookups needs no
    // check before the fallback.
    EXPECT_EQ(json["nowhere"]["deeper"].at(3).asInt(7), 7);
    EXPECT_EQ(json["n"].asInt(7), 7);
    // A null that was parsed stays present: asString() spells it out, while asText() gives an
    // empty text.
    EXPECT_EQ(json["n"].asString(), "null");
    EXPECT_EQ(json["n"].asText(), "");
    EXPECT_EQ(json["big"].asInt64(), 1735689600000);
    EXPECT_EQ(json["big"].asString(), "1735689600000");
    EXPECT_EQ(json["text"].asInt(), 12);
    EXPECT_EQ(json["list"].asString("none"), "none");
    EXPECT_FALSE(json["list"]["key"].isPresent());
    // A number too large for int stops at the limit; a bare cast of 1e300 would be undefined.
    EXPECT_EQ(json["huge"].asInt(), INT_MAX);
}

TEST(Json, KeepsMemberOrderAndCopiesAreIndependent) {
    const std::string text = R"({"z":1,"a":{"y":[true,null],"b":"\"é"}})";
    JSONNode json = *JSONNode::parse(text);
    const JSONNode copy = json;
    // Setting an empty node removes the member, so "z" goes, while "a" is replaced.
    json.set("z", JSONNode()).set("a", 2);
    EXPECT_EQ(json.write(), R"({"a":2})");
    EXPECT_EQ(copy.write(), text);
}

TEST(Json, RefusesWhatIsNotJsonOrTooDeep) {
    using namespace std::string_literals;
    // The s suffix keeps embedded zero bytes: as a plain literal, "7\0" would end at the valid "7"
    // and parse.
    for (const std::string& text :
         {""s, "<html>"s, "{\"a\":"s, std::string(100000, '[') + std::string(100000, ']'), "7\0"s, "{}\0"s, "[1] \0 "s,
          "\"a\0\""s, "[1,]"s, "01"s, "1 2"s, "NaN"s, "\"\xff\""s, "\"\\udc00\""s, "\"\x01\""s}) {
        EXPECT_FALSE(JSONNode::parse(text)) << text.substr(0, 10);
    }
    // Nesting 64 deep must parse, while the 100000 levels above must be refused without exhausting
    // the stack.
    EXPECT_TRUE(JSONNode::parse(std::string(64, '[') + std::string(64, ']')));
}

TEST(Json, ReadsAndWritesNumbersAndTextsAsTheyAre) {
    const JSONNode json = *JSONNode::parse(
        "\xEF\xBB\xBF {\"id\":-9223372036854775808,\"max\":18446744073709551615,\"r\":[2.0,0.1,1e300,1.5e-7,1E5],"
        "\"s\":\"\\u00e9\\n\\u0000\\ud83d\\ude00\\/\",\"k\":1,\"k\":2} ");
    EXPECT_EQ(json["id"].asInt64(), INT64_MIN);
    EXPECT_EQ(json["max"].asInt64(), INT64_MAX);
    // Beyond 64 signed bits a number stops at INT64_MAX, a real keeps its point (1E5 becomes
    // 100000.0), and the last of two equal keys wins.
    EXPECT_EQ(json.write(),
              "{\"id\":-9223372036854775808,\"max\":9223372036854775807,"
              "\"r\":[2.0,0.1,1e+300,1.5e-07,100000.0],\"s\":\"\xC3\xA9\\n\\u0000\xF0\x9F\x98\x80/\",\"k\":2}");
    EXPECT_EQ(JSONNode(std::string_view("a\xff\"\x7f")).write(), "\"a\xEF\xBF\xBD\\\"\x7f\"");
}

struct Counter : Object {
    int add(int amount) { return total += amount; }
    int total = 0;
};

TEST(Handles, AnObjectLivesToTheFrameEndAndItsCallbacksLapseWithIt) {
    Counter* counter = make<Counter>();
    const Weak<Counter> weak = counter;
    // The callback passes two arguments to a method that takes one; the surplus bool is dropped.
    const Callback<int(int, bool)> add{counter, &Counter::add};
    Ref<Counter> held = counter;
    // Draining lets go of the pool's hold, which leaves `held` as the counter's sole owner.
    drainFramePool();
    EXPECT_EQ(add(2, true), 2);
    held.reset();
    EXPECT_FALSE(weak);
    // The target is gone, so the call does nothing and returns int's default, 0.
    EXPECT_EQ(add(2, true), 0);
}

TEST(Handles, ACallbackMayDropItselfAndItsTarget) {
    Ref<Counter> held = make<Counter>();
    drainFramePool();
    const Weak<Counter> weak = held.get();
    Callback<> callback;
    // Reading the captured text after callback.reset() shows that the closure, like its target,
    // lasts until the running call returns.
    callback = {held.get(), [&, witness = std::string(100, 'x')] {
                    callback.reset();
                    held.reset();
                    EXPECT_TRUE(weak);
                    EXPECT_EQ(witness.back(), 'x');
                }};
    callback();
    EXPECT_FALSE(weak);
}

TEST(MessageBus, DeliversOnceToThoseSubscribedWhenPublishingBegan) {
    struct Listener : MsgListenerProtocol {
        void process(const Msg&) override {
            ++heard;
            MsgManager::getInstance()->unsubscribeAll(silences);
        }
        int heard = 0;
        Listener* silences = nullptr;
    } first, second;
    first.silences = &second;
    // `first` subscribes twice but must hear a message once.
    for (Listener* listener : {&first, &first, &second}) MsgManager::getInstance()->subscribe(kMsgWaitBegins, listener);
    // `first` unsubscribes `second` during this delivery, yet `second` still hears it; the next
    // beginWait() reaches `first` alone, hence 2 and 1.
    beginWait();
    beginWait();
    endWait();
    EXPECT_EQ(first.heard, 2);
    EXPECT_EQ(second.heard, 1);
    resetSingletons();
}

TEST(MessageBus, DelayedMessagesWaitForTheNextFrameInTheirOrder) {
    struct Listener : MsgListenerProtocol {
        void process(const Msg& message) override {
            heard.push_back(message.id);
            // The answer is queued during processing and must wait for the next pass, or this one
            // would not end.
            if (message.id == kMsgWaitBegins) MsgManager::getInstance()->publishDelayed({kMsgWaitBegins});
        }
        std::vector<int> heard;
    } listener;
    MsgManager* bus = MsgManager::getInstance();
    bus->subscribe({kMsgWaitBegins, kMsgWaitEnds}, &listener);
    bus->publishDelayed({kMsgWaitEnds});
    bus->publishDelayed({kMsgWaitBegins});
    EXPECT_TRUE(listener.heard.empty());
    bus->processDelayMsgs();
    EXPECT_EQ(listener.heard, (std::vector<int>{kMsgWaitEnds, kMsgWaitBegins}));
    bus->processDelayMsgs();
    EXPECT_EQ(listener.heard.size(), 3U);
    resetSingletons();
}

TEST(Text, FillsOnlyItsOwnPlaceholders) {
    EXPECT_EQ(fillText("%s has %d", "Ada", 3), "Ada has 3");
    EXPECT_EQ(fillText("%2$s, %1$s", "a", "b"), "%2$s, %1$s");
    // A filled-in "%s" is not read again, and the second placeholder, left without an argument,
    // becomes empty.
    EXPECT_EQ(fillText("%n %x 5%% 7% %s%s %", "%s"), "%n %x 5%% 7% %s %");
}

TEST(Log, ASinkMayLogItsOwnFailure) {
    int lines = 0;
    // The sink logs from within itself; that inner line must not come back here, or the calls
    // would recurse without end.
    setLogSink([&lines](LogLevel, std::string_view) { logInfo("line {} was lost", ++lines); });
    logInfo("first");
    logInfo("second");
    setLogSink({});
    EXPECT_EQ(lines, 2);
}

TEST(Utf8, CountsCharactersAndSurvivesCutText) {
    const std::string text = "aé한😀";
    EXPECT_EQ(utf8::encode(utf8::decode(text)), text);
    EXPECT_EQ(utf8::substr(text, 1, 2), "é한");
    EXPECT_EQ(utf8::substr(text, 9), "");
    // Each bad byte gives one U+FFFD: two for the overlong pair, two for the cut character. The
    // literal is split so that "a" is not read as part of \xAF.
    EXPECT_EQ(utf8::decode("\xC0\xAF"
                           "a\xED\x95"),
              U"\uFFFD\uFFFDa\uFFFD\uFFFD");
}

TEST(Files, ANameCannotLeaveItsFolder) {
    EXPECT_EQ(safeJoin("/data", "photos/a..b.png"), "/data/photos/a..b.png");
    using namespace std::string_view_literals;
    for (const auto name : {""sv, "/etc/passwd"sv, "../x"sv, "a/../../x"sv, "a/.."sv, "..\\x"sv, "a\0b"sv}) {
        EXPECT_FALSE(safeJoin("/data", name)) << name;
    }
}

}  // namespace
}  // namespace pennant
