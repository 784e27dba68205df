#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "tests/films/Scripts.h"

namespace fs = std::filesystem;

namespace {

/// Where the goldens are kept, and where a film that differs leaves its new record and pictures.
const fs::path kGoldens = WHISKER_FILM_GOLDENS;
const fs::path kTakes = WHISKER_FILM_TAKES;

/// Whether this run retakes the films, and into which folder, from the two variables of its environment
/// that say so: `WHISKER_RETAKE_FILMS`, which the retake target sets to the goldens' own folder and which
/// may name a scratch folder to see what a change would retake, and `CI`. A retake passes whatever the game
/// shows, so any other value of the first is refused rather than read as a yes, and CI never retakes.
struct Retake {
    std::optional<fs::path> folder;
    std::string refusal;
};

Retake retakeAsked(const char* asked, const char* ci) {
    if (!asked) return {};
    const fs::path folder = asked;
    if (ci && *ci) return {{}, "CI is set, and a retake never happens there: unset WHISKER_RETAKE_FILMS"};
    if (!folder.is_absolute() || !fs::is_directory(folder)) {
        return {{},
                "WHISKER_RETAKE_FILMS is \"" + std::string(asked) +
                    "\", which is no folder to write the goldens in: the retake-films target retakes them"};
    }
    return {folder, ""};
}

/// Asked once for the whole run.
const Retake& retake() {
    static const Retake asked = retakeAsked(std::getenv("WHISKER_RETAKE_FILMS"), std::getenv("CI"));
    return asked;
}

std::vector<std::string> readLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void writeLines(const fs::path& file, const std::vector<std::string>& lines) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file);
    for (const std::string& line : lines) out << line << '\n';
}

/// The share of pixels that differ by more than a shade in some colour. A drawing may move by a pixel's
/// rounding between machines; a wrong colour, picture or place changes far more than that.
double shareThatDiffers(const engine::Image& a, const engine::Image& b) {
    if (a.width != b.width || a.height != b.height) return 1;
    constexpr int kShade = 24;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Colour p = a.pixels[i], q = b.pixels[i];
        if (std::abs(p.red - q.red) > kShade || std::abs(p.green - q.green) > kShade ||
            std::abs(p.blue - q.blue) > kShade) {
            ++differing;
        }
    }
    return static_cast<double>(differing) / a.pixels.size();
}

/// The script's last step at or before that line of the record, in the words of the record.
std::string lastStep(const std::vector<std::string>& record, std::size_t line) {
    for (std::size_t i = std::min(line + 1, record.size()); i-- > 0;) {
        const std::string& fact = record[i];
        if (fact.find(" > ") == fact.find(' ')) return "\"" + fact.substr(fact.find(' ') + 1) + "\"";
    }
    return "the start";
}

std::string around(const std::vector<std::string>& lines, std::size_t first) {
    std::ostringstream out;
    for (std::size_t i = first; i < std::min(lines.size(), first + 8); ++i) out << "    " << lines[i] << '\n';
    if (first >= lines.size()) out << "    (the end)\n";
    return out.str();
}

class Films : public testing::TestWithParam<Reel> {};

TEST_P(Films, ShowAndSoundAsTheirGoldens) {
    if (!retake().refusal.empty()) FAIL() << retake().refusal;
    const bool retaking = retake().folder.has_value();
    const std::string name = GetParam().name;
    const fs::path golden = kGoldens / (name + ".film");
    const std::vector<std::string> expected = readLines(golden);

    Film film;
    std::optional<std::size_t> firstDifference;
    fs::create_directories(kTakes);
    if (!retaking) {
        film.onLine = [&](std::size_t line) {
            if (firstDifference || (line < expected.size() && expected[line] == film.record()[line])) return;
            firstDifference = line;
            film.saveScreenshot(kTakes / (name + ".png"));
        };
    }
    try {
        GetParam().script(film);
    } catch (const std::exception& stopped) {
        const std::vector<std::string>& record = film.record();
        writeLines(kTakes / (name + ".film"), record);
        const std::string where = record.empty()
                                      ? "before it rolled"
                                      : "at " + record.back().substr(0, record.back().find(' ')) +
                                            ", after the step " + lastStep(record, record.size() - 1);
        const std::string differed = firstDifference ? ", after it first differed from its golden at line " +
                                                           std::to_string(*firstDifference + 1) + ": " +
                                                           record[*firstDifference]
                                                     : "";
        FAIL() << "the script of " << name << " stopped " << where << ": " << stopped.what() << differed
               << "; what it had recorded is in " << (kTakes / name).string() << ".film";
    }
    EXPECT_TRUE(film.missingAssets().empty());

    if (retaking) {
        // A photo that the script no longer takes goes with the retake, so that the diff shows it gone.
        const fs::path& folder = *retake().folder;
        std::set<fs::path> kept;
        for (const Film::Photo& photo : film.photos()) {
            const fs::path file = folder / (name + '.' + photo.name + ".png");
            photo.image.savePng(file);
            kept.insert(file);
        }
        for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
            const std::string filename = file.path().filename().string();
            if (filename.starts_with(name + '.') && filename.ends_with(".png") && !kept.contains(file.path()))
                fs::remove(file.path());
        }
        writeLines(folder / (name + ".film"), film.record());
        std::cout << "retook " << name << ": " << film.record().size() << " lines and " << kept.size()
                  << " photos, in " << folder.string() << '\n';
        return;
    }
    if (!firstDifference && film.record().size() != expected.size()) firstDifference = film.record().size();
    if (firstDifference) {
        writeLines(kTakes / (name + ".film"), film.record());
        const std::vector<std::string>& record = film.record();
        const std::string moment =
            *firstDifference < record.size()
                ? record[*firstDifference].substr(0, record[*firstDifference].find(' '))
                : "the end";
        ADD_FAILURE() << "the film " << name << " differs from its golden at " << moment << ", line "
                      << *firstDifference + 1 << ".\n  golden:\n"
                      << around(expected, *firstDifference) << "  now:\n"
                      << around(record, *firstDifference)
                      << "The new record and a screenshot of that moment are " << (kTakes / name).string()
                      << ".film and .png; the retake-films target takes it as the golden.";
    }
    for (const Film::Photo& photo : film.photos()) {
        const fs::path kept = kGoldens / (name + '.' + photo.name + ".png");
        std::optional<engine::Image> keptImage;
        try {
            keptImage = engine::PendingImage::load(kept).image.get();
        } catch (const std::exception&) {
        }
        const double share = keptImage ? shareThatDiffers(*keptImage, photo.image) : 1;
        if (share > 0.005) {
            photo.image.savePng(kTakes / (name + '.' + photo.name + ".png"));
            ADD_FAILURE() << "the picture " << photo.name << " of the film " << name << " differs from "
                          << kept.filename().string() << " in " << share * 100
                          << "% of its pixels; the new one is in " << kTakes.string();
        }
    }
}

TEST(FilmRetakes, ComeOnlyFromAFolderNamedOutsideCI) {
    const TempFolder scratch;
    const std::string folder = scratch.path().string();
    struct Case {
        const char* asked;
        const char* ci;
        bool retakes;
        bool refused;
    };
    const Case cases[] = {
        {nullptr, nullptr, false, false},
        {nullptr, "true", false, false},
        {folder.c_str(), nullptr, true, false},
        {folder.c_str(), "true", false, true},
        {"1", nullptr, false, true},
        {"0", nullptr, false, true},
        {"", nullptr, false, true},
        {"goldens", nullptr, false, true},
        {"/nowhere/at/all", nullptr, false, true},
    };
    for (const Case& c : cases) {
        const Retake retake = retakeAsked(c.asked, c.ci);
        SCOPED_TRACE(std::string("WHISKER_RETAKE_FILMS=") + (c.asked ? c.asked : "(unset)") +
                     " CI=" + (c.ci ? c.ci : "(unset)"));
        EXPECT_EQ(retake.folder.has_value(), c.retakes);
        EXPECT_EQ(!retake.refusal.empty(), c.refused);
        if (c.retakes) {
            EXPECT_EQ(*retake.folder, scratch.path());
        }
    }
}

// clang-format off
const Reel kReels[] = {
    {"screens", filmScreens},
    {"level-01", filmLevel1},
    {"level-02", filmLevel2},
    {"level-03", filmLevel3},
    {"level-04", filmLevel4},
    {"level-05", filmLevel5},
    {"level-06", filmLevel6},
    {"level-07", filmLevel7},
    {"level-08", filmLevel8},
    {"level-09", filmLevel9},
    {"level-10", filmLevel10},
    {"level-11", filmLevel11},
    {"level-12", filmLevel12},
    {"level-13", filmLevel13},
    {"level-14", filmLevel14},
    {"level-15", filmLevel15},
    {"level-16", filmLevel16},
    {"level-17", filmLevel17},
    {"level-18", filmLevel18},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Of, Films, testing::ValuesIn(kReels), [](const testing::TestParamInfo<Reel>& info) {
    std::string name = info.param.name;
    std::erase(name, '-');
    return name;
});

}  // namespace
