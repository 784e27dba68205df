#pragma once

#include <random>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// Throws out little pictures from its position, as a property list among the assets describes:
///
///     pictures     array of picture files; each particle takes one
///     colours      array of "#rrggbb"; each particle takes one (white without it)
///     count        particles in one burst
///     duration     seconds over which they are thrown; 0 for all at once
///     gravity      points per second squared, downward
///     drag         share of its speed that a particle loses per second
///     life         seconds; a particle fades over the last third
///     speed        points per second
///     angle        degrees, anticlockwise from the right
///     spin         degrees per second
///     startSize    points across
///     endSize
///
/// From `life` on, a value is a number or an array of two, between which each particle draws its own.
/// It starts with one burst. A file that cannot be read gives a system that throws nothing.
class Particles final : public Node {
public:
    explicit Particles(const std::string& file);

    /// Throws no more; what is in the air lives out its life.
    void stop() { toThrow_ = 0; }
    /// Clears the air and starts a new burst.
    void restart();
    std::size_t aliveCount() const { return particles_.size(); }
    /// The property list that it was made from.
    const std::string& file() const { return file_; }

    struct Range {
        float low = 0;
        float high = 0;
    };
    struct Recipe {
        std::vector<std::shared_ptr<Texture>> pictures;
        std::vector<Colour> colours;
        int count = 0;
        float duration = 0, gravity = 0, drag = 0;
        Range life, speed, angle, spin, startSize, endSize;
    };

private:
    struct Particle {
        Texture* picture;
        Colour colour;
        Vec2 position, velocity;
        float age, life, rotation, spin, startSize, endSize;
    };

    void update(float seconds) override;
    void draw(Renderer& renderer, const Transform& toScreen, Colour tint) override;
    void throwOne();
    float pick(Range range);

    std::string file_;
    Recipe recipe_;
    std::vector<Particle> particles_;
    int toThrow_ = 0;
    float burstAge_ = 0;
    std::minstd_rand random_;  // its own, so that decoration does not disturb the game's draws
};

}  // namespace engine
