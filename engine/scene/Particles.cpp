/*
 * Reads a recipe for a burst of particles from an XML property list and plays it. `restart` sets
 * how many are to be thrown; each `update` throws those that are due, moves all of them and drops
 * those whose life is over. `draw` therefore meets only particles younger than their life, and can
 * divide by it.
 */
#include "engine/scene/Particles.h"

#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/Engine.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float kMostParticles = 10000;

// A value that is neither a real nor an integer counts as 0. Integers arrive unsigned, so the cast
// to a signed type brings back negative ones such as -90.
float numberOf(plist_t value) {
    double real = 0;
    std::uint64_t whole = 0;
    if (PLIST_IS_REAL(value)) plist_get_real_val(value, &real);
    if (PLIST_IS_UINT(value)) plist_get_uint_val(value, &whole);
    if (!std::isfinite(real)) throw std::runtime_error("a number is not finite");
    return static_cast<float>(real + static_cast<double>(static_cast<std::int64_t>(whole)));
}

Particles::Range rangeOf(plist_t value) {
    // A single number makes a range with equal ends, from which `pick` gets that number.
    if (!PLIST_IS_ARRAY(value)) return {numberOf(value), numberOf(value)};
    return {numberOf(plist_array_get_item(value, 0)), numberOf(plist_array_get_item(value, 1))};
}

std::vector<std::string> textsOf(plist_t array) {
    std::vector<std::string> texts;
    for (std::uint32_t i = 0; i < plist_array_get_size(array); ++i) {
        if (const char* text = plist_get_string_ptr(plist_array_get_item(array, i), nullptr)) {
            texts.emplace_back(text);
        }
    }
    return texts;
}

// Drops the first character and reads the rest as hexadecimal: "#FF8000" gives 255, 128, 0. Throws
// if no digit follows.
Colour colourOf(const std::string& text) {
    const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb)};
}

Particles::Recipe readRecipe(const std::filesystem::path& path) {
    const std::string text = readFile(path);
    plist_t root = nullptr;
    plist_from_xml(text.data(), static_cast<std::uint32_t>(text.size()), &root);
    // Frees the tree on every way out, including the throws below. What the recipe keeps is copied
    // out before then.
    const std::unique_ptr<void, decltype(&plist_free)> owner(root, plist_free);
    if (!PLIST_IS_DICT(root)) throw std::runtime_error("not a property list");
    const auto item = [&](const char* key) { return plist_dict_get_item(root, key); };

    Particles::Recipe recipe;
    for (const std::string& file : textsOf(item("pictures"))) recipe.pictures.push_back(textures().get(file));
    // `throwOne` takes a remainder by the number of pictures, and of colours, so neither list may
    // be empty.
    if (recipe.pictures.empty()) throw std::runtime_error("it names no picture");
    for (const std::string& colour : textsOf(item("colours"))) recipe.colours.push_back(colourOf(colour));
    if (recipe.colours.empty()) recipe.colours.push_back(kWhite);
    // Clamped while still a float, because converting one beyond the range of int is undefined.
    // 50000 becomes 10000, and -5 becomes 0.
    recipe.count = static_cast<int>(std::clamp(numberOf(item("count")), 0.f, kMostParticles));
    recipe.duration = numberOf(item("duration"));
    recipe.gravity = numberOf(item("gravity"));
    recipe.drag = numberOf(item("drag"));
    recipe.life = rangeOf(item("life"));
    recipe.speed = rangeOf(item("speed"));
    recipe.angle = rangeOf(item("angle"));
    recipe.spin = rangeOf(item("spin"));
    recipe.startSize = rangeOf(item("startSize"));
    recipe.endSize = rangeOf(item("endSize"));
    return recipe;
}

}  // namespace

Particles::Particles(const std::string& file) : file_(file), recipe_(files().load(file, readRecipe)) {
    restart();
    startUpdating();
}

// Particles in flight vanish at once; new ones appear with the next `update`.
void Particles::restart() {
    particles_.clear();
    toThrow_ = recipe_.count;
    burstAge_ = 0;
}

float Particles::pick(Range range) {
    // 24 random bits fill the precision of a float. The ends may come in either order.
    return std::lerp(range.low, range.high, std::generate_canonical<float, 24>(random_));
}

void Particles::throwOne() {
    // Anticlockwise from the right: 0 throws to the right and 90 upwards.
    const float heading = pick(recipe_.angle) * kRadiansPerDegree;
    // The plain picture pointer relies on `recipe_`, which keeps the texture alive.
    particles_.push_back({
        .picture = recipe_.pictures[random_() % recipe_.pictures.size()].get(),
        .colour = recipe_.colours[random_() % recipe_.colours.size()],
        .position = {},
        .velocity = Vec2{std::cos(heading), std::sin(heading)} * pick(recipe_.speed),
        .age = 0,
        .life = pick(recipe_.life),
        .rotation = pick({0, 360}),
        .spin = pick(recipe_.spin),
        .startSize = pick(recipe_.startSize),
        .endSize = pick(recipe_.endSize),
    });
}

void Particles::update(float seconds) {
    burstAge_ += seconds;
    // The share of the burst still to be thrown. With a count of 100 and a duration of 2, it is
    // 0.75 after half a second, so 25 have been thrown by then. A duration of 0 skips the division
    // and throws everything in the first update.
    const float shareLeft = burstAge_ < recipe_.duration ? 1 - burstAge_ / recipe_.duration : 0;
    for (; toThrow_ > shareLeft * recipe_.count; --toThrow_) throwOne();

    for (Particle& particle : particles_) {
        particle.age += seconds;
        // Drag takes a share of the speed, so 0.5 over a step of 0.1 leaves 95%; positive gravity
        // pulls down. The position below uses the new velocity.
        particle.velocity =
            particle.velocity * (1 - recipe_.drag * seconds) - Vec2{0, recipe_.gravity * seconds};
        particle.position = particle.position + particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void Particles::draw(Renderer& renderer, const Transform& toScreen, Colour tint) {
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        const float radians = particle.rotation * kRadiansPerDegree;
        // Serves as the picture's x axis, its length being the particle's present size. A quarter
        // turn of it gives the y axis, so the unit square below becomes a turned square of that
        // size. Positive spin is anticlockwise, unlike a node's rotation.
        const Vec2 across =
            Vec2{std::cos(radians), std::sin(radians)} * std::lerp(particle.startSize, particle.endSize, t);
        Colour colour = particle.colour;
        // Opaque for the first two thirds of its life, then fading evenly: at t = 0.9 the alpha is
        // 76.
        colour.alpha = static_cast<std::uint8_t>(255 * std::min(3 * (1 - t), 1.f));
        renderer.draw(*particle.picture, Renderer::kWholeTexture,
                      toScreen * Transform{across, {-across.y, across.x}, particle.position},
                      {-0.5f, -0.5f, 0.5f, 0.5f}, colour * tint);
    }
}

}  // namespace engine
