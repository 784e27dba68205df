#pragma once

#include <cmath>
#include <vector>

#include "Classes/kit/Kiv.h"

/// The things of one kind that a level spawns: children of `parent`, tagged upward from `first_tag`.
/// They may be removed from the parent at any time.
template <class T = Sprite>
class TagRange {
public:
    TagRange(Node* parent, int first_tag) : parent(parent), oldest_tag(first_tag), next_tag(first_tag) {}

    int nextTag() const { return next_tag; }

    /// Gives the next tag to a child of the parent.
    T* enrol(T* child) {
        child->setTag(next_tag++);
        return child;
    }

    /// A new sprite in the parent, with the next tag.
    Sprite* spawn(const std::string& file, Vec2 position, int depth) {
        return enrol(KivImage::imageAdd(parent, file, position.x, position.y, depth));
    }

    /// Oldest first. The list is a copy, so the caller may spawn and remove while walking it.
    std::vector<T*> alive() {
        std::vector<T*> found;
        for (int tag = oldest_tag; tag < next_tag; ++tag) {
            if (T* child = parent->child<T>(tag)) found.push_back(child);
            else if (tag == oldest_tag) ++oldest_tag;
        }
        return found;
    }

    /// The oldest that passes `test`, or null.
    template <class Test>
    T* first(Test test) {
        for (T* child : alive()) {
            if (test(child)) return child;
        }
        return nullptr;
    }

    /// The one made last; null if it is gone.
    T* newest() const { return next_tag > oldest_tag ? parent->child<T>(next_tag - 1) : nullptr; }

    template <class Test>
    void removeIf(Test test) {
        for (T* child : alive()) {
            if (test(child)) child->removeFromParent();
        }
    }

private:
    Node* parent;
    int oldest_tag;
    int next_tag;
};

/// Things move in whole steps, but by sums of floats: within one point is on the spot.
inline bool isAt(float value, float spot) { return std::abs(value - spot) < 1; }
inline bool isAt(Vec2 point, Vec2 spot) { return isAt(point.x, spot.x) && isAt(point.y, spot.y); }

inline bool overlap(const Node* a, const Node* b) { return a->boundingBox().intersects(b->boundingBox()); }

/// Far off to the left, where a level that scrolls sideways sweeps up whatever it has passed.
inline constexpr Vec2 kLeftBehind{-100000, 100000};
/// Hides a thing and sends it there.
inline ActionPtr leavingBehind() {
    return KivSequence::applySequence(KivHide::create(), KivMoveTo::applyMove(0, kLeftBehind));
}
