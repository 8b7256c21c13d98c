/*
 * Tests the desktop host's HTTP client, settings file and sound lookup against real sockets and
 * real files. The HTTP tests talk to a local server that runs on its own thread, started before
 * the first request and stopped before that thread is joined. The file tests work in a temporary
 * folder named after the process, so that runs side by side do not meet, and remove it at the end.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <future>

#include "base/ContentFault.h"
#include "base/Files.h"
#include "hosts/common/SoundFile.h"
#include "hosts/desktop/CurlHttp.h"
#include "hosts/desktop/SettingsFile.h"
#include "stage/FileSearch.h"

namespace pennant {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

/// Valid for localhost in every way, except that it is signed with its own key.
std::shared_ptr<X509> selfSignedCertificate(EVP_PKEY& key) {
    constexpr long kDaySeconds = 24 * 3600;
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    // Issuer and subject are the same name, which together with signing by its own key makes the
    // certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Validity runs from a day ago to a day ahead, so that the dates give no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kDaySeconds);
    X509_set_pubkey(certificate.get(), &key);
    // Signing comes last because the signature covers the name, dates and public key set above.
    X509_sign(certificate.get(), &key, EVP_sha256());
    return certificate;
}

class CurlHttpTest : public testing::Test {
protected:
    // The port is bound before the thread starts, so `url` is known at once, and the constructor
    // waits until the server runs, so that a test's first request finds it listening.
    CurlHttpTest() {
        server_.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.status = request.has_header("memberToken") ? 200 : 400;
            response.body = request.get_param_value("name");
        });
        // Holds its request open until the destructor sets the promise. `get_future` may be called
        // once per promise, so a test can request this route a single time.
        server_.Get("/silent", [this](const auto&, auto&) { testEnded_.get_future().wait(); });
        url = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    // The order matters: the promise releases a handler still waiting in `/silent`, without which
    // the server could not finish; the client goes next, and `stop` then lets `listen_after_bind`
    // return, so that the thread can be joined.
    ~CurlHttpTest() override {
        testEnded_.set_value();
        http.reset();
        server_.stop();
    }

    // Waits first, because `value()` throws if the client has no finished exchange to hand over.
    HostHttp::Exchange finished(int client) {
        http->waitForExchanges();
        return http->poll(client).value();
    }

    // Optional so that the destructor can end the client while the server still runs.
    std::optional<CurlHttp> http{std::in_place};
    std::string url;

private:
    std::promise<void> testEnded_;
    httplib::Server server_;
    // Declared after `server_`, hence destroyed and joined before the server that it uses.
    std::jthread thread_;
};

TEST_F(CurlHttpTest, AFormArrivesWholeAndItsAnswerGoesToItsOwnClient) {
    const int client = http->newClient(5000, 5000);
    const int other = http->newClient(5000, 5000);
    // Holds the form's own separators, a space, a plus, a percent sign, a NUL and Korean text. The
    // `s` suffix keeps what follows the NUL, where a plain C string would end.
    const std::string name = "a&b=c +%\0야구"s;
    const std::optional<int> id = http->post(client, url + "/echo", {{"memberToken", "t"}}, {{"name", name}}, true);
    http->waitForExchanges();
    // Polled after the exchange has finished, so nothing here means that the answer was kept for
    // its own client, not that it is still on its way.
    EXPECT_FALSE(http->poll(other));
    const HostHttp::Exchange exchange = finished(client);
    EXPECT_EQ(exchange.requestId, id);
    EXPECT_EQ(exchange.status, 200);
    EXPECT_EQ(exchange.body, name);
}

TEST_F(CurlHttpTest, AnAnswerIsReadAsJsonOnTheHttpThread) {
    const int client = http->newClient(5000, 5000);
    const auto answer = [&](const std::string& body, const std::string& token) {
        http->post(client, url + "/echo", token.empty() ? HostHttp::Fields{} : HostHttp::Fields{{"memberToken", token}},
                   {{"name", body}}, false);
        return finished(client).json;
    };
    // The id is 2^53 + 1, which a double would round to 9007199254740992, so equality shows that
    // it was read as an integer.
    EXPECT_EQ(answer(R"( {"id":9007199254740993,"z":1,"a":[]})", "t"),
              JSONNode::object({{"id", int64_t{9007199254740993}}, {"z", 1}, {"a", JSONNode::array()}}));
    // A trailing NUL gives a present but empty node, unlike the next body, which gives no node at
    // all.
    EXPECT_EQ(answer("{\"a\":1}\0"s, "t"), JSONNode());
    EXPECT_EQ(answer("PK\3\4", "t"), std::nullopt);
    // An empty token leaves the header out, so the route answers 400, and even a well-formed body
    // yields no JSON.
    EXPECT_EQ(answer("{}", ""), std::nullopt);
}

TEST_F(CurlHttpTest, WhatFailsOrIsUnsafeFinishesAsAFailure) {
    // The second limit is 100 here, against 5000 in the other tests, because `/silent` does not
    // answer while the test runs.
    const int client = http->newClient(5000, 100);
    for (const std::string& address : {url + "/silent", "http://127.0.0.1:1/"s, "file:///etc/passwd"s}) {
        http->get(client, address, {});
        EXPECT_EQ(finished(client).status, HostHttp::kFailed) << address;
    }
    // Were the line break sent as it stands, it would start a second header, and the route, seeing
    // a `memberToken`, would answer 200.
    http->post(client, url + "/echo", {{"memberToken", "t\r\nOther: header"}}, {}, false);
    EXPECT_EQ(finished(client).status, HostHttp::kFailed);

    // Refused on the spot, before any connection is tried.
    http->post(client, "http://127.0.0.1@game.test/auth", {}, {}, true);
    EXPECT_EQ(http->poll(client).value().status, HostHttp::kFailed);
}

TEST(CurlHttpOverTls, NothingIsSentToAServerThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    httplib::SSLServer server(selfSignedCertificate(*key).get(), key.get());
    // Atomic because the handler counts on the server's threads while the test reads here.
    std::atomic<int> served = 0;
    server.Post("/auth", [&](const auto&, auto&) { ++served; });
    const std::string url = fmt::format("https://localhost:{}", server.bind_to_any_port("localhost"));
    const std::jthread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    CurlHttp http;
    const int client = http.newClient(5000, 5000);
    http.post(client, url + "/auth", {}, {{"sessionKey", "secret"}}, true);
    http.waitForExchanges();
    EXPECT_EQ(http.poll(client).value().status, HostHttp::kFailed);
    EXPECT_EQ(served, 0);

    // Only the certificate stood in the way.
    httplib::Client credulous(url);
    credulous.enable_server_certificate_verification(false);
    credulous.Post("/auth", "", "text/plain");
    EXPECT_EQ(served, 1);
    // Must come before the end of the scope, where the thread is joined: `listen_after_bind`
    // returns after a stop.
    server.stop();
}

TEST(SettingsFile, SurvivesARestartPrivatelyAndKeepsADamagedFileAside) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("pennant-settings-{}", getpid());
    const fs::path file = folder / "settings.json";
    // Each temporary `SettingsFile` stands for one run of the game; what a later one reads has to
    // come from the disk.
    SettingsFile(file).setString("guest_uid", "손님");
    // What a kill in mid-write leaves behind.
    ASSERT_TRUE(writeFile(folder / "settings.json.part", R"({"guest_uid":"cu)"));
    SettingsFile(file).setInteger("userTeamId", -3);
    EXPECT_EQ(SettingsFile(file).getString("guest_uid"), "손님");
    EXPECT_EQ(SettingsFile(file).getInteger("userTeamId"), -3);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // One text is cut short, the other is valid JSON but not an object; both must read as having
    // no settings. The second round damages the file anew, and its copy is numbered 2, leaving the
    // first one intact.
    for (const char* damage : {R"({"guest_uid":"cut)", "[]"}) {
        ASSERT_TRUE(writeFile(file, damage));
        SettingsFile damaged(file);
        EXPECT_EQ(damaged.getString("guest_uid"), "");
        damaged.setBool("musicDisabled", true);
    }
    EXPECT_EQ(readFile(folder / "settings.json.damaged-1"), R"({"guest_uid":"cut)");
    EXPECT_EQ(readFile(folder / "settings.json.damaged-2"), "[]");
    fs::remove_all(folder);
}

TEST(SoundFiles, AFoundSoundIsKeptAndAMissingOneIsReportedUntilItArrives) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("pennant-sounds-{}", getpid());
    FileSearch& search = *FileSearch::GetInstance();
    // The search is shared by the whole process, so its folders are noted here and put back at the
    // end for the tests that follow.
    const fs::path package = search.packageFolder();
    const fs::path writable = search.writableFolder();
    search.setFolders(folder / "package", folder / "writable");
    ASSERT_TRUE(writeFile(folder / "package/sounds/EF_1.wav", "RIFF"));
    ContentFaultRecorder faults;
    SoundFiles files;

    const std::string* found = files.find("sounds/EF_1.wav");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, (folder / "package/sounds/EF_1.wav").string());
    // Compares addresses, not texts: the second lookup must return the very string that was kept.
    EXPECT_EQ(files.find("sounds/EF_1.wav"), found);
    EXPECT_TRUE(faults.take().empty());

    EXPECT_EQ(files.find("sounds/EF_2.wav"), nullptr);
    EXPECT_EQ(files.find("sounds/EF_2.wav"), nullptr);
    // Two lookups give two faults, so a miss is not remembered, which is what lets the file be
    // found once it arrives.
    EXPECT_EQ(faults.take().size(), 2u);
    ASSERT_TRUE(writeFile(folder / "writable/sounds/EF_2.wav", "RIFF"));
    ASSERT_NE(files.find("sounds/EF_2.wav"), nullptr);
    EXPECT_EQ(*files.find("sounds/EF_2.wav"), (folder / "writable/sounds/EF_2.wav").string());

    search.setFolders(package, writable);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace pennant
