#pragma once

#include <jni.h>

#include <optional>
#include <string>

#include "engine/platform/Host.h"

// Neither of these leaves an exception pending or a local reference behind.

namespace java {

/// As UTF-8. Nothing for null.
std::optional<std::string> textOf(JNIEnv& env, jstring string);

/// Calls the static method and drops its result. One that is missing, or throws, is logged.
void callStatic(JNIEnv& env, const engine::HostCall& call);

}  // namespace java
