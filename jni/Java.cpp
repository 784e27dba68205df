#include "jni/Java.h"

#include "engine/platform/Log.h"

namespace java {
namespace {

/// Takes with it the local references made in its time, and any exception that is pending at its end.
class Scope {
public:
    explicit Scope(JNIEnv& env) : env_(env), open_(env.PushLocalFrame(8) == JNI_OK) {}
    ~Scope() {
        env_.ExceptionClear();
        if (open_) env_.PopLocalFrame(nullptr);
    }
    Scope(const Scope&) = delete;

    explicit operator bool() const { return open_; }

private:
    JNIEnv& env_;
    bool open_;
};

/// Returns what went wrong, or null.
const char* tryToCall(JNIEnv& env, const engine::HostCall& call) {
    const Scope scope(env);
    if (!scope) return "out of memory";
    const jclass owner = env.FindClass(call.classPath.c_str());
    if (!owner) return "no such class";
    const jmethodID method = env.GetStaticMethodID(owner, call.method.c_str(), call.signature.c_str());
    if (!method) return "no such method";
    const jvalue argument{.l = call.argument ? env.NewStringUTF(call.argument->c_str()) : nullptr};
    if (env.ExceptionCheck()) return "out of memory";

    if (call.signature.ends_with(")V")) env.CallStaticVoidMethodA(owner, method, &argument);
    else env.CallStaticObjectMethodA(owner, method, &argument);
    return env.ExceptionCheck() ? "it threw an exception" : nullptr;
}

}  // namespace

std::optional<std::string> textOf(JNIEnv& env, jstring string) {
    const Scope scope(env);
    if (!string || !scope) return std::nullopt;
    // JNI's own "UTF" spells characters beyond U+FFFF in a way that no file system knows.
    const jmethodID getBytes =
        env.GetMethodID(env.GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
    const jstring charset = getBytes ? env.NewStringUTF("UTF-8") : nullptr;
    if (!charset) return std::nullopt;
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(string, getBytes, charset));
    if (env.ExceptionCheck()) return std::nullopt;

    const jsize length = env.GetArrayLength(bytes);
    std::string text(length, '\0');
    env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(text.data()));
    return text;
}

void callStatic(JNIEnv& env, const engine::HostCall& call) {
    if (const char* failure = tryToCall(env, call)) {
        engine::log("Cannot call %s.%s: %s", call.classPath.c_str(), call.method.c_str(), failure);
    }
}

}  // namespace java
