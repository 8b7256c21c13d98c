// Linked into every program of the sanitizer build.
//
// The leak checker's own tracer can crash while it walks the dynamic thread-local storage that the GL and window
// libraries bring, so thread-local storage is not searched for pointers. What those libraries keep there then
// looks lost; the suppressions below name them, and nothing of ours.

#define PENNANT_EXPORTED extern "C" __attribute__((visibility("default"), used))

PENNANT_EXPORTED const char* __lsan_default_options() {
    return "use_tls=0";
}

PENNANT_EXPORTED const char* __lsan_default_suppressions() {
    return "leak:libglib-2.0.so\n"
           "leak:libcrypto.so\n"
           "leak:libSDL2-2.0.so\n"
           "leak:_dl_map_object_deps\n"
           "leak:add_to_global_resize\n";
}
