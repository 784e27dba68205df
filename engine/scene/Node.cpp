/*
 * Keeps the node tree, works out where nodes lie on the screen and draws them. Children are sorted
 * by depth and also indexed by tag, so changing either goes through the parent's containers.
 * Rendering multiplies transforms on the way down; `screenTransform` gets the same product by
 * climbing to the root.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/scene/Layer.h"

namespace engine {

Node::~Node() {
    // A child may outlive its parent through another `Ref`, and must not point back to it.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
}

void Node::adopt(Ref<Node> child, int depth) {
    if (!child) return;
    if (child->parent_) throw std::logic_error("a node has one parent");
    child->parent_ = this;
    child->depth_ = depth;
    // The stored iterator lets this very entry be erased later, even among equal tags.
    child->tagEntry_ = childrenByTag_.emplace(child->tag_, child.get());
    insertChild(std::move(child));
}

void Node::insertChild(Ref<Node> child) {
    // Goes after its equals: a new depth 0 among 0, 0, 2 lands third.
    const auto place = std::ranges::upper_bound(children_, child->depth_, {}, &Node::depth_);
    children_.insert(place, std::move(child));
}

// `child` must be one of this node's children.
Ref<Node> Node::extractChild(const Node& child) {
    const auto place = std::ranges::find(children_, &child, &Ref<Node>::get);
    Ref<Node> extracted = std::move(*place);
    children_.erase(place);
    return extracted;
}

void Node::removeFromParent() {
    if (!parent_) return;
    endAgendas();
    parent_->childrenByTag_.erase(tagEntry_);
    // `retire` takes over the reference, as `this` is still used below.
    Engine::current().retire(parent_->extractChild(*this));
    parent_ = nullptr;
}

void Node::endAgendas() {
    stopActions();
    cancelTimers();
    for (const Ref<Node>& child : children_) child->endAgendas();
}

void Node::setTag(int tag) {
    tag_ = tag;
    if (!parent_) return;
    // Entering the index again makes this the newest holder of the tag, even if the tag is the
    // same.
    parent_->childrenByTag_.erase(tagEntry_);
    tagEntry_ = parent_->childrenByTag_.emplace(tag, this);
}

void Node::setDepth(int depth) {
    if (depth == depth_) return;
    depth_ = depth;
    if (parent_) parent_->insertChild(parent_->extractChild(*this));
}

bool Node::isLive() const {
    const Node* root = this;
    while (root->parent_) root = root->parent_;
    return !paused_ && root == scenes().active();
}

Listeners& Node::ownListeners() {
    if (!listeners_) listeners_ = std::make_unique<Listeners>();
    return *listeners_;
}

Transform Node::toParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        const float radians = rotation_ * (std::numbers::pi_v<float> / 180);
        const float cos = std::cos(radians);
        const float sin = std::sin(radians);
        transform.xAxis = Vec2{cos, -sin} * scale_.x;
        transform.yAxis = Vec2{sin, cos} * scale_.y;
    }
    const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
    // Puts the pivot where it belongs after scaling and turning. With size 100 x 40, a central
    // anchor, scale 2 and position (200, 100), the origin is (100, 60); placed by its corner, it
    // is (150, 80), and the centre stays at (250, 120).
    transform.origin = position_ + ((placedByCorner_ ? pivot : Vec2{}) - transform.turn(pivot));
    return transform;
}

Transform Node::screenTransform() const {
    return parent_ ? parent_->screenTransform() * toParent() : toParent();
}

void Node::render(Renderer& renderer, const Transform& parentToScreen, Colour inherited) {
    if (!visible_) return;
    const Transform toScreen = parentToScreen * toParent();
    const Colour tint = inherited == kWhite ? tint_ : tint_ * inherited;
    inDrawingOrder([&](Node& child) { child.render(renderer, toScreen, tintsChildren_ ? tint : kWhite); },
                   [&] {
                       // Only the node's own drawing is skipped, since its children may have their
                       // own opacity.
                       if (tint.alpha > 0) draw(renderer, toScreen, tint);
                   });
}

}  // namespace engine
