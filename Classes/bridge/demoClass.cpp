/*
 * Each request but one becomes a host call made of a class name, a method name and a Java
 * signature, plus the argument if there is one. The exception writes a setting and does not reach
 * the host.
 */
#include "Classes/bridge/demoClass.h"

#include "BuildSettings.h"
#include "Classes/app/Saved.h"
#include "engine/Engine.h"

namespace {

void callReturningActivity(const char* method) {
    // The signature describes a method without parameters that returns an object of the activity
    // class itself.
    engine::host().call({kMainActivityClass, method, std::string("()L") + kMainActivityClass + ";"});
}

}  // namespace

void demoClass::getInstance() { callReturningActivity("getInstance"); }

void demoClass::KivPromotion_HideMoreButton() { callReturningActivity("hideMore"); }

void demoClass::My_LanguageCodeIs(int index) {
    // The Java side takes a String, so index 3 is sent as "3".
    engine::host().call(
        {kMainActivityClass, "call_multilang", "(Ljava/lang/String;)V", std::to_string(index)});
}

void demoClass::setMultiTouchOn(bool on) {
    engine::host().call({kGameGLViewClass, on ? "multitouchon" : "multitouchoff", "()V"});
}

void demoClass::taskbarRemoveCallback() {
    engine::host().call({kNativeBridgeClass, "taskbarRemoveCallback", "()V"});
}

void demoClass::Small_Ad_Succesfully_Loaded(bool loaded) { save("isSmallAdLoaded", loaded); }
