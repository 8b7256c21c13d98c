// The native methods that the app's Java side calls; docs/embedding.md lists them. All but the account platform's
// answer must be called on the rendering thread.

#include <jni.h>

#include "app/AppDelegate.h"
#include "base/Log.h"
#include "hosts/common/SystemClock.h"
#include "hosts/jni/JniAudio.h"
#include "hosts/jni/JniHost.h"
#include "platform/Activity.h"
#include "platform/HostConfigJson.h"
#include "platform/KeshApiServer.h"
#include "platform/PlayGames.h"
#include "stage/Director.h"
#include "stage/Renderer.h"
#include "stage/TextInput.h"

using namespace pennant;

namespace {

/// What lives from the loading of the library to the end of the process, which has no native shutdown.
struct Library {
    explicit Library(JNIEnv* env) : host(env), audio(env), activity(env, JniHost::kActivityClass) {}

    JniHost host;
    JniAudio audio;
    JavaClass activity;
    /// Null until the game has been launched.
    std::unique_ptr<Renderer> renderer;
};

// Set by JNI_OnLoad, which runs before Java can call the functions below, so they use it without a
// check.
Library* library = nullptr;

// The numbers that Java passes as the phase: 0 for began up to 3 for cancelled.
enum TouchPhase : jint { kBegan, kMoved, kEnded, kCancelled };

// The renderer doubles as the sign of a launch, since nativeInit makes it just before launching
// and afterwards only replaces it.
bool isLaunched() {
    return library->renderer != nullptr;
}

// Asks the activity for its configuration as JSON text. With no text, or text that cannot be
// parsed, an empty node takes its place and the launch still goes on.
void launch(Size frameSize) {
    const auto text = library->activity.call<std::string>("getConfiguration", "()Ljava/lang/String;");
    const JSONNode config = JSONNode::parse(text.value_or("")).value_or(JSONNode());
    // The host gets its configuration before the launch, so the game finds it there from its first
    // moment.
    library->host.setConfig(hostConfigFrom(config));
    AppDelegate::launch({.frameSize = frameSize,
                         .packageFolder = config["packageFolder"].asText(),
                         .writableFolder = config["writableFolder"].asText(),
                         .clock = systemClock(),
                         .audio = &library->audio});
    // Text fields open and close the phone's keyboard through the activity.
    TextInput::GetInstance()->setKeyboardSwitch(
        [](bool open, const Rect&) { library->activity.run("showKeyboard", "(Z)V", open); });
}

}  // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
    JNIEnv* env = nullptr;
    // Returning JNI_ERR makes Java's loading of the library fail, so nothing runs without an
    // environment.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return JNI_ERR;
    // The library comes first because both the installed host and the log sink below reach into
    // it.
    library = new Library(env);
    installHost(&library->host);
    // From here on log messages go to the activity's log method, with the level as a plain number.
    setLogSink([](LogLevel level, std::string_view message) {
        library->activity.run("log", "(ILjava/lang/String;)V", static_cast<int>(level), std::string(message));
    });
    return JNI_VERSION_1_4;
}

// Java finds these functions by their names, which spell out package, class and method. Renaming
// either side alone breaks the call when it is made.
JNIEXPORT void Java_com_pennant_host_GameRenderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    // Has to be read before the reset, after which isLaunched would be false and the running game
    // would be launched a second time.
    const bool launched = isLaunched();
    // A later call means a new GL context. The game goes on as it was; only its pictures must be uploaded again.
    library->renderer.reset();
    // The old renderer is already gone here, because assigning directly would have built the new
    // one while the old still existed.
    library->renderer = std::make_unique<Renderer>();
    if (!launched) launch({static_cast<float>(width), static_cast<float>(height)});
}

// The result tells Java whether to go on: true before the launch and while the game runs, false
// once it has quit.
JNIEXPORT jboolean Java_com_pennant_host_GameRenderer_nativeRender(JNIEnv*, jclass) {
    if (!isLaunched()) return JNI_TRUE;
    // The step has a fixed length whatever time has passed, so the game's speed follows the rate
    // at which Java calls this.
    director().step(AppDelegate::kFrameSeconds);
    library->renderer->record(director());
    // The view shows a fresh buffer after every frame, and what that holds is not kept.
    library->renderer->forgetPicture();
    // With the last picture forgotten there is always something to draw, so the result is not
    // needed.
    library->renderer->submit();
    return !director().hasQuit();
}

JNIEXPORT void Java_com_pennant_host_GameRenderer_nativeOnPause(JNIEnv*, jclass) {
    // The activity can pause or resume before the surface exists, when there is no game to tell
    // yet.
    if (isLaunched()) AppDelegate::enterBackground();
}

JNIEXPORT void Java_com_pennant_host_GameRenderer_nativeOnResume(JNIEnv*, jclass) {
    if (isLaunched()) AppDelegate::enterForeground();
}

// The id keeps several fingers apart and must stay the same from began to ended or cancelled. The
// point arrives in the frame's pixels and is converted to the game's coordinates; a phase outside
// the four is ignored.
JNIEXPORT void Java_com_pennant_host_GameRenderer_nativeTouch(JNIEnv*, jclass, jint phase, jint id, jfloat x,
                                                              jfloat y) {
    InputDispatcher& input = director().input();
    const Vec2 point = director().toWorld({x, y});
    switch (phase) {
        case kBegan: return input.touchBegan(id, point);
        case kMoved: return input.touchMoved(id, point);
        case kEnded: return input.touchEnded(id, point);
        case kCancelled: return input.touchCancelled(id);
    }
}

JNIEXPORT void Java_com_pennant_host_GameRenderer_nativeBackKey(JNIEnv*, jclass) {
    // While a text field is being edited, the first press only finishes the editing; the next one
    // reaches the game.
    if (TextInput::GetInstance()->isEditing()) return TextInput::GetInstance()->finish();
    director().input().backKey();
}

JNIEXPORT void Java_com_pennant_host_GameRenderer_nativeInsertText(JNIEnv* env, jclass, jstring text) {
    TextInput::GetInstance()->insertText(fromJava(env, text));
}

JNIEXPORT void Java_com_pennant_host_GameRenderer_nativeDeleteBackward(JNIEnv*, jclass) {
    TextInput::GetInstance()->deleteBackward();
}

JNIEXPORT void Java_com_pennant_host_GameRenderer_nativeFinishText(JNIEnv*, jclass) {
    TextInput::GetInstance()->finish();
}

JNIEXPORT void Java_com_pennant_host_GameActivity_proceedGame(JNIEnv*, jclass) {
    vnt::proceedGame();
}

JNIEXPORT void Java_com_pennant_host_GameActivity_nativeTalvaneCallBack(JNIEnv*, jclass) {
    vnt::talvaneClosed();
}

JNIEXPORT void Java_com_pennant_host_GameActivity_nativeUnLockAllAchievement(JNIEnv*, jclass) {
    gs::unLockAllAchievement();
}

// Passes on the environment of this very call, so the host registers the bridge from a thread that
// Java is already running on.
JNIEXPORT void Java_com_vantro_marzipol_KeshBridge_callVTKeshInitialize(JNIEnv* env, jclass) {
    library->host.registerAccountBridge(env);
}

JNIEXPORT void Java_com_vantro_marzipol_KeshBridge_keshCallbackWithJSON(JNIEnv* env, jclass, jstring answer,
                                                                        jint callback, jint userData) {
    // An answer with another callback number is dropped. userData is handed on unchanged with the
    // answer.
    if (callback == JniHost::kAnswerCallback) keshResponseCallback(userData, fromJava(env, answer));
}

}  // extern "C"
