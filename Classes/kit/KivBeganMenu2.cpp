/*
 * Fires a button on touch-down instead of on lift. `touchBegan` drops touches outside a band of
 * heights, lets `Menu` take the touch and activates the selected button at once. The other
 * handlers log when no touch is being tracked, then pass the event to `Menu` all the same.
 */
#include "Classes/kit/KivBeganMenu2.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace {

constexpr float kLowestTouch = 140;
constexpr float kHighestTouch = 890;

}  // namespace

Ref<KivBeganMenu2> KivBeganMenu2::createWithItems(std::vector<Ref<Button>> items) {
    // {a, null, b} keeps only a; with no null, `find` gives the end and nothing is erased.
    items.erase(std::find(items.begin(), items.end(), nullptr), items.end());
    return createWithArray(items);
}

Ref<KivBeganMenu2> KivBeganMenu2::createWithArray(const std::vector<Ref<Button>>& items) {
    return std::make_shared<KivBeganMenu2>(items);
}

bool KivBeganMenu2::touchBegan(const Touch& touch) {
    if (touch.location.y < kLowestTouch || touch.location.y > kHighestTouch) return false;
    if (!Menu::touchBegan(touch)) return false;
    // `selected()` is read only once the base class has accepted the touch.
    selected()->activate();
    return true;
}

void KivBeganMenu2::touchMoved(const Touch& touch) {
    expectTracking("TouchMoved");
    Menu::touchMoved(touch);
}

void KivBeganMenu2::touchEnded(const Touch& touch) {
    expectTracking("TouchEnded");
    Menu::touchCancelled(touch);  // the button has fired already, so a lift only lets go
}

void KivBeganMenu2::touchCancelled(const Touch& touch) {
    expectTracking("TouchCancelled");
    Menu::touchCancelled(touch);
}

void KivBeganMenu2::expectTracking(const char* handler) const {
    if (!isTracking()) engine::log("[Menu %s] -- invalid state", handler);
}
