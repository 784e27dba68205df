#include "Classes/levels/physics/GameSprite.h"

Ref<GameSprite> GameSprite::gameSpriteWidthFile(const std::string& file) {
    auto sprite = std::make_shared<GameSprite>(file);
    return sprite->size().width > 0 ? sprite : nullptr;
}

void GameSprite::setPosition(Vec2 position) {
    Sprite::setPosition(position);
    nextPosition = position;
}
