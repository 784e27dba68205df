/*
 * Plays each scripted film and compares its text record and its photos with the goldens kept on
 * disk. The record is checked line by line while the film plays, so that a screenshot can catch
 * the moment of the first difference; its length and the photos are checked once the script has
 * ended. A film that differs leaves its new record and pictures among the takes. When retaking,
 * nothing is compared, and a script that runs to its end overwrites the goldens.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/films/Scripts.h"

namespace fs = std::filesystem;

namespace {

/// Where the goldens are kept, and where a film that differs leaves its new record and pictures.
const fs::path kGoldens = WHISKER_FILM_GOLDENS;
const fs::path kTakes = WHISKER_FILM_TAKES;

/// Set, the films write their goldens afresh instead of comparing; `git diff` then shows what changed.
bool retaking() { return std::getenv("WHISKER_RETAKE_FILMS") != nullptr; }

// A file that cannot be opened gives no lines, so a film without a golden differs from its first
// line on.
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
    // Pictures of unequal size count as wholly different, which also keeps the loop below within
    // both pixel arrays.
    if (a.width != b.width || a.height != b.height) return 1;
    constexpr int kShade = 24;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Colour p = a.pixels[i], q = b.pixels[i];
        // One colour is enough, and the limit itself still passes: 100 against 124 is the same,
        // 100 against 125 differs.
        if (std::abs(p.red - q.red) > kShade || std::abs(p.green - q.green) > kShade ||
            std::abs(p.blue - q.blue) > kShade) {
            ++differing;
        }
    }
    return static_cast<double>(differing) / a.pixels.size();
}

// Up to eight lines from the given one, indented for the failure message. Where one record has
// ended before the other, the index lies past its last line and the end is named instead.
std::string around(const std::vector<std::string>& lines, std::size_t first) {
    std::ostringstream out;
    for (std::size_t i = first; i < std::min(lines.size(), first + 8); ++i) out << "    " << lines[i] << '\n';
    if (first >= lines.size()) out << "    (the end)\n";
    return out.str();
}

class Films : public testing::TestWithParam<Reel> {};

TEST_P(Films, ShowAndSoundAsTheirGoldens) {
    const std::string name = GetParam().name;
    const fs::path golden = kGoldens / (name + ".film");
    const std::vector<std::string> expected = readLines(golden);

    Film film;
    // Counts from 0, while the messages add 1 to give a line of the file. Once set it stays, so
    // that later differences do not hide the first.
    std::optional<std::size_t> firstDifference;
    fs::create_directories(kTakes);
    if (!retaking()) {
        film.onLine = [&](std::size_t line) {
            // The film calls this after adding the line to its record, so the index is valid
            // there. A line beyond the golden's last is a difference as well.
            if (firstDifference || (line < expected.size() && expected[line] == film.record()[line])) return;
            firstDifference = line;
            // Taken at once, because by the end of the script the screen shows something else.
            film.saveScreenshot(kTakes / (name + ".png"));
        };
    }
    try {
        GetParam().script(film);
    } catch (const std::exception& stopped) {
        // The failure below leaves the test, so a record cut short is kept among the takes and
        // never becomes a golden, even when retaking.
        writeLines(kTakes / (name + ".film"), film.record());
        // An earlier difference is named along with the stop, since the script may have stopped
        // because the game had already gone another way.
        const std::string differed = firstDifference ? ", after it first differed from its golden at line " +
                                                           std::to_string(*firstDifference + 1) + ": " +
                                                           film.record()[*firstDifference]
                                                     : "";
        // The record is empty if the script stopped before the film began to roll.
        const std::string at = film.record().empty() ? "its start" : film.record().back();
        FAIL() << "the script of " << name << " stopped at " << at << ": " << stopped.what() << differed
               << "; what it had recorded is in " << (kTakes / name).string() << ".film";
    }
    EXPECT_TRUE(film.missingAssets().empty());

    if (retaking()) {
        writeLines(golden, film.record());
        for (const Film::Photo& photo : film.photos())
            photo.image.savePng(kGoldens / (name + '.' + photo.name + ".png"));
        return;
    }
    if (!firstDifference && film.record().size() != expected.size()) firstDifference = film.record().size();
    if (firstDifference) {
        writeLines(kTakes / (name + ".film"), film.record());
        const std::vector<std::string>& record = film.record();
        // A line opens with its time, so "12.350 scene LevelScreen" gives "12.350".
        const std::string moment =
            *firstDifference < record.size()
                ? record[*firstDifference].substr(0, record[*firstDifference].find(' '))
                : "the end";
        ADD_FAILURE() << "the film " << name << " differs from its golden at " << moment << ", line "
                      << *firstDifference + 1 << ".\n  golden:\n"
                      << around(expected, *firstDifference) << "  now:\n"
                      << around(record, *firstDifference)
                      << "The new record and a screenshot of that moment are " << (kTakes / name).string()
                      << ".film and .png; WHISKER_RETAKE_FILMS=1 takes it as the golden.";
    }
    for (const Film::Photo& photo : film.photos()) {
        const fs::path kept = kGoldens / (name + '.' + photo.name + ".png");
        // Stays empty if loading throws, and the photo then counts as differing in all its pixels.
        // A missing golden picture thus fails the test but does not stop the other photos from
        // being compared.
        std::optional<engine::Image> keptImage;
        try {
            keptImage = engine::PendingImage::load(kept).image.get();
        } catch (const std::exception&) {
        }
        const double share = keptImage ? shareThatDiffers(*keptImage, photo.image) : 1;
        // Half a percent may differ: of the 12288 pixels in a picture of 128 x 96, 61 pass and 62
        // fail.
        if (share > 0.005) {
            photo.image.savePng(kTakes / (name + '.' + photo.name + ".png"));
            ADD_FAILURE() << "the picture " << photo.name << " of the film " << name << " differs from "
                          << kept.filename().string() << " in " << share * 100
                          << "% of its pixels; the new one is in " << kTakes.string();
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
    // GoogleTest allows no dash in the name of a parameterised test, so "level-01" runs as
    // "level01". The golden files keep the dash.
    std::string name = info.param.name;
    std::erase(name, '-');
    return name;
});

}  // namespace
