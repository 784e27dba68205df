#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <set>
#include <sstream>
#include <tuple>

#include "tests/films/Scripts.h"
#include "tests/support/EngineTest.h"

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

/// The pixels that differ by more than a shade in some colour. A drawing may move by a pixel's rounding
/// between machines; a wrong colour, picture or place changes far more than that.
struct Difference {
    double share = 0;
    /// The box round them, on the screen's points.
    Rect box;
};

Difference compare(const engine::Image& kept, const engine::Image& taken, engine::Size screen) {
    if (kept.width != taken.width || kept.height != taken.height) return {1, Rect::of(screen)};
    constexpr int kShade = 24;
    std::size_t differing = 0;
    int left = taken.width, right = -1, top = taken.height, bottom = -1;
    for (int row = 0; row < taken.height; ++row) {
        for (int x = 0; x < taken.width; ++x) {
            const Colour p = kept.at(x, row), q = taken.at(x, row);
            if (std::abs(p.red - q.red) > kShade || std::abs(p.green - q.green) > kShade ||
                std::abs(p.blue - q.blue) > kShade) {
                ++differing;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, row), bottom = std::max(bottom, row);
            }
        }
    }
    if (differing == 0) return {};
    // The picture's top row is the top of the screen, where the points count up from the bottom.
    const float across = screen.width / taken.width, down = screen.height / taken.height;
    return {static_cast<double>(differing) / taken.pixels.size(),
            {left * across, screen.height - (bottom + 1) * down, (right + 1) * across,
             screen.height - top * down}};
}

/// The node that a fact is about: the name that follows a sign, or that starts a look.
std::string nameIn(const std::string& fact) {
    std::istringstream words(fact);
    std::string time, first, second;
    words >> time >> first >> second;
    if (first == "+" || first == "-" || first == "~") return second;
    return first.starts_with('#') ? first : "";
}

/// The node that a look says it is drawn over.
std::string underIn(const std::string& fact) {
    std::istringstream words(fact);
    std::string time, name, over, under;
    words >> time >> name >> over >> under;
    return name.starts_with('#') && over == "over" && under != "ground" ? under : "";
}

/// What the record says of a node at that line: what it shows and what holds it, from where it last started
/// to show.
std::string describe(const std::vector<std::string>& record, std::size_t line, const std::string& name) {
    for (std::size_t i = std::min(line + 1, record.size()); i-- > 0;) {
        const std::string& fact = record[i];
        const std::size_t sign = fact.find(" + ");
        if (sign == fact.find(' ') && nameIn(fact) == name) return fact.substr(sign + 4 + name.size());
    }
    return "";
}

/// The nodes of a fact, each said by what it is, unless the fact is where it says so itself.
std::string whoIsIn(const std::vector<std::string>& record, std::size_t line) {
    if (line >= record.size() || record[line].find(" + ") == record[line].find(' ')) return "";
    std::string said;
    for (const std::string& name : {nameIn(record[line]), underIn(record[line])}) {
        const std::string what = name.empty() ? "" : describe(record, line, name);
        if (!what.empty()) said += (said.empty() ? "    where " : "; ") + name + " is " + what;
    }
    return said.empty() ? "" : said + '\n';
}

/// Where the line stands in the script: after its last step at or before that line, in the record's words.
std::string lastStep(const std::vector<std::string>& record, std::size_t line) {
    for (std::size_t i = std::min(line + 1, record.size()); i-- > 0;) {
        const std::string& fact = record[i];
        if (fact.find(" > ") == fact.find(' ')) return "after \"" + fact.substr(fact.find(' ') + 1) + "\"";
    }
    return "before the script's first step";
}

std::string around(const std::vector<std::string>& lines, std::size_t first) {
    std::ostringstream out;
    for (std::size_t i = first; i < std::min(lines.size(), first + 8); ++i) out << "    " << lines[i] << '\n';
    if (first >= lines.size()) out << "    (the end)\n";
    return out.str() + whoIsIn(lines, first);
}

/// Where on the screen a picture differs, and the node that is drawn there now if one holds it all, or
/// else the topmost under its middle.
std::string whereItDiffers(const Film::Photo& photo, const Rect& box,
                           const std::vector<std::string>& record) {
    const auto point = [](float x, float y) {
        return std::to_string(std::lround(x)) + ',' + std::to_string(std::lround(y));
    };
    std::string where = ", all between " + point(box.left, box.bottom) + " and " + point(box.right, box.top) +
                        " on the screen's points";
    const Vec2 middle{(box.left + box.right) / 2, (box.bottom + box.top) / 2};
    const auto holds = [&](const Rect& node) {
        return node.left <= box.left && box.right <= node.right && node.bottom <= box.bottom &&
               box.top <= node.top;
    };
    for (const auto& [whole, said] :
         {std::pair{true, ", drawn there now: "}, std::pair{false, ", under its middle now: "}}) {
        for (auto shown = photo.showing.rbegin(); shown != photo.showing.rend(); ++shown) {
            if (whole ? holds(shown->second) : shown->second.contains(middle))
                return where + said + shown->first + ' ' + describe(record, photo.line, shown->first);
        }
    }
    return where;
}

class Films : public testing::TestWithParam<Reel> {};

TEST_P(Films, ShowAndSoundAsTheirGoldens) {
    if (!retake().refusal.empty()) FAIL() << retake().refusal;
    const bool retaking = retake().folder.has_value();
    const std::string name = GetParam().name;
    const fs::path golden = kGoldens / (name + ".film");
    const bool hasGolden = fs::exists(golden);
    const std::vector<std::string> expected = readLines(golden);

    Film film;
    std::optional<std::size_t> firstDifference;
    fs::create_directories(kTakes);
    if (!retaking && hasGolden) {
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
        const std::string where = record.empty() ? "before it rolled"
                                                 : "at " + record.back().substr(0, record.back().find(' ')) +
                                                       ", " + lastStep(record, record.size() - 1);
        const std::string differed =
            firstDifference
                ? ". It had first differed from its golden at line " + std::to_string(*firstDifference + 1) +
                      ", " + lastStep(record, *firstDifference) + ": " + record[*firstDifference]
                : "";
        FAIL() << "the script of " << name << " stopped " << where << ": " << stopped.what() << differed
               << ". What it had recorded is in " << (kTakes / name).string() << ".film";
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
    const std::vector<std::string>& record = film.record();
    if (!hasGolden) {
        writeLines(kTakes / (name + ".film"), record);
        ADD_FAILURE() << "no golden for the film " << name << ": retake it, and its record is in "
                      << (kTakes / name).string() << ".film";
    } else if (!firstDifference && record.size() != expected.size()) {
        firstDifference = record.size();
    }
    if (firstDifference) {
        writeLines(kTakes / (name + ".film"), record);
        const std::size_t line = *firstDifference;
        const std::string moment =
            line < record.size() ? record[line].substr(0, record[line].find(' ')) : "the end";
        ADD_FAILURE() << "the film " << name << " differs from its golden at " << moment << ", line "
                      << line + 1 << ", " << lastStep(record, line) << ".\n  golden:\n"
                      << around(expected, line) << "  now:\n"
                      << around(record, line) << "The new record and a screenshot of that moment are "
                      << (kTakes / name).string()
                      << ".film and .png; the retake-films target takes it as the golden.";
    }
    for (const Film::Photo& photo : film.photos()) {
        const fs::path kept = kGoldens / (name + '.' + photo.name + ".png");
        const fs::path taken = kTakes / (name + '.' + photo.name + ".png");
        if (!fs::exists(kept)) {
            photo.image.savePng(taken);
            ADD_FAILURE() << "no golden for the picture " << photo.name << " of the film " << name
                          << ": retake it, and the new one is " << taken.string();
            continue;
        }
        const Difference difference =
            compare(engine::PendingImage::load(kept).image.get(), photo.image, photo.screen);
        if (difference.share > 0.005) {
            photo.image.savePng(taken);
            ADD_FAILURE() << "the picture " << photo.name << " of the film " << name << " differs from "
                          << kept.filename().string() << " in " << std::fixed << std::setprecision(2)
                          << difference.share * 100 << "% of its pixels"
                          << whereItDiffers(photo, difference.box, record) << "; the new one is "
                          << taken.string();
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

class FilmNames : public EngineTest {};

TEST_F(FilmNames, LastALifeAndAreFreedForTheNextOfTheirStemInTheirScene) {
    NodeNames names;
    const auto add = [](Node& parent) { return parent.add(std::make_shared<Node>()); };
    Node* first = add(*scene);
    Node* second = add(*add(*scene));
    const auto elsewhere = std::make_shared<Node>();
    EXPECT_EQ(names.of(*first, "mouse_nose1"), "mouse_nose1");
    EXPECT_EQ(names.of(*second, "mouse_nose1"), "mouse_nose1:2");
    EXPECT_EQ(names.of(*add(*elsewhere), "mouse_nose1"), "mouse_nose1");
    EXPECT_EQ(names.of(*add(*scene), "mouse_ear_L1"), "mouse_ear_L1");
    EXPECT_EQ(names.of(*first, "Sprite"), "mouse_nose1") << "a name is for life";

    first->removeFromParent();
    step();
    names.forgetTheGone();
    EXPECT_EQ(names.of(*add(*scene), "mouse_nose1"), "mouse_nose1");
    EXPECT_EQ(names.of(*add(*scene), "mouse_nose1"), "mouse_nose1:3");
    EXPECT_EQ(names.of(*second, "mouse_nose1"), "mouse_nose1:2");
}

/// A record of two nodes, the second of which goes and whose name another of its picture takes.
const std::vector<std::string> kRecord = {
    "0.000 scene Lv_1_Pop_the_Mouse",
    "0.000 + #Lv1_Bg Sprite \"Lv1_Bg.png\" in Lv_1_Pop_the_Mouse",
    "0.000 + #mouse_nose1 Sprite \"mouse_nose1.png\" in Character:2",
    "0.000 #Lv1_Bg 512,384 1024x768",
    "0.000 #Lv1_Bg over ground",
    "0.000 #mouse_nose1 10,10 4x4",
    "0.000 #mouse_nose1 over #Lv1_Bg",
    "0.250 > tap the mouse over there",
    "0.250 sound \"pop.mp3\"",
    "0.250 - #mouse_nose1 Sprite \"mouse_nose1.png\"",
    "0.500 + #mouse_nose1 Sprite \"mouse_nose1.png\" in Character:3",
    "0.500 #mouse_nose1 over #Lv1_Bg",
    "0.500 photo play",
};

TEST(FilmRecords, SayWhatTheNodesOfALineShowAndTheStepBefore) {
    struct Case {
        std::size_t line;
        std::string who;
        std::string step;
    };
    const std::string nose = "#mouse_nose1 is Sprite \"mouse_nose1.png\" in Character:2";
    const std::string ground = "#Lv1_Bg is Sprite \"Lv1_Bg.png\" in Lv_1_Pop_the_Mouse";
    const std::string later = "#mouse_nose1 is Sprite \"mouse_nose1.png\" in Character:3";
    const std::string first = "before the script's first step", tap = "after \"> tap the mouse over there\"";
    const Case cases[] = {
        {0, "", first},
        {2, "", first},
        {4, "    where " + ground + '\n', first},
        {5, "    where " + nose + '\n', first},
        {6, "    where " + nose + "; " + ground + '\n', first},
        {7, "", tap},
        {8, "", tap},
        {9, "    where " + nose + '\n', tap},
        {11, "    where " + later + "; " + ground + '\n', tap},
        {kRecord.size(), "", tap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line + 1));
        EXPECT_EQ(whoIsIn(kRecord, c.line), c.who);
        EXPECT_EQ(lastStep(kRecord, c.line), c.step);
    }
}

TEST(FilmPhotos, SayWhereTheyDifferAndWhatIsDrawnThere) {
    // Two points to the pixel, on a screen of 16 by 12 points.
    const engine::Size screen{16, 12};
    const engine::Image kept{8, 6, std::vector<Colour>(48, Colour{0, 0, 0})};
    engine::Image taken = kept;
    taken.pixels[1 * 8 + 2] = {200, 0, 0};
    taken.pixels[3 * 8 + 4] = {0, 0, 200};
    taken.pixels[5 * 8 + 7] = {20, 20, 20};  // within a shade

    const Difference difference = compare(kept, taken, screen);
    EXPECT_DOUBLE_EQ(difference.share, 2.0 / 48);
    EXPECT_EQ(std::tie(difference.box.left, difference.box.bottom, difference.box.right, difference.box.top),
              std::tuple(4.f, 4.f, 10.f, 10.f));
    EXPECT_DOUBLE_EQ(compare(kept, kept, screen).share, 0);
    EXPECT_DOUBLE_EQ(compare(kept, engine::Image{4, 3, std::vector<Colour>(12)}, screen).share, 1);

    const std::string where = ", all between 4,4 and 10,10 on the screen's points";
    struct Case {
        std::vector<std::pair<std::string, Rect>> showing;
        std::string said;
    };
    const Case cases[] = {
        {{{"#Lv1_Bg", {0, 0, 16, 12}}, {"#mouse_nose1", {3, 3, 11, 11}}},
         where + ", drawn there now: #mouse_nose1 Sprite \"mouse_nose1.png\" in Character:3"},
        {{{"#mouse_nose1", {3, 3, 11, 11}}, {"#Lv1_Bg", {0, 0, 16, 12}}},
         where + ", drawn there now: #Lv1_Bg Sprite \"Lv1_Bg.png\" in Lv_1_Pop_the_Mouse"},
        {{{"#Lv1_Bg", {0, 0, 6, 12}}, {"#mouse_nose1", {5, 5, 9, 9}}},
         where + ", under its middle now: #mouse_nose1 Sprite \"mouse_nose1.png\" in Character:3"},
        {{{"#Lv1_Bg", {0, 0, 6, 12}}}, where},
    };
    for (const Case& c : cases) {
        const Film::Photo photo{"play", taken, screen, kRecord.size() - 1, c.showing};
        EXPECT_EQ(whereItDiffers(photo, difference.box, kRecord), c.said);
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
