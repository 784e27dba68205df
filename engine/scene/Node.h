#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/input/Listeners.h"
#include "engine/motion/Agenda.h"

namespace engine {

class Renderer;

/// Nodes are made with `std::make_shared` and owned by their parent; everyone else keeps a plain pointer.
template <class T>
using Ref = std::shared_ptr<T>;

/// A thing in a scene. Its own space runs from its bottom-left corner, and its children are placed in that.
/// Anything here may be called from inside any callback.
class Node : public std::enable_shared_from_this<Node> {
public:
    static constexpr int kNoTag = -1;

    Node() = default;
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree

    /// Children draw from low depth to high, later ones above earlier ones; negative depths behind this node.
    template <class T>
    T* add(Ref<T> child, int depth = 0) {
        T* added = child.get();
        adopt(std::move(child), depth);
        return added;
    }
    /// Ends the actions and timers of this node and all under it. It is freed at the end of the step.
    void removeFromParent();
    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<Ref<Node>>& children() const { return children_; }
    /// The direct child that has had `tag` the longest, if it is a `T`.
    template <class T = Node>
    T* child(int tag) const {
        const auto found = childrenByTag_.lower_bound(tag);
        return found != childrenByTag_.end() && found->first == tag ? dynamic_cast<T*>(found->second)
                                                                    : nullptr;
    }
    int tag() const { return tag_; }
    void setTag(int tag);
    int depth() const { return depth_; }
    /// A node whose depth changes goes above the others of its new depth.
    void setDepth(int depth);

    // Place and looks

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    virtual void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    void setScaleY(float scale) { scale_.y = scale; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The point, as a share of the size, that the node turns and scales about and that `position` places.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Before scaling.
    Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    bool isVisible() const { return visible_; }
    /// Hides the children too. A hidden node keeps acting and listening.
    void setVisible(bool visible) { visible_ = visible; }
    /// Multiplies what the node itself draws; its children keep their own colour and opacity.
    Colour colour() const { return {tint_.red, tint_.green, tint_.blue}; }
    void setColour(Colour colour) { tint_ = {colour.red, colour.green, colour.blue, tint_.alpha}; }
    std::uint8_t opacity() const { return tint_.alpha; }
    void setOpacity(std::uint8_t opacity) { tint_.alpha = opacity; }
    /// Whether its colour and opacity multiply its children's too, as a menu's do its buttons'.
    bool tintsChildren() const { return tintsChildren_; }

    /// The upright box round the turned and scaled node, in its parent's space.
    Rect boundingBox() const { return toParent().apply(Rect::of(size_)); }
    Vec2 toScreen(Vec2 local) const { return screenTransform().apply(local); }
    Vec2 toLocal(Vec2 onScreen) const { return screenTransform().undo(onScreen); }

    // Actions and timers. They run only while the node is live, and count time from the next step.

    void run(ActionPtr action) { agenda_.run(std::move(action)); }
    void stopActions() { agenda_.stopActions(); }
    bool hasActions() const { return agenda_.hasActions(); }

    /// A node has one timer for each handler: asking again only changes the interval of a repeating timer,
    /// and a pending one-shot keeps the first request's time. An interval of 0 means every step.
    void every(float interval, Handler handler) { agenda_.schedule(handler, {}, interval, true); }
    void every(float interval, Handler handler, float firstDelay) {
        agenda_.schedule(handler, firstDelay, interval, true);
    }
    void after(float delay, Handler handler) { agenda_.schedule(handler, delay, delay, false); }
    void cancel(Handler handler) { agenda_.cancel(handler); }
    /// Stops the updates too.
    void cancelTimers() { agenda_.cancelTimers(); }
    bool isScheduled(Handler handler) const { return agenda_.isScheduled(handler); }

    /// While updating, `update` is called in each step, after all actions and before all timers.
    void startUpdating() { agenda_.setUpdating(true); }
    void stopUpdating() { agenda_.setUpdating(false); }
    virtual void update(float /*seconds*/) {}

    /// Holds this node's actions, timers and listeners where they are. Its children go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    /// Not paused, and in the scene that is running.
    bool isLive() const;

    // Input. A node has one listener of each kind.

    void listen(TouchListener listener) { ownListeners().touch = std::move(listener); }
    void listen(MultiTouchListener listener) { ownListeners().multiTouch = std::move(listener); }
    void listenForKeys(std::function<void(Key)> released) {
        ownListeners().keyReleased = std::move(released);
    }

    // For the engine

    Agenda& agenda() { return agenda_; }
    const Listeners* listeners() const { return listeners_.get(); }
    void render(Renderer& renderer, const Transform& parentToScreen = {}, Colour inherited = kWhite);

    template <class VisitChild, class VisitSelf>
    void inDrawingOrder(VisitChild visitChild, VisitSelf visitSelf) const {
        auto next = children_.begin();
        for (; next != children_.end() && (*next)->depth_ < 0; ++next) visitChild(**next);
        visitSelf();
        for (; next != children_.end(); ++next) visitChild(**next);
    }

protected:
    /// Draws the node itself, in its own space.
    virtual void draw(Renderer&, const Transform& /*toScreen*/, Colour /*tint*/) {}

    /// `position` places the bottom-left corner, whatever the anchor.
    bool placedByCorner_ = false;
    bool tintsChildren_ = false;

private:
    void adopt(Ref<Node> child, int depth);
    void insertChild(Ref<Node> child);
    Ref<Node> extractChild(const Node& child);
    void endAgendas();
    Listeners& ownListeners();
    Transform toParent() const;
    Transform screenTransform() const;

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 anchor_{0.5f, 0.5f};
    Size size_;
    float rotation_ = 0;
    Colour tint_;
    bool visible_ = true;
    bool paused_ = false;
    int tag_ = kNoTag;
    int depth_ = 0;

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    Agenda agenda_{*this};
    std::unique_ptr<Listeners> listeners_;
    std::multimap<int, Node*> childrenByTag_;
    std::multimap<int, Node*>::iterator tagEntry_;  // in the parent's index
};

}  // namespace engine
