// The native method with which a developer checks that Java reaches the library.

#include <jni.h>

#include "hosts/jni/JniHost.h"

using namespace pennant;

extern "C" JNIEXPORT void Java_com_qorworks_kdx_KDX_nativeCppFunc(JNIEnv* env, jclass) {
    JavaClass(env, JniHost::kActivityClass)
        .run("showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V", std::string("JNI Test"),
             std::string("Java에서 c함수를 호출했다...나는 nativeCppFunc()함수이다. ㅋㅋㅋ"));
}
