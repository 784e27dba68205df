package org.whiskerhollow;

final class MainActivity {
    static MainActivity getInstance() {
        JavaAppTest.heard.add("getInstance");
        return new MainActivity();
    }

    static MainActivity hideMore() {
        JavaAppTest.heard.add("hideMore");
        return null;
    }

    static void call_multilang(String code) { JavaAppTest.heard.add("call_multilang " + code); }
}
