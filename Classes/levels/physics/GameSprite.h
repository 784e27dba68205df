#pragma once

#include <optional>
#include <string>

#include "Classes/kit/Types.h"

/// A sprite for a body that a player steers, with room for where it is headed and who is steering.
class GameSprite final : public Sprite {
public:
    using Sprite::Sprite;

    /// Added nowhere. Like any sprite, empty when the picture cannot be loaded: a body needs no picture.
    static Ref<GameSprite> gameSpriteWidthFile(const std::string& file);

    /// Sets the next position too.
    void setPosition(Vec2 position) override;

    Vec2 getNextPosition() const { return nextPosition; }
    void setNextPosition(Vec2 position) { nextPosition = position; }
    Vec2 getVector() const { return vector; }
    void setVector(Vec2 movement) { vector = movement; }
    /// The finger that drives the sprite, if any.
    const std::optional<Touch>& getTouch() const { return touch; }
    void setTouch(const std::optional<Touch>& finger) { touch = finger; }

private:
    Vec2 nextPosition;
    Vec2 vector;
    std::optional<Touch> touch;
};
