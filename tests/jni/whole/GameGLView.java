package org.whiskerhollow;

final class GameGLView {
    static void multitouchon() { JavaAppTest.heard.add("multitouchon"); }
    static void multitouchoff() { JavaAppTest.heard.add("multitouchoff"); }
}
