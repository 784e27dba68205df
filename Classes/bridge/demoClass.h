#pragma once

/// The game's requests to the app round it. None has an answer, and one that the app lacks is skipped.
struct demoClass {
    /// The notice that the back key was pressed on the home screen.
    static void getInstance();
    static void KivPromotion_HideMoreButton();
    static void My_LanguageCodeIs(int index);
    static void setMultiTouchOn(bool on);
    static void taskbarRemoveCallback();
    /// Only notes it in the settings.
    static void Small_Ad_Succesfully_Loaded(bool loaded);
};
