#pragma once

#include "Classes/app/GameState.h"
#include "Classes/kit/Kiv.h"

/// Gives a screen or level its two factories. `Self` lays itself out in its constructor.
template <class Self, class Base = Layer>
class Screen : public Base {
public:
    static Ref<Self> create() { return std::make_shared<Self>(); }

    /// A new scene that holds a new `Self`.
    static Ref<Scene> scene() {
        auto scene = std::make_shared<Scene>();
        scene->add(create());
        return scene;
    }

protected:
    using Base::Base;
};

inline constexpr Vec2 kCentre{512, 384};

/// Layers are squeezed about their centre, which lets a wide screen show more of them at either side.
void squeeze(Node* layer);
/// Widens a picture by as much as its layer is squeezed.
void unsqueeze(Node* picture);
/// How far what belongs at the left or right edge moves outward, to reach the edge of a squeezed layer.
float edgeMargin();

/// A picture in the middle of the screen.
Sprite* addBackdrop(Node* parent, const std::string& file, int depth = 1);

/// A button alone in its menu. Its parent owns both.
struct SoloButton {
    Button* item = nullptr;
    Menu* menu = nullptr;
};

/// The picture is the same pressed and not pressed.
SoloButton addButton(Node* parent, const std::string& file, Vec2 position, int depth,
                     std::function<void()> pressed = {});

/// Calls `pressed` when the back key is released while `node` is live.
void onBackKey(Node* node, std::function<void()> pressed);

/// The ways out of a screen: the buttons that leave it, and the back key. Two children may press two of them
/// at once, and the first that is chosen is the one taken; from then on the others do nothing.
class WaysOut {
public:
    /// Calls `way` unless a way out has been chosen before.
    void take(const std::function<void()>& way);
    /// After a way out that led nowhere: the others are open again.
    void reopen() { chosen = false; }

private:
    bool chosen = false;
};
