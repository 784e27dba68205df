// All that the library exports: the native methods of the Java app's NativeBridge.

#include <array>
#include <exception>

#include "Classes/bridge/NativeCallbacks.h"
#include "engine/platform/Log.h"
#include "jni/Java.h"
#include "jni/JavaHost.h"

// Two steps are needed, because ## pastes its operands as they are written. The outer macro lets
// NATIVE_BRIDGE_PREFIX expand first.
#define JOIN_TOKENS(a, b) a##b
#define JOIN(a, b) JOIN_TOKENS(a, b)
#define NATIVE(Result, method) extern "C" JNIEXPORT Result JNICALL JOIN(NATIVE_BRIDGE_PREFIX, method)

namespace {

/// Never freed: the process may exit on any thread, and the engine may only end on its own.
java::JavaHost* host = nullptr;

/// A C++ exception must not unwind into the JVM.
template <class Work>
void guarded(Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        engine::log("The game failed: %s", error.what());
    }
}

}  // namespace

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // The VM calls this while it loads the library, so the host is there before any native method
    // can run.
    host = new java::JavaHost(*vm);
    return JNI_VERSION_1_6;
}

// The platform entry

NATIVE(jintArray, contextAttributes)(JNIEnv* env, jclass) {
    const auto [red, green, blue, alpha, depth, stencil] = host->contextAttributes();
    const std::array<jint, 6> bits{red, green, blue, alpha, depth, stencil};
    const jintArray result = env->NewIntArray(bits.size());
    // Without memory the array is null and a Java exception is pending; null is then returned and
    // Java throws it.
    if (result) env->SetIntArrayRegion(result, 0, bits.size(), bits.data());
    return result;
}

NATIVE(jboolean, launch)
(JNIEnv* env, jclass, jstring resourceRoot, jstring writableFolder, jint width, jint height) {
    // Stays false when the work throws, so Java hears of a failed launch as it does of a refused
    // one.
    bool launched = false;
    guarded([&] {
        const auto root = java::textOf(*env, resourceRoot);
        const auto writable = java::textOf(*env, writableFolder);
        launched = root && writable && host->launch({*root, *writable, std::nullopt}, {width, height});
    });
    return launched;
}

NATIVE(void, shutDown)(JNIEnv*, jclass) { host->shutDown(); }

NATIVE(void, resize)(JNIEnv*, jclass, jint width, jint height) { host->resize({width, height}); }

NATIVE(void, frame)(JNIEnv*, jclass, jdouble seconds) {
    guarded([&] { host->frame(seconds); });
}

NATIVE(void, touch)(JNIEnv*, jclass, jint phase, jint id, jfloat x, jfloat y) {
    // A phase outside 0 to 3 matches no case in the host's switch, and the touch is dropped.
    guarded([&] { host->touch(static_cast<java::JavaHost::TouchPhase>(phase), id, {x, y}); });
}

NATIVE(void, backKey)(JNIEnv*, jclass) {
    guarded([] { host->backKey(); });
}

NATIVE(void, pause)(JNIEnv*, jclass) {
    guarded([] { host->setPaused(true); });
}

NATIVE(void, resume)(JNIEnv*, jclass) {
    guarded([] { host->setPaused(false); });
}

// The app's reports. They may be declared static or not.

NATIVE(void, getMountFilePath)(JNIEnv* env, jobject, jstring path) {
    guarded([&] {
        const auto folder = java::textOf(*env, path);
        // The closure owns a copy of the text, because it may wait for the launch, long after the
        // Java string's local reference has ended.
        if (folder) host->deliver([folder] { getMountFilePath(*folder); });
        else engine::log("getMountFilePath was given no path");
    });
}

NATIVE(void, ScaleMyView)(JNIEnv* env, jobject, jstring scale) {
    // A null scale is passed on as empty text, unlike a null path, which is logged and goes no
    // further.
    guarded([&] { host->deliver([text = java::textOf(*env, scale).value_or("")] { ScaleMyView(text); }); });
}

NATIVE(void, saveShareCallback)(JNIEnv*, jobject) { saveShareCallback(); }
