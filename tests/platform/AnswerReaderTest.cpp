/*
 * Hands exchanges of two clients to one AnswerReader and checks that each client takes its own in
 * the order they were added, with the JSON already read where that applies.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/AnswerReader.h"

namespace pennant {
namespace {

TEST(AnswerReader, GivesEachClientItsExchangesInOrderAndRead) {
    AnswerReader reader;
    reader.add(1, {10, 200, R"({"a": 1})"});
    reader.add(2, {20, 200, "not JSON"});
    reader.add(1, {11, 500, R"({"b": 2})"});
    reader.add(1, {12, 200, R"({"c": )"});
    // Polls until an exchange is ready, as take may come back empty before that; if none ever
    // came, this would not return.
    const auto next = [&reader](int client) {
        for (;; std::this_thread::yield()) {
            if (std::optional<HostHttp::Exchange> exchange = reader.take(client)) return *exchange;
        }
    };

    const HostHttp::Exchange answer = next(1);
    EXPECT_EQ(answer.requestId, 10);
    EXPECT_EQ(answer.json.value()["a"].asInt(), 1);
    EXPECT_EQ(answer.body, R"({"a": 1})");
    const HostHttp::Exchange failure = next(1);
    EXPECT_EQ(failure.requestId, 11);
    EXPECT_FALSE(failure.json) << "only a successful answer is read";
    const HostHttp::Exchange damaged = next(1);
    EXPECT_FALSE(damaged.json.value().isPresent());
    const HostHttp::Exchange other = next(2);
    EXPECT_EQ(other.requestId, 20);
    // This was a 200 too, yet json is unset, whereas the truncated object above has a json value
    // that is not present.
    EXPECT_FALSE(other.json);
    EXPECT_FALSE(reader.take(1));
    EXPECT_FALSE(reader.take(2));
}

}  // namespace
}  // namespace pennant
