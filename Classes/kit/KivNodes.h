#pragma once

#include <string>
#include <vector>

#include "Classes/kit/Types.h"

// Makes and handles sprites, buttons and layers. Whatever is added to a parent goes in at depth 0 unless a
// depth is given, and is owned by that parent.

/// What the kit does alike to every kind of node.
struct KivNode {
    static void applyPosition(Node* target, float x, float y) { target->setPosition({x, y}); }
    static void applyPositionX(Node* target, float x) { target->setX(x); }
    static void applyRotation(Node* target, float degrees) { target->setRotation(degrees); }
    static void applyScale(Node* target, float scale) { target->setScale(scale); }
    static void applyScaleX(Node* target, float scale) { target->setScaleX(scale); }
    static void applyScaleY(Node* target, float scale) { target->setScaleY(scale); }
    static void applyHidden(Node* target, bool hidden) { target->setVisible(!hidden); }
    static void applyTag(Node* target, int tag) { target->setTag(tag); }
    static void applyAnchorPoint(Node* target, float x, float y) { target->setAnchor({x, y}); }
    static void applyAction(Node* target, ActionPtr action) { target->run(std::move(action)); }
    static float fetchPositionX(const Node* target) { return target->x(); }
    static float fetchPositionY(const Node* target) { return target->y(); }
    static float fetchScaleX(const Node* target) { return target->scaleX(); }
    static float fetchScaleY(const Node* target) { return target->scaleY(); }
};

struct KivImage : KivNode {
    static Sprite* imageAdd(Node* parent, const std::string& file, float x = 0, float y = 0, int depth = 0);
    /// Added nowhere.
    static Ref<Sprite> imageAdd(const std::string& file);
    /// The sprite keeps its size, whatever the size of the new picture.
    static void imageChange(Sprite* target, const std::string& file) { target->swapTexture(file); }
};

struct KivButtonImage : KivNode {
    /// Without a callback the button only takes the touches that land on it.
    static Ref<Button> imageAdd(const std::string& normalFile, const std::string& selectedFile,
                                Button::Callback callback = {});

    /// `handler` may take the button, or nothing.
    template <class Owner, class Member>
    static Ref<Button> imageAdd(const std::string& normalFile, const std::string& selectedFile, Owner* owner,
                                Member handler) {
        return imageAdd(normalFile, selectedFile, [owner, handler]([[maybe_unused]] Button& button) {
            if constexpr (std::is_invocable_v<Member, Owner*>) (owner->*handler)();
            else (owner->*handler)(button);
        });
    }
};

struct KivButton : KivNode {
    /// Puts `item` in a menu of its own at (x, y).
    static Menu* btnAdd(Ref<Button> item, Node* parent, float x, float y, int depth = 0);
};

struct KivLayer : KivNode {
    static Layer* layerAdd(Node* parent, int depth = 0);
};

struct KivFrameAnimation {
    /// Shows each picture for `delay` seconds, once; the sprite keeps the last.
    static ActionPtr applyFrame(float delay, const std::vector<std::string>& files) {
        return engine::flipThrough(delay, files);
    }
};
