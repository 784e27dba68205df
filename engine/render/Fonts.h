#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class Files;

enum class Alignment { Left, Centre };

struct TextStyle {
    std::string font;
    float points = 0;
    Colour colour = kWhite;
    Colour outlineColour = kWhite;
    float outlineWidth = 0;
    Alignment alignment = Alignment::Left;
};

/// Text broken into lines, and the room that they take in design points.
struct TextBlock {
    std::vector<std::string> lines;
    Size size;
};

/// Measures and paints text. A font that cannot be loaded is reported, and its text takes no room.
class Fonts {
public:
    explicit Fonts(Files& files);
    ~Fonts();

    /// Breaks at every newline and, given a width, between words.
    TextBlock layOut(const std::string& text, const TextStyle& style, std::optional<float> wrapWidth);
    /// At `density` pixels to the point, with an even margin round the block for outlines and overhangs.
    Image paint(const TextBlock& block, const TextStyle& style, int density);

private:
    class Cache;
    std::unique_ptr<Cache> cache_;
};

}  // namespace engine
