#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that can be pressed once it is in a `Menu`.
class Button final : public Sprite {
public:
    using Callback = std::function<void(Button&)>;

    Button(const std::string& normalFile, const std::string& pressedFile, Callback callback = {});

    void setPictures(const std::string& normalFile, const std::string& pressedFile);
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setPressed(bool pressed);
    void activate();

private:
    std::shared_ptr<Texture> normal_;
    std::shared_ptr<Texture> pressed_;
    Callback callback_;
    bool isPressed_ = false;
};

/// Holds buttons, placed from its own position, and follows one finger at a time. It takes a touch that
/// starts on a visible button, hides it from later listeners, and activates the button that it ends on.
/// Where buttons overlap, the touch belongs to the one drawn above.
class Menu : public Layer {
public:
    /// Starts in the middle of the design area. Later buttons are drawn above earlier ones.
    explicit Menu(const std::vector<Ref<Button>>& buttons) : Menu(buttons, true) {}

    bool isEnabled() const { return enabled_; }
    /// A disabled menu lets touches pass, and activates nothing for a finger that is already down.
    void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    Menu(const std::vector<Ref<Button>>& buttons, bool swallows);

    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch& touch);
    virtual void touchEnded(const Touch& touch);
    virtual void touchCancelled(const Touch& touch);

    bool isTracking() const { return tracking_; }
    /// The button under the tracked finger, if any.
    const Ref<Button>& selected() const { return selected_; }

private:
    Ref<Button> buttonAt(Vec2 onScreen) const;
    void select(Ref<Button> button);

    bool enabled_ = true;
    bool tracking_ = false;
    Ref<Button> selected_;
};

}  // namespace engine
