#pragma once

#include <jni.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace pennant {

/// The UTF-8 text of a Java string; null reads as empty.
std::string fromJava(JNIEnv* env, jstring text);

/// A string argument that Java gets as null when it is empty.
struct NullIfEmpty {
    const std::string& text;
};

/// A Java class whose static methods are called by name and signature. A missing class or method, a thread unknown to
/// the VM and an exception all end the same way: the call gives nothing.
class JavaClass {
public:
    JavaClass() = default;
    /// Must run where the app's class loader is in reach: in the load hook or a native method.
    JavaClass(JNIEnv* env, const char* path);

    /// Calls a method without a result.
    template <typename... Args>
    void run(const char* name, const char* signature, const Args&... args) const {
        invoke<bool>(
            name, signature,
            [](JNIEnv* env, jclass type, jmethodID method, const jvalue* values) {
                env->CallStaticVoidMethodA(type, method, values);
                return true;
            },
            args...);
    }

    /// Calls a method that returns an int, a bool or a string.
    template <typename Result, typename... Args>
    std::optional<Result> call(const char* name, const char* signature, const Args&... args) const {
        if constexpr (std::is_same_v<Result, int>) {
            return invoke<int>(name, signature, std::mem_fn(&JNIEnv::CallStaticIntMethodA), args...);
        } else if constexpr (std::is_same_v<Result, bool>) {
            return invoke<bool>(name, signature, std::mem_fn(&JNIEnv::CallStaticBooleanMethodA), args...);
        } else {
            const auto text = [](JNIEnv* env, jobject object) { return fromJava(env, static_cast<jstring>(object)); };
            return read<std::string>(name, signature, text, args...);
        }
    }

    /// Calls a method that returns an object and, unless that is null, hands it to `reader`.
    template <typename Result, typename Reader, typename... Args>
    std::optional<Result> read(const char* name, const char* signature, Reader reader, const Args&... args) const {
        return invoke<Result>(
            name, signature,
            [&reader](JNIEnv* env, jclass type, jmethodID method, const jvalue* values) -> std::optional<Result> {
                const jobject object = env->CallStaticObjectMethodA(type, method, values);
                if (env->ExceptionCheck() || !object) return std::nullopt;
                return reader(env, object);
            },
            args...);
    }

private:
    /// One call: finds the method and frees every local reference made meanwhile.
    struct Frame {
        Frame(const JavaClass& owner, const char* name, const char* signature);
        ~Frame();
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
        /// Whether Java threw; the exception is logged and cleared.
        bool threw() const;

        JNIEnv* env = nullptr;
        jmethodID method = nullptr;
        const char* name;
    };

    template <typename Result, typename Invoker, typename... Args>
    std::optional<Result> invoke(const char* name, const char* signature, Invoker invoker, const Args&... args) const {
        const Frame frame(*this, name, signature);
        if (!frame.method) return std::nullopt;
        const std::array<jvalue, sizeof...(Args) + 1> values{toValue(frame.env, args)...};
        if (frame.threw()) return std::nullopt;
        std::optional<Result> result = invoker(frame.env, class_, frame.method, values.data());
        return frame.threw() ? std::nullopt : result;
    }

    static jvalue toValue(JNIEnv*, int value) { return {.i = value}; }
    static jvalue toValue(JNIEnv*, bool value) { return {.z = value}; }
    static jvalue toValue(JNIEnv*, float value) { return {.f = value}; }
    static jvalue toValue(JNIEnv* env, const std::string& text);
    static jvalue toValue(JNIEnv* env, NullIfEmpty value);
    /// An `ArrayList` of strings.
    static jvalue toValue(JNIEnv* env, const std::vector<std::string>& texts);
    /// A `HashMap` of strings, or null for an empty map.
    static jvalue toValue(JNIEnv* env, const std::map<std::string, std::string>& fields);

    JavaVM* vm_ = nullptr;
    jclass class_ = nullptr;
};

/// The bytes of a Java array; null reads as empty.
std::string bytesOf(JNIEnv* env, jbyteArray array);

}  // namespace pennant
