package org.whiskerhollow;

/** Lacks hideMore, and its other methods throw. This app has no GameGLView at all. */
final class MainActivity {
    static MainActivity getInstance() {
        JavaAppTest.heard.add("getInstance");
        throw new IllegalStateException();
    }

    static void call_multilang(String code) {
        JavaAppTest.heard.add("call_multilang " + code);
        throw new IllegalStateException();
    }
}
