// What the mouse promises the player of every level.

#include "tests/game/Promises.h"

namespace {

bool isVisible(const Node* node) {
    for (; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

/// The pictures that make up the mouse itself; the lids blink and the headgear comes off on their own.
bool isOfTheFigure(const std::string& file) {
    return file.starts_with("mouse_") && !file.starts_with("mouse_eye_close_") &&
           !file.starts_with("mouse_Cap");
}

const bool added = addPromises({
    promise(kLevelsWithAMouse, "a mouse shows whole or not at all",
            [](Player& player) -> Verdict {
                const std::vector<Character*> mice = player.all<Character>();
                for (const Character* mouse : mice) {
                    const bool whole = isVisible(mouse->mouse_body);
                    for (const Ref<Node>& part : mouse->children().at(0)->children()) {
                        const auto* sprite = dynamic_cast<const Sprite*>(part.get());
                        if (!sprite || isVisible(sprite) == whole) continue;
                        if (isOfTheFigure(sprite->file()) || (!whole && sprite == mouse->shadow)) {
                            return sprite->file() +
                                   (whole ? " is missing from a mouse" : " shows without its mouse");
                        }
                    }
                }
                return Verdict::heldIf(!mice.empty());
            }),
});

}  // namespace
