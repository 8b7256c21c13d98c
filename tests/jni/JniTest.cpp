#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdio>
#include <mutex>
#include <thread>

#include "base/Json.h"
#include "base/Text.h"
#include "hosts/desktop/Window.h"
#include "hosts/jni/JniHost.h"
#include "practice/Server.h"
#include "screens/developer/Feature.h"

namespace pennant {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The jar, the shared library and the package are found relative to the running program, so the
// working directory does not matter.
const std::filesystem::path kProgramFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();

std::mutex outputMutex;
std::string vmOutput;

// The VM calls this in place of vfprintf, possibly from its own threads, hence the lock. The text
// is kept for the fixture's check and still printed. Both copies hold at most 1023 characters,
// while the returned length is that of the whole text.
jint JNICALL captureVmOutput(FILE*, const char* format, va_list arguments) {
    char text[1024];
    const int length = std::vsnprintf(text, sizeof text, format, arguments);
    const std::scoped_lock lock(outputMutex);
    vmOutput += text;
    std::fputs(text, stderr);
    return length;
}

/// A process can start one JVM, once.
JNIEnv* vm() {
    // A JNIEnv belongs to one thread, here the one that calls first. Other threads must not use
    // this pointer.
    static JNIEnv* const env = [] {
        std::string classPath = "-Djava.class.path=" + (kProgramFolder / "../tests/jni/jni_stand_ins.jar").string();
        std::string check = "-Xcheck:jni";
        // The practice server ignores SIGPIPE.
        std::string signals = "-XX:+AllowUserSignalHandlers";
        // This option hands the VM the function in `extraInfo`. What -Xcheck:jni complains about
        // then arrives in `vmOutput`, where the fixture looks for "WARNING".
        std::string output = "vfprintf";
        JavaVMOption options[] = {{classPath.data(), nullptr},
                                  {check.data(), nullptr},
                                  {signals.data(), nullptr},
                                  {output.data(), reinterpret_cast<void*>(captureVmOutput)}};
        // JNI_FALSE makes the VM refuse options it does not recognise, so a mistyped option aborts
        // the run instead of being skipped.
        JavaVMInitArgs arguments{JNI_VERSION_1_6, std::size(options), options, JNI_FALSE};
        JavaVM* machine = nullptr;
        JNIEnv* created = nullptr;
        if (JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&created), &arguments) != JNI_OK) std::abort();
        return created;
    }();
    return env;
}

class JniTest : public testing::Test {
protected:
    // Runs while the members still exist, since `takeCalls` needs `calls`. Swapping the output for
    // an empty string keeps one test's warning from failing the next as well. Whatever the VM
    // prints while the members are destroyed is checked by the following test.
    ~JniTest() override {
        takeCalls();
        const std::scoped_lock lock(outputMutex);
        EXPECT_THAT(std::exchange(vmOutput, {}), Not(HasSubstr("WARNING")));
    }

    // The Java side returns its record as one string with a line for each call, in call order.
    // `value()` throws if the call itself failed.
    std::vector<std::string> takeCalls() const {
        return split(trim(calls.call<std::string>("take", "()Ljava/lang/String;").value()), '\n');
    }
    HostHttp::Exchange finished(int client) {
        // There is no time limit: an exchange that never finishes hangs the test here.
        for (;; std::this_thread::yield()) {
            if (const auto exchange = host.http().poll(client)) return *exchange;
        }
    }

    JavaClass calls{vm(), "com/pennant/host/Calls"};
    JavaClass activity{vm(), JniHost::kActivityClass};
    JniHost host{vm()};
};

TEST_F(JniTest, SettingsAndDeviceFactsCrossWhole) {
    // The `s` suffix keeps the NUL and what follows it. JNI's modified UTF-8 writes NUL as two
    // bytes and the stadium sign as a surrogate pair, unlike plain UTF-8, so a conversion that
    // ignores the difference would damage this text.
    const std::string text = "야구 🏟\0end"s;
    host.settings().setString("text", text);
    host.settings().setInteger("number", -7);
    host.settings().setBool("flag", true);
    EXPECT_EQ(host.settings().getString("text"), text);
    EXPECT_EQ(host.settings().getInteger("number"), -7);
    EXPECT_TRUE(host.settings().getBool("flag"));
    EXPECT_EQ(host.settings().getString("never written"), "");

    HostDevice& device = host.device();
    EXPECT_THAT((std::array{device.model(), device.osVersion(), device.language(), device.udid()}),
                ElementsAre("jvm 🏟", "17", "en", "udid"));
    device.openUrl("https://a.test");
    device.vibrate();
    device.testBridge();
    EXPECT_THAT(takeCalls(), ElementsAre("openURL https://a.test", "playVibration", "JavaJniTestFunc"));
}

TEST_F(JniTest, WhatCannotBeCalledOrThrowsGivesTheDefault) {
    // A method or class that does not exist gives an empty result rather than an exception, so a
    // wrong signature shows up only as a missing value or call.
    EXPECT_FALSE(activity.call<int>("noSuchMethod", "()I"));
    EXPECT_FALSE(JavaClass(vm(), "no/such/Class").call<int>("any", "()I"));
    // No client numbered 99 was created, so no request id comes back.
    EXPECT_FALSE(host.http().get(99, "http://127.0.0.1:1", {}));
    EXPECT_EQ(host.accounts().auth(1), HostAccounts::kUnreachable);
    // A new native thread starts out unattached to the VM, and the model read there is empty
    // instead of "jvm 🏟". The join keeps the fixture alive until the thread is done.
    std::thread([this] { EXPECT_EQ(host.device().model(), ""); }).join();
}

TEST_F(JniTest, RequestsTravelThroughTheUtilityClass) {
    practice::Server server({});
    // The answer is queued as "/main" although the request asks for "/kdx/api/main". Its NUL byte
    // shows that the body crosses by length, and since it is not JSON, `json` stays empty.
    server.answerNext("GET", "/main", 200, "a\0b"s);
    const int client = host.http().newClient(5000, 5000);
    const std::optional<int> id = host.http().get(client, server.url() + "/kdx/api/main", {{"memberToken", ""}});
    const HostHttp::Exchange answer = finished(client);
    EXPECT_EQ(answer.requestId, id);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body, "a\0b"s);
    EXPECT_FALSE(answer.json);
    server.answerNext("GET", "/main", 200, R"({"resultCode": "SUCCESS"})");
    host.http().get(client, server.url() + "/kdx/api/main", {{"memberToken", ""}});
    EXPECT_EQ(finished(client).json.value()["resultCode"].asText(), "SUCCESS") << "read before it is handed out";

    // Nothing is expected to listen on port 1, so this gives the failed status. The record shows
    // that the empty map crosses as null, and that the two earlier `get` calls left no line in it.
    host.http().post(client, "http://127.0.0.1:1/", {}, {{"name", "🏟"}}, true);
    EXPECT_EQ(finished(client).status, HostHttp::kFailed);
    EXPECT_THAT(takeCalls(), ElementsAre("requestPost http://127.0.0.1:1/ null {name=🏟} true"));

    host.http().postBody(client, server.url() + "/upload", {}, "kind=raw");
    // The answer itself does not matter, but waiting for it makes sure the server has the request
    // before its list is read.
    finished(client);
    EXPECT_EQ(server.requests().back().fields["kind"], "raw");
}

// A method that is not found would be skipped quietly, so the whole record is compared, in order.
// Arguments of the same type differ within a call, such as 6 and 7, so swapped ones would show.
TEST_F(JniTest, EveryActivityAndPlayGamesMethodIsFoundByItsSignature) {
    HostActivity& services = host.activity();
    services.showUserAgreement(false);
    services.showTermsPage("url");
    services.initNotices(false);
    services.setNoticeUserId("uid");
    services.showNoticePage(true);
    services.showEventPage(false);
    services.registerLocalPush(1, "title", "message", 2);
    services.unregisterLocalPush(3);
    services.setAnalyticsUser(4, 5);
    services.trackEvent("a", "b", "c", 6, 7);
    services.trackTutorialComplete();
    services.isOlderEditionInstalled();
    services.removeOlderEdition();
    host.playGames().signIn();
    host.playGames().showAchievements();
    host.playGames().unlock({"x", "y"});
    host.playGames().increment({});
    EXPECT_THAT(
        takeCalls(),
        ElementsAre("showUserAgreeUI false", "showUserAgreeTermsUIEx url", "initTalvane false", "setTalvaneUid uid",
                    "showTalvaneForNotice true", "showTalvaneForEvent false", "registerLocalPush 1 title message 2",
                    "unregisterLocalPush 3", "setToastCloudUser 4 5", "trackToastCloudEvent a b c 6 7",
                    "eventMATTutorialComplete", "isAppInstalled", "removeApp", "pgsLogin", "showAchievements",
                    "unLockAchievementList [x, y]", "incrementAchievementList []"));

    // The two switches are always set to opposite values, so a mix-up of remote and night would
    // fail in both rounds.
    for (const bool remote : {true, false}) {
        services.setPushSwitches(remote, !remote);
        EXPECT_EQ(services.remotePushAgreed(), remote);
        EXPECT_EQ(services.nightPushAgreed(), !remote);
    }
    // Plays the part of Java opening a link. The coupon remains readable until it is reset.
    activity.run("openLink", "(Ljava/lang/String;)V", "GIFT"s);
    EXPECT_EQ(services.deepLinkCoupon(), "GIFT");
    services.resetDeepLinkCoupon();
    EXPECT_EQ(services.deepLinkCoupon(), "");
}

TEST_F(JniTest, EveryAccountMethodIsFoundByItsSignature) {
    // The bridge must be registered first: without it, `auth` answers `kUnreachable`, as an
    // earlier test expects.
    host.registerAccountBridge(vm());
    HostAccounts& accounts = host.accounts();
    EXPECT_THAT((std::array{accounts.initialize("app", "7", false), accounts.auth(1), accounts.logout(2),
                            accounts.guestAcquireUid(3), accounts.guestBind("guest", "uid", 4),
                            accounts.asyncRequest("user/me", "", 5), accounts.socialRequest("service", "path", "{}", 6),
                            accounts.showDialog("cafe", 7)}),
                testing::Each(HostAccounts::kAccepted));
    // An empty path is refused before it reaches Java, so the record below has no line for request
    // 8. Empty data with a path is accepted and crosses as null, as in request 5.
    EXPECT_EQ(accounts.asyncRequest("", "", 8), HostAccounts::kNoPath);
    EXPECT_THAT(takeCalls(), ElementsAre("initialize app 7 false", "auth 1", "logout 2", "guestAcquireUid 3",
                                         "guestBind guest uid 4", "asyncRequest user/me null 5",
                                         "socialRequest service path {} 6", "showDialog cafe 7"));
}

/// A folder of the test's own outside the build tree, removed with it.
struct TemporaryFolder {
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pennant-jni-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer, and
        // `pattern` then holds the real name.
        if (!mkdtemp(pattern.data())) std::abort();
        path = pattern;
    }
    ~TemporaryFolder() {
        // The overload with an error code does not throw for file system errors, so a folder that
        // cannot be removed does not end the process from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

/// The shared library itself, loaded and driven by the Java stand-ins against a practice server.
class JniLibraryTest : public JniTest {
protected:
    JniLibraryTest() {
        std::filesystem::create_directories(writable);
        JSONNode achievements = JSONNode::array();
        // Gives the ids "2" to "36". They are plain numbers so that the unlocked ones can be
        // recognised in the record, such as [7, 8, 9, 10, 11].
        for (int number = 2; number <= 36; ++number) achievements.push(std::to_string(number));
        const JSONNode configuration = JSONNode::object({{"serverUrl", server.url()},
                                                         {"achievementIds", achievements},
                                                         {"packageFolder", (kProgramFolder / "package").string()},
                                                         {"writableFolder", writable.string()}});
        activity.run("create", "(Ljava/lang/String;Ljava/lang/String;)V", (kProgramFolder / "libpennant.so").string(),
                     configuration.write());

        // The uid is that of the practice server's account, so the sign-in on the Java side and
        // the server speak of the same player.
        const JSONNode answer = JSONNode::object({{"error_code", 0},
                                                  {"is_registered", true},
                                                  {"uid", server.account()->uid},
                                                  {"did", "jvm"},
                                                  {"sessionkey", "key"}});
        bridge.run("answerWith", "(Ljava/lang/String;)V", answer.write());
        // A first download would wait for the user's consent.
        host.settings().setString("max_res_ver", "1");
    }

    /// Runs frames until the game has made a call that starts with `prefix`.
    bool runUntilCalled(const std::string& prefix) {
        // Stops after 5000 frames, or when `frame` returns false or cannot be called. Calls taken
        // in the same batch as the match are discarded, so a later `takeCalls` does not see them.
        for (int frame = 0; frame < 5000 && renderer.call<bool>("frame", "()Z") == true; ++frame) {
            for (const std::string& call : takeCalls()) {
                EXPECT_FALSE(call.starts_with("log ")) << call;
                if (call.starts_with(prefix)) return true;
            }
        }
        return false;
    }

    // The order of these members matters. `writable` is built from `folder`, and as members are
    // destroyed in reverse, the server and the window are gone before the folder is removed.
    TemporaryFolder folder;
    const std::filesystem::path writable = folder.path / "files";
    practice::Server server{{.scenario = "season", .storageDir = kProgramFolder / "storage"}};
    Window window{{480, 320}, Window::Kind::Offscreen};
    JavaClass renderer{vm(), "com/pennant/host/GameRenderer"};
    JavaClass bridge{vm(), "com/vantro/marzipol/KeshBridge"};
};

TEST_F(JniLibraryTest, RunsFromLaunchToASignedInGame) {
    renderer.run("nativeInit", "(II)V", 480, 320);
    // The remaining steps need a signed-in game, so the test ends here if this call never comes.
    ASSERT_TRUE(runUntilCalled("setToastCloudUser"));

    // A second surface does not start the game again.
    renderer.run("nativeInit", "(II)V", 480, 320);
    renderer.run("nativeTouch", "(IIFF)V", 0, 0, 1.f, 1.f);
    renderer.run("nativeTouch", "(IIFF)V", 3, 0, 1.f, 1.f);
    renderer.run("nativeInsertText", "(Ljava/lang/String;)V", "x"s);
    for (const char* entry :
         {"nativeDeleteBackward", "nativeFinishText", "nativeBackKey", "nativeOnPause", "nativeOnResume"}) {
        renderer.run(entry, "()V");
    }
    activity.run("nativeUnLockAllAchievement", "()V");
    // The entries above may cause other calls too, so only the presence of these three is checked,
    // not their order.
    EXPECT_THAT(takeCalls(),
                testing::IsSupersetOf({"pauseAllEffects", "resumeMusic", "unLockAchievementList [7, 8, 9, 10, 11]"}));
    EXPECT_EQ(renderer.call<bool>("frame", "()Z"), true);

    // A build without the developer scenes passes at this point, as the message box below comes
    // from them.
    if (!hasDeveloperScenes()) return;
    JavaClass(vm(), "com/qorworks/kdx/KDX").run("nativeCppFunc", "()V");
    EXPECT_THAT(takeCalls(), testing::Contains(testing::StartsWith("showMessageBox JNI Test Java에서")));
}

}  // namespace
}  // namespace pennant
