/*
 * Builds sprites, buttons, menus and layers as shared objects. The versions that take a parent add
 * the new node to it and hand back a plain pointer, which does not keep the node alive.
 */
#include "Classes/kit/KivNodes.h"

Sprite* KivImage::imageAdd(Node* parent, const std::string& file, float x, float y, int depth) {
    Sprite* sprite = parent->add(imageAdd(file), depth);
    applyPosition(sprite, x, y);
    return sprite;
}

Ref<Sprite> KivImage::imageAdd(const std::string& file) { return std::make_shared<Sprite>(file); }

Ref<Button> KivButtonImage::imageAdd(const std::string& normalFile, const std::string& selectedFile,
                                     Button::Callback callback) {
    return std::make_shared<Button>(normalFile, selectedFile, std::move(callback));
}

Menu* KivButton::btnAdd(Ref<Button> item, Node* parent, float x, float y, int depth) {
    Menu* menu = parent->add(std::make_shared<Menu>(std::vector{std::move(item)}), depth);
    // The position goes on the menu, not on the button inside it.
    applyPosition(menu, x, y);
    return menu;
}

Layer* KivLayer::layerAdd(Node* parent, int depth) { return parent->add(std::make_shared<Layer>(), depth); }
