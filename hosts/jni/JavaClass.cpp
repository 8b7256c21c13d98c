/*
 * Turns calls on static Java methods into JNI calls and carries strings, lists and maps across. A
 * call starts in `invoke`, which opens a `Frame`, converts the arguments with `toValue`, makes the
 * call and asks `threw` before and after it. Conversions don't report failure themselves: they
 * leave the Java exception pending, later conversions see it and give null, and `threw` finally
 * clears it. Local references made on the way die with the frame, while the class itself is held
 * by a global one.
 */
#include "hosts/jni/JavaClass.h"

#include "base/Log.h"

namespace pennant {
namespace {

constexpr jint kLocalReferences = 32;

// JNI's own string functions speak a modified UTF-8 that mangles characters beyond the Basic Multilingual Plane, so
// text crosses as bytes and Java's decoder does the work.
jobject toJava(JNIEnv* env, const std::string& text) {
    // Most JNI functions may not be called while an exception is pending, so an argument that
    // failed earlier stops this one here.
    if (env->ExceptionCheck() || env->PushLocalFrame(kLocalReferences) != JNI_OK) return nullptr;
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = env->NewByteArray(size);
    if (!bytes) return env->PopLocalFrame(nullptr);
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const jclass type = env->FindClass("java/lang/String");
    const jmethodID constructor = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    // Popping the frame frees the array, the class and the charset name, and carries the new
    // string alone into the caller's frame.
    return env->PopLocalFrame(env->NewObject(type, constructor, bytes, env->NewStringUTF("UTF-8")));
}

/// A new collection of class `path` with the method that adds to it.
std::pair<jobject, jmethodID> newCollection(JNIEnv* env, const char* path, const char* adder, const char* signature) {
    // The pair of nulls is never used: the callers' loops stop at the first text, because `toJava`
    // gives null under the same pending exception.
    if (env->ExceptionCheck()) return {};
    const jclass type = env->FindClass(path);
    const jmethodID add = env->GetMethodID(type, adder, signature);
    return {env->NewObject(type, env->GetMethodID(type, "<init>", "()V")), add};
}

}  // namespace

std::string bytesOf(JNIEnv* env, jbyteArray array) {
    if (!array) return {};
    std::string bytes(static_cast<std::size_t>(env->GetArrayLength(array)), '\0');
    env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()), reinterpret_cast<jbyte*>(bytes.data()));
    return bytes;
}

std::string fromJava(JNIEnv* env, jstring text) {
    if (!text || env->PushLocalFrame(kLocalReferences) != JNI_OK) return {};
    const jmethodID getBytes = env->GetMethodID(env->GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const jobject array = env->CallObjectMethod(text, getBytes, env->NewStringUTF("UTF-8"));
    // After an exception `array` can't be used. The exception stays pending for `threw`, as
    // popping the frame doesn't clear it.
    std::string bytes = env->ExceptionCheck() ? "" : bytesOf(env, static_cast<jbyteArray>(array));
    env->PopLocalFrame(nullptr);
    return bytes;
}

JavaClass::JavaClass(JNIEnv* env, const char* path) {
    const jclass type = env->FindClass(path);
    if (!type) {
        // A failed lookup leaves an exception pending. `vm_` stays null, which makes each later
        // `Frame` give up at once.
        env->ExceptionClear();
        logWarning("there is no Java class {}", path);
        return;
    }
    // A `JNIEnv` belongs to one thread, so the VM is kept and each call asks it for the current
    // thread's environment.
    env->GetJavaVM(&vm_);
    // Kept for the life of the process, like the class itself.
    class_ = static_cast<jclass>(env->NewGlobalRef(type));
    env->DeleteLocalRef(type);
}

JavaClass::Frame::Frame(const JavaClass& owner, const char* name, const char* signature) : name(name) {
    JNIEnv* current = nullptr;
    if (!owner.vm_ || owner.vm_->GetEnv(reinterpret_cast<void**>(&current), JNI_VERSION_1_6) != JNI_OK) return;
    if (current->PushLocalFrame(kLocalReferences) == JNI_OK) {
        // Set only once the frame is pushed, so that the destructor pops exactly what was pushed.
        env = current;
        method = env->GetStaticMethodID(owner.class_, name, signature);
    }
    if (!method) current->ExceptionClear();
}

JavaClass::Frame::~Frame() {
    if (env) env->PopLocalFrame(nullptr);
}

bool JavaClass::Frame::threw() const {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    logWarning("the Java method {} threw", name);
    return true;
}

jvalue JavaClass::toValue(JNIEnv* env, const std::string& text) {
    return {.l = toJava(env, text)};
}

jvalue JavaClass::toValue(JNIEnv* env, NullIfEmpty value) {
    return {.l = value.text.empty() ? nullptr : toJava(env, value.text)};
}

jvalue JavaClass::toValue(JNIEnv* env, const std::vector<std::string>& texts) {
    const auto [list, add] = newCollection(env, "java/util/ArrayList", "add", "(Ljava/lang/Object;)Z");
    for (const std::string& text : texts) {
        const jobject element = toJava(env, text);
        // One reference per element is freed in the loop, so a long list doesn't fill the frame.
        if (!element) break;
        env->CallBooleanMethod(list, add, element);
        env->DeleteLocalRef(element);
    }
    return {.l = list};
}

jvalue JavaClass::toValue(JNIEnv* env, const std::map<std::string, std::string>& fields) {
    if (fields.empty()) return {.l = nullptr};
    const auto [map, put] =
        newCollection(env, "java/util/HashMap", "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    for (const auto& [name, text] : fields) {
        const jobject key = toJava(env, name);
        const jobject value = toJava(env, text);
        // This covers the key too: if that failed, its pending exception made the value null as
        // well.
        if (!value) break;
        env->CallObjectMethod(map, put, key, value);
        env->DeleteLocalRef(key);
        env->DeleteLocalRef(value);
    }
    return {.l = map};
}

}  // namespace pennant
