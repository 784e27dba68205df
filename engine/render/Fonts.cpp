/*
 * Breaks styled text into measured lines, then paints those lines into a picture. Both steps take
 * their fonts from one cache, which opens a font when its name, pixel size and outline are first
 * asked for together. Layout measures at one pixel to the point; painting multiplies the block's
 * size by the density and uses a font that much larger. A font that fails to open gives an empty
 * block or an empty image.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/platform/Files.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct CloseFont {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Font = std::unique_ptr<TTF_Font, CloseFont>;

/// The installed font whose file is named like `name`, or else any installed font.
fs::path systemFont(std::string name) {
    // "DejaVu Sans" becomes "DejaVuSans", to equal a file's stem; the comparison heeds case.
    std::erase(name, ' ');
    fs::path fallback;
    for (const char* folder : {"/usr/share/fonts", "/system/fonts"}) {
        std::error_code error;
        for (fs::recursive_directory_iterator entry(folder, error), end; entry != end;
             entry.increment(error)) {
            const fs::path& path = entry->path();
            if (path.extension() != ".ttf" && path.extension() != ".otf") continue;
            if (path.stem() == name) return path;
            // The smallest path wins, so that the fallback does not depend on the order in which
            // folders are listed.
            if (fallback.empty() || path < fallback) fallback = path;
        }
    }
    return fallback;
}

int widthOf(TTF_Font* font, const std::string& line) {
    int width = 0;
    TTF_SizeUTF8(font, line.c_str(), &width, nullptr);
    return width;
}

/// How far to raise a line so that its capitals are centred in it, whatever room the font keeps for accents.
int liftOf(TTF_Font* font) {
    // With an ascent of 32, a height of 40 and capitals 20 high, the capitals fill rows 12 to 32,
    // centred on 22. The lift is 32 - 30 = 2, which brings them to 20, the middle.
    int capitalHeight = 0;
    TTF_GlyphMetrics(font, 'H', nullptr, nullptr, nullptr, &capitalHeight, nullptr);
    return TTF_FontAscent(font) - (TTF_FontHeight(font) + capitalHeight) / 2;
}

// Adds words for as long as the line fits. The first word is taken whatever its width, so a word
// wider than the limit gets a line to itself. Runs of spaces shrink to one, and an empty paragraph
// still gives one empty line.
void wrap(TTF_Font* font, const std::string& paragraph, float width, std::vector<std::string>& lines) {
    std::istringstream words(paragraph);
    std::string line;
    for (std::string word; words >> word;) {
        const std::string longer = line.empty() ? word : line + ' ' + word;
        const bool fits = line.empty() || widthOf(font, longer) <= width;
        if (!fits) lines.push_back(line);
        line = fits ? longer : word;
    }
    lines.push_back(line);
}

}  // namespace

class Fonts::Cache {
public:
    explicit Cache(Files& files) : files_(files) { TTF_Init(); }
    ~Cache() {
        // Fonts must be closed while SDL_ttf is still running, and the map would otherwise outlive
        // this body.
        fonts_.clear();
        TTF_Quit();
    }

    /// With an outline, the font draws its letters grown by that many pixels all round.
    TTF_Font* get(const std::string& name, int pixels, int outline = 0) {
        // The empty entry goes in before the font is opened, so a failed load is remembered as
        // null and not tried again.
        const auto [entry, isNew] = fonts_.try_emplace({name, pixels, outline});
        Font& font = entry->second;
        if (!isNew) return font.get();
        if (fs::path(name).has_extension()) {
            font = files_.load(name, [&](const fs::path& path) {
                Font opened(TTF_OpenFont(path.c_str(), pixels));
                if (!opened) throw std::runtime_error(TTF_GetError());
                return opened;
            });
        } else {
            font.reset(TTF_OpenFont(systemFont(name).c_str(), pixels));
        }
        if (font) {
            TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);  // so that text has one shape at every density
            TTF_SetFontOutline(font.get(), outline);
        }
        return font.get();
    }

private:
    Files& files_;
    std::map<std::tuple<std::string, int, int>, Font> fonts_;
};

Fonts::Fonts(Files& files) : cache_(std::make_unique<Cache>(files)) {}
Fonts::~Fonts() = default;

TextBlock Fonts::layOut(const std::string& text, const TextStyle& style, std::optional<float> wrapWidth) {
    TextBlock block;
    TTF_Font* font = cache_->get(style.font, static_cast<int>(style.points));
    if (!font) return block;
    std::istringstream paragraphs(text);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) {
        if (wrapWidth) wrap(font, paragraph, *wrapWidth, block.lines);
        else block.lines.push_back(paragraph);
    }
    for (const std::string& line : block.lines) {
        block.size.width = std::max<float>(block.size.width, widthOf(font, line));
        block.size.height += TTF_FontHeight(font);
    }
    return block;
}

Image Fonts::paint(const TextBlock& block, const TextStyle& style, int density) {
    const int pixels = static_cast<int>(style.points) * density;
    const int outline = static_cast<int>(std::lround(style.outlineWidth * density));
    // For 20 points, density 2 and an outline of 1.5, pixels is 40, outline 3 and margin 13.
    const int margin = outline + pixels / 4;
    const int width = static_cast<int>(block.size.width) * density;
    const int height = static_cast<int>(block.size.height) * density;
    const Surface canvas(SDL_CreateRGBSurfaceWithFormat(0, width + 2 * margin, height + 2 * margin, 32,
                                                        SDL_PIXELFORMAT_RGBA32));
    TTF_Font* plain = cache_->get(style.font, pixels);
    if (!canvas || !plain) return {};
    const int top = margin - liftOf(plain);

    const auto paintLines = [&](Colour colour, int grownBy) {
        TTF_Font* font = cache_->get(style.font, pixels, grownBy);
        if (!font) return;
        const int count = static_cast<int>(block.lines.size());
        for (int i = 0; i < count; ++i) {
            const Surface line(TTF_RenderUTF8_Blended(font, block.lines[i].c_str(),
                                                      {colour.red, colour.green, colour.blue, colour.alpha}));
            if (!line) continue;
            // An outlined line is wider by grownBy on both sides. Centring allows for that through
            // the line's width; left alignment has to step back by grownBy, so that the outline
            // surrounds the plain letters.
            const int indent = style.alignment == Alignment::Centre ? (width - line->w) / 2 : -grownBy;
            // Multiplying before dividing keeps rounding errors from adding up down the block.
            SDL_Rect place{margin + indent, top + i * height / count - grownBy, 0, 0};
            SDL_BlitSurface(line.get(), nullptr, canvas.get(), &place);
        }
    };
    // The outline goes first, so that the letters cover its inner part.
    if (outline > 0) paintLines(style.outlineColour, outline);
    paintLines(style.colour, 0);

    // Blending onto a clear canvas has multiplied the colours by their alpha already.
    const auto* painted = static_cast<const Colour*>(canvas->pixels);
    return {canvas->w, canvas->h, {painted, painted + canvas->w * canvas->h}};
}

}  // namespace engine
