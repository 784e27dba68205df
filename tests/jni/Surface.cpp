// Plain Java has no OpenGL, so this gives the test's app the context that a real one would own.

#include <GLES3/gl3.h>
#include <jni.h>

#include "tests/support/Headless.h"

extern "C" JNIEXPORT void JNICALL Java_org_whiskerhollow_JavaAppTest_openSurface(JNIEnv*, jclass) {
    headlessWindow();
}

extern "C" JNIEXPORT jint JNICALL Java_org_whiskerhollow_JavaAppTest_colourAt(JNIEnv*, jclass, jint x,
                                                                              jint y) {
    GLubyte rgba[4]{};
    glReadPixels(x, headlessWindow()->pixelSize().height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
}
