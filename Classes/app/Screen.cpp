/*
 * Helpers that the screens share for the wide layout, for buttons and for leaving just once.
 */
#include "Classes/app/Screen.h"

#include <utility>

void squeeze(Node* layer) {
    if (game.isIphone5) layer->setScaleX(0.8f);
}

// Undoes squeeze() for a direct child, replacing any x scale it had.
void unsqueeze(Node* picture) {
    if (game.isIphone5) picture->setScaleX(1.25f);
}

// 44 times 2.9 gives 127.6 in the wide layout; a width of 0 gives no margin.
float edgeMargin() { return static_cast<float>(game.I5_Width * 2.9); }

Sprite* addBackdrop(Node* parent, const std::string& file, int depth) {
    return KivImage::imageAdd(parent, file, kCentre.x, kCentre.y, depth);
}

SoloButton addButton(Node* parent, const std::string& file, Vec2 position, int depth,
                     std::function<void()> pressed) {
    const Ref<Button> item = KivButtonImage::imageAdd(file, file, [pressed = std::move(pressed)](Button&) {
        if (pressed) pressed();
    });
    return {item.get(), KivButton::btnAdd(item, parent, position.x, position.y, depth)};
}

void onBackKey(Node* node, std::function<void()> pressed) {
    node->listenForKeys([pressed = std::move(pressed)](Key key) {
        if (key == Key::Back) pressed();
    });
}

void WaysOut::take(const std::function<void()>& way) {
    // The flag is set before `way` runs, so a second choice made from inside it is refused too.
    if (!std::exchange(chosen, true)) way();
}
