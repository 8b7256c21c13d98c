/*
 * Implements the host's services as thin wrappers that name a static Java method, give its JNI
 * signature and pass the arguments on. `JniHost` owns three `JavaClass` objects, and each service
 * holds a reference to one of them. A call that fails in any way comes back as an empty optional,
 * which the services turn into a neutral value, an error code or, for HTTP requests, pass on as it
 * is. The account bridge is filled in later than the rest, by `registerAccountBridge`. HTTP
 * answers are not returned by the request but collected through `poll`.
 */
#include "hosts/jni/JniHost.h"

#include "platform/AnswerReader.h"

namespace pennant {
namespace {

// JNI looks classes up by names with slashes where Java source has dots.
constexpr const char* kUtilityClass = "com/qorworks/kdx/KDX";
constexpr const char* kBridgeClass = "com/vantro/marzipol/KeshBridge";

using Text = const std::string&;

/// A service that is the static methods of one class.
template <typename Service>
class OverJava : public Service {
public:
    explicit OverJava(const JavaClass& java) : java_(java) {}

protected:
    // Reads a string from a method without parameters. A null from Java, an exception and a
    // missing method all become the empty string, so callers can't tell them apart.
    std::string text(const char* method) const {
        return java_.call<std::string>(method, "()Ljava/lang/String;").value_or("");
    }

    // A reference and not a copy, so that a class assigned after the service was built is seen
    // here too. The owner of the class must outlive the service.
    const JavaClass& java_;
};

// Requests go out under a client number from `newClient`, and their answers are matched to that
// number again in `poll`. The signature strings must agree with the Java methods letter by letter,
// since a mismatch only shows at run time, as a logged or silent failure.
class JniHttp : public OverJava<HostHttp> {
public:
    using OverJava::OverJava;

    int newClient(int connectTimeoutMs, int readTimeoutMs) override {
        return java_.call<int>("newHttpClientInstance", "(II)I", connectTimeoutMs, readTimeoutMs).value_or(0);
    }
    // Empty optional means that Java could not be called or threw; any number is Java's own
    // result. Empty headers arrive in Java as null and not as an empty map.
    std::optional<int> get(int client, Text url, const Fields& headers) override {
        return java_.call<int>("requestGet", "(ILjava/lang/String;Ljava/util/Map;)I", client, url, headers);
    }
    // The two maps share a type, so only their order tells headers from form fields. The last
    // parameter, `Z`, is `secure`.
    std::optional<int> post(int client, Text url, const Fields& headers, const Fields& form, bool secure) override {
        return java_.call<int>("requestPost", "(ILjava/lang/String;Ljava/util/Map;Ljava/util/Map;Z)I", client, url,
                               headers, form, secure);
    }
    std::optional<int> postBody(int client, Text url, const Fields& headers, Text body) override {
        return java_.call<int>("requestPostBody", "(ILjava/lang/String;Ljava/util/Map;Ljava/lang/String;)I", client,
                               url, headers, body);
    }
    // Each round of the loop fetches one response, until Java returns null or the call or the
    // reading of its fields fails. The exchanges go to `answers_` first, so what is returned may
    // stem from an earlier poll.
    std::optional<Exchange> poll(int client) override {
        // What the app's threads have finished is taken at once, and read as JSON on the reader's thread.
        while (std::optional<Exchange> exchange = java_.read<Exchange>(
                   "getHttpClientResponse", "(I)Lcom/qorworks/kdx/QorHttpClient$Response;", readExchange, client)) {
            answers_.add(client, std::move(*exchange));
        }
        return answers_.take(client);
    }

private:
    static std::optional<Exchange> readExchange(JNIEnv* env, jobject response) {
        const jclass type = env->GetObjectClass(response);
        const jfieldID id = env->GetFieldID(type, "requestId", "I");
        // A failed field lookup leaves an exception pending, and no further lookup may run then.
        // Each one therefore depends on the one before, and the single test of `data` covers all
        // three. The exception is cleared by `threw` once `invoke` regains control.
        const jfieldID status = id ? env->GetFieldID(type, "resCode", "I") : nullptr;
        const jfieldID data = status ? env->GetFieldID(type, "data", "[B") : nullptr;
        if (!data) return std::nullopt;
        // A response whose `data` is null gives an exchange with an empty body, as `bytesOf` reads
        // null as empty.
        return Exchange{env->GetIntField(response, id), env->GetIntField(response, status),
                        bytesOf(env, static_cast<jbyteArray>(env->GetObjectField(response, data)))};
    }

    AnswerReader answers_;
};

class JniSettings : public OverJava<HostSettings> {
public:
    using OverJava::OverJava;

    // A failed read looks the same as a stored false, and likewise 0 and the empty string in the
    // getters below.
    bool getBool(Text key) override {
        return java_.call<bool>("getBoolForKey", "(Ljava/lang/String;)Z", key).value_or(false);
    }
    void setBool(Text key, bool value) override { java_.run("setBoolForKey", "(Ljava/lang/String;Z)V", key, value); }
    int getInteger(Text key) override {
        return java_.call<int>("getIntegerForKey", "(Ljava/lang/String;)I", key).value_or(0);
    }
    void setInteger(Text key, int value) override {
        java_.run("setIntegerForKey", "(Ljava/lang/String;I)V", key, value);
    }
    std::string getString(Text key) override {
        return java_.call<std::string>("getStringForKey", "(Ljava/lang/String;)Ljava/lang/String;", key).value_or("");
    }
    void setString(Text key, Text value) override {
        java_.run("setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V", key, value);
    }
};

class JniDevice : public OverJava<HostDevice> {
public:
    using OverJava::OverJava;

    std::string model() override { return text("getModel"); }
    std::string osVersion() override { return text("getOsVersion"); }
    std::string language() override { return text("getLanguage"); }
    void openUrl(Text url) override { java_.run("openURL", "(Ljava/lang/String;)V", url); }
    void vibrate() override { java_.run("playVibration", "()V"); }
    std::string udid() override { return text("getUDID"); }
    void testBridge() override { java_.run("JavaJniTestFunc", "()V"); }
};

class JniActivity : public OverJava<HostActivity> {
public:
    using OverJava::OverJava;

    void showUserAgreement(bool flag) override { java_.run("showUserAgreeUI", "(Z)V", flag); }
    void showTermsPage(Text url) override { java_.run("showUserAgreeTermsUIEx", "(Ljava/lang/String;)V", url); }

    void initNotices(bool flag) override { java_.run("initTalvane", "(Z)V", flag); }
    void setNoticeUserId(Text uid) override { java_.run("setTalvaneUid", "(Ljava/lang/String;)V", uid); }
    void showNoticePage(bool flag) override { java_.run("showTalvaneForNotice", "(Z)V", flag); }
    void showEventPage(bool flag) override { java_.run("showTalvaneForEvent", "(Z)V", flag); }

    void registerLocalPush(int id, Text title, Text message, int seconds) override {
        java_.run("registerLocalPush", "(ILjava/lang/String;Ljava/lang/String;I)V", id, title, message, seconds);
    }
    void unregisterLocalPush(int id) override { java_.run("unregisterLocalPush", "(I)V", id); }
    // The Java method takes ints, so the flags are widened to pick the `toValue` overload that
    // fills the int member of `jvalue`. Switches of true and false are sent as 1 and 0.
    void setPushSwitches(bool remote, bool night) override { java_.run("setPushs", "(II)V", int{remote}, int{night}); }
    // An empty optional never equals 1, so a failed call counts as not agreed, like any number
    // other than 1.
    bool remotePushAgreed() override { return java_.call<int>("getPushAgreeNotice", "()I") == 1; }
    bool nightPushAgreed() override { return java_.call<int>("getPushAgreeNight", "()I") == 1; }

    std::string deepLinkCoupon() override { return text("getDeepLinkCoupon"); }
    void resetDeepLinkCoupon() override { java_.run("resetDeepLinkCoupon", "()V"); }

    void setAnalyticsUser(int teamId, int friendCount) override {
        java_.run("setToastCloudUser", "(II)V", teamId, friendCount);
    }
    void trackEvent(Text category, Text action, Text label, int value, int level) override {
        java_.run("trackToastCloudEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)V", category,
                  action, label, value, level);
    }
    void trackTutorialComplete() override { java_.run("eventMATTutorialComplete", "()V"); }

    bool isOlderEditionInstalled() override { return java_.call<bool>("isAppInstalled", "()Z").value_or(false); }
    void removeOlderEdition() override { java_.run("removeApp", "()V"); }
};

// Each call but `initialize` carries a ticket that comes back with the answer. The returned int is
// only the immediate result of starting the call, or `kUnreachable` when Java could not be called
// or threw.
class JniAccounts : public OverJava<HostAccounts> {
public:
    using OverJava::OverJava;

    int initialize(Text appId, Text gameNumber, bool flag) override {
        return java_.call<int>("initialize", "(Ljava/lang/String;Ljava/lang/String;Z)I", appId, gameNumber, flag)
            .value_or(kUnreachable);
    }
    int auth(Ticket ticket) override { return ask(ticket, "auth", "(II)I"); }
    int logout(Ticket ticket) override { return ask(ticket, "logout", "(II)I"); }
    int guestAcquireUid(Ticket ticket) override { return ask(ticket, "guestAcquireUid", "(II)I"); }
    int guestBind(Text guestUid, Text platformUid, Ticket ticket) override {
        return ask(ticket, "guestBind", "(Ljava/lang/String;Ljava/lang/String;II)I", guestUid, platformUid);
    }
    int asyncRequest(Text path, Text body, Ticket ticket) override {
        // Refused before Java is reached, with a code distinct from `kUnreachable`.
        if (path.empty()) return kNoPath;
        // An empty body goes over as null, while the path is passed as a string.
        return ask(ticket, "asyncRequest", "(Ljava/lang/String;Ljava/lang/String;II)I", path, NullIfEmpty{body});
    }
    int socialRequest(Text service, Text path, Text body, Ticket ticket) override {
        return ask(ticket, "socialRequest", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;II)I", service,
                   path, NullIfEmpty{body});
    }
    int showDialog(Text name, Ticket ticket) override {
        return ask(ticket, "showDialog", "(Ljava/lang/String;II)I", name);
    }

private:
    template <typename... Args>
    int ask(Ticket ticket, const char* method, const char* signature, const Args&... args) const {
        // The callback number and the ticket follow the method's own arguments, which is why the
        // signatures given to `ask` end in `II`. With ticket 7, `auth` is called as auth(1, 7),
        // and `guestBind` as guestBind(guestUid, platformUid, 1, 7).
        return java_.call<int>(method, signature, args..., JniHost::kAnswerCallback, ticket).value_or(kUnreachable);
    }
};

class JniPlayGames : public OverJava<HostPlayGames> {
public:
    using OverJava::OverJava;

    void signIn() override { java_.run("pgsLogin", "()V"); }
    void showAchievements() override { java_.run("showAchievements", "()V"); }
    // An empty vector arrives as an empty list, not as null.
    void unlock(const std::vector<std::string>& ids) override {
        java_.run("unLockAchievementList", "(Ljava/util/ArrayList;)V", ids);
    }
    void increment(const std::vector<std::string>& ids) override {
        java_.run("incrementAchievementList", "(Ljava/util/ArrayList;)V", ids);
    }
};

}  // namespace

// The classes are declared before the services and so exist when the references to them are taken.
// `bridgeClass_` is left empty here: its calls give `kUnreachable` until the bridge is registered.
JniHost::JniHost(JNIEnv* env)
    : activityClass_(env, kActivityClass),
      utilityClass_(env, kUtilityClass),
      http_(std::make_unique<JniHttp>(utilityClass_)),
      settings_(std::make_unique<JniSettings>(utilityClass_)),
      device_(std::make_unique<JniDevice>(utilityClass_)),
      activity_(std::make_unique<JniActivity>(activityClass_)),
      accounts_(std::make_unique<JniAccounts>(bridgeClass_)),
      playGames_(std::make_unique<JniPlayGames>(activityClass_)) {}

// Members go in reverse order of declaration, so the services are gone before the classes they
// refer to.
JniHost::~JniHost() = default;

// Assigns into the existing object, which `JniAccounts` already refers to, so the service needn't
// be rebuilt. If the class isn't found, the object stays empty and account calls keep failing.
void JniHost::registerAccountBridge(JNIEnv* env) {
    bridgeClass_ = JavaClass(env, kBridgeClass);
}

}  // namespace pennant
