/*
 * Turns touches into presses of one button at a time. A touch that begins on a button is tracked,
 * moves select whichever button is now under the finger, and the end activates the one found
 * there.
 */
#include "engine/scene/Menu.h"

#include "engine/Engine.h"

namespace engine {
namespace {

// Climbs to the root, because a hidden node still hears touches and a hidden ancestor hides the
// menu too.
bool isShown(const Node* node) { return !node || (node->isVisible() && isShown(node->parent())); }

}  // namespace

Button::Button(const std::string& normalFile, const std::string& pressedFile, Callback callback)
    : Sprite(normalFile), callback_(std::move(callback)) {
    setPictures(normalFile, pressedFile);
}

void Button::setPictures(const std::string& normalFile, const std::string& pressedFile) {
    normal_ = textures().get(normalFile);
    pressed_ = textures().get(pressedFile);
    // Shows the new picture for the present state, even if the button is held down during the
    // change.
    setPressed(isPressed_);
}

void Button::setPressed(bool pressed) {
    isPressed_ = pressed;
    setImage(pressed ? pressed_ : normal_);
}

void Button::activate() {
    // A copy, since the callback may replace itself.
    if (const Callback callback = callback_) callback(*this);
}

Menu::Menu(const std::vector<Ref<Button>>& buttons, bool swallows) {
    tintsChildren_ = true;
    setPosition(size().centre());
    int depth = 0;
    for (const Ref<Button>& button : buttons) add(button, depth++);
    // The handlers call virtual methods, so a subclass's overrides receive the touches.
    listen(TouchListener{
        .began = [this](const Touch& touch) { return touchBegan(touch); },
        .moved = [this](const Touch& touch) { touchMoved(touch); },
        .ended = [this](const Touch& touch) { touchEnded(touch); },
        .cancelled = [this](const Touch& touch) { touchCancelled(touch); },
        .swallows = swallows,
    });
}

bool Menu::touchBegan(const Touch& touch) {
    // A second finger is refused while the first is tracked.
    if (tracking_ || !enabled_ || !isShown(this)) return false;
    select(buttonAt(touch.location));
    tracking_ = selected_ != nullptr;
    return tracking_;
}

void Menu::touchMoved(const Touch& touch) { select(buttonAt(touch.location)); }

void Menu::touchEnded(const Touch& touch) {
    const Ref<Button> button = buttonAt(touch.location);
    // Tracking ends before the callback runs, and the local `Ref` keeps the button alive if the
    // callback removes it. The qualified name skips a subclass's override.
    Menu::touchCancelled(touch);
    if (button && enabled_) button->activate();
}

void Menu::touchCancelled(const Touch&) {
    select(nullptr);
    tracking_ = false;
}

Ref<Button> Menu::buttonAt(Vec2 onScreen) const {
    // From the top down, so that a button only takes the touches on the part of it that shows.
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        Ref<Button> button = std::dynamic_pointer_cast<Button>(*child);
        if (button && button->isVisible() && Rect::of(button->size()).contains(button->toLocal(onScreen))) {
            return button;
        }
    }
    return nullptr;
}

void Menu::select(Ref<Button> button) {
    // Releasing comes first, so selecting the same button again leaves it pressed.
    if (selected_) selected_->setPressed(false);
    selected_ = std::move(button);
    if (selected_) selected_->setPressed(true);
}

}  // namespace engine
