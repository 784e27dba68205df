/*
 * Makes steered sprites and keeps their next position in line with one set directly.
 */
#include "Classes/levels/physics/GameSprite.h"

Ref<GameSprite> GameSprite::gameSpriteWidthFile(const std::string& file) {
    return std::make_shared<GameSprite>(file);
}

void GameSprite::setPosition(Vec2 position) {
    Sprite::setPosition(position);
    nextPosition = position;
}
