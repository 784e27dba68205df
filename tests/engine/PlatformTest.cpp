/*
 * Checks the settings store on real files, then the asset search path and the random generator.
 * The settings tests write a file, open a store on it, change and flush it, and open a second
 * store to see what the next run would read. They also look at the files beside it, where
 * unreadable input is kept and drafts are written. Log lines are counted too, since a problem
 * should be reported once and not at each attempt.
 */
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "tests/support/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class SettingsStore : public testing::Test, public Driver {
protected:
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // store opens the file. Earlier contents are replaced.
    void write(const std::string& text) { std::ofstream(file) << text; }

    fs::path file = data.path() / "settings.json";
};

TEST_F(SettingsStore, KeepsWhatWasFlushedForTheNextRun) {
    Settings store(file);
    store.setBool("b", true);
    store.setInt("i", -7);
    store.setFloat("f", 0.1f);
    store.setString("s", "a \"quoted\"\nline");
    store.flush();
    // Set after the flush, so the next run must still see -7.
    store.setInt("i", 8);

    const Settings next(file);
    EXPECT_TRUE(next.getBool("b"));
    EXPECT_EQ(next.getInt("i"), -7);
    EXPECT_EQ(next.getFloat("f"), 0.1f);
    EXPECT_EQ(next.getString("s"), "a \"quoted\"\nline");
    EXPECT_THAT(logLines, testing::IsEmpty());
}

TEST_F(SettingsStore, AFlushReplacesTheFileWholeAndOnlyWhenSomethingChanged) {
    const std::string old = R"({"score":3,"unknown":"kept"})";
    write(old);
    // The link is a second name for the same file. Replacing the settings file leaves the link
    // with the old text, while writing into the file would change both.
    fs::create_hard_link(file, data.path() / "old");
    Settings store(file);
    store.setInt("score", 3);
    // Setting the value it already has must not cause a save: the file keeps its compact one-line
    // form, which a save would have changed.
    store.flush();
    EXPECT_EQ(readFile(file), old);

    store.setInt("score", 4);
    store.flush();
    EXPECT_EQ(readFile(data.path() / "old"), old) << "the old file must never be written into";
    EXPECT_EQ(Settings(file).getInt("score"), 4);
    EXPECT_EQ(Settings(file).getString("unknown"), "kept");
}

TEST_F(SettingsStore, AValueOfTheWrongTypeReadsAsTheDefault) {
    // Each entry looks almost like an integer: a digit in quotes, a real with no fraction, a
    // number too large for an int, a list. The 1 is in turn neither a bool nor a string.
    write(R"({"text":"5","real":2.0,"huge":99999999999,"list":[1],"one":1})");
    Settings store(file);
    for (const char* key : {"text", "real", "huge", "list", "absent"}) EXPECT_EQ(store.getInt(key), 0) << key;
    EXPECT_FALSE(store.getBool("one"));
    EXPECT_EQ(store.getString("one"), "");
    EXPECT_EQ(store.getFloat("text"), 0);
    // Equal in value to the stored 2.0 but of another type, so it must still replace it.
    store.setInt("real", 2);
    EXPECT_EQ(store.getInt("real"), 2);
}

TEST_F(SettingsStore, EachUnreadableFileIsMovedAsideWithAMessage) {
    // In turn: an object left open, nothing at all, a list in place of an object, and bytes that
    // are not valid UTF-8.
    const std::vector<std::string> damaged{R"({"score": 3)", "", "[3]", "\xff\xfe"};
    for (const std::string& text : damaged) {
        write(text);
        Settings store(file);
        EXPECT_EQ(store.getInt("score"), 0);
        store.setInt("score", 1);
        store.flush();
    }
    std::vector<std::string> kept;
    for (const fs::path& path : fs::directory_iterator(data.path())) {
        // All four must still be there, so each is moved to a name of its own and none overwrites
        // an earlier one.
        if (path != file) kept.push_back(readFile(path));
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
    EXPECT_EQ(logLines.size(), damaged.size());
}

TEST_F(SettingsStore, AnythingButAFileOfASettingsFileSizeIsMovedAsideAtOnce) {
    const std::vector<std::pair<const char*, std::function<void()>>> makers{
        {"a folder", [&] { fs::create_directory(file); }},
        {"a pipe that nobody writes", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a device without end", [&] { fs::create_symlink("/dev/zero", file); }},
        {"too large", [&] { write(std::string(Settings::kLargestFile - 10, ' ') + R"({"score":3})"); }}};
    for (const auto& [what, make] : makers) {
        SCOPED_TRACE(what);
        make();
        // The status is that of a link itself, not of its target, so the device case checks that
        // the link was moved.
        const fs::file_type made = fs::symlink_status(file).type();
        Settings store(file);
        EXPECT_EQ(store.getInt("score"), 0);
        store.setInt("score", 1);
        store.flush();
        EXPECT_EQ(fs::symlink_status(data.path() / "settings.json.broken").type(), made);
        EXPECT_EQ(Settings(file).getInt("score"), 1);
        // Cleared for the next case, which expects the same name; the first case leaves a folder
        // there.
        fs::remove_all(data.path() / "settings.json.broken");
        fs::remove(file);
    }
    EXPECT_EQ(logLines.size(), 4u);

    write(std::string(Settings::kLargestFile - 11, ' ') + R"({"score":3})");
    EXPECT_EQ(Settings(file).getInt("score"), 3) << "a file of the largest size is read";
}

TEST_F(SettingsStore, KeepsAsideAFileWithValuesNestedTooDeepAndGoesOnWithTheRest) {
    // The values nested deepest come last: a store that cannot take them falls over there. Lists and
    // objects nest alike, and a setting met twice is the last of the two.
    const auto objects = [](int depth) {
        std::string text;
        for (int level = 0; level < depth; ++level) text += R"({"a": )";
        return text + "1" + std::string(depth, '}');
    };
    // One level beyond the limit, and two depths at which reading by recursion could run out of
    // stack.
    for (const int depth : {Settings::kDeepest + 1, 3'000, 100'000}) {
        SCOPED_TRACE(depth);
        const std::string deep =
            depth % 2 ? objects(depth) : std::string(depth, '[') + std::string(depth, ']');
        const std::string text = R"({"score": 3, "deep": 1, "deep": )" + deep + R"(, "list": [{"a": [1]}]})";
        write(text);
        Settings store(file);
        EXPECT_EQ(store.getInt("score"), 3);
        store.setInt("score", 4);
        store.flush();
        // The last "deep" is the one that counts, so the setting is dropped whole and does not
        // fall back to the earlier 1. The saved file goes on without it, while the original text
        // is kept aside.
        EXPECT_EQ(readFile(file), "{\n  \"list\": [{\"a\":[1]}],\n  \"score\": 4\n}\n");
        EXPECT_EQ(readFile(data.path() / "settings.json.broken"), text);
        fs::remove(data.path() / "settings.json.broken");
    }
    EXPECT_THAT(logLines, testing::Each(HasSubstr("\"deep\"")));
    EXPECT_EQ(logLines.size(), 3u);
}

TEST_F(SettingsStore, AValueNestedAsDeepAsItMayIsKeptAndSavedAtItsOwnSize) {
    std::string list = std::string(Settings::kDeepest, '[') + "1";
    // The many values sit at the deepest level, where putting each on an indented line of its own
    // would swell the file.
    for (int more = 0; more < 1000; ++more) list += ",1";
    list += std::string(Settings::kDeepest, ']');
    write(R"({"list": )" + list + R"(, "score": 3})");
    Settings store(file);
    store.setInt("score", 4);
    store.flush();
    EXPECT_EQ(readFile(file), "{\n  \"list\": " + list + ",\n  \"score\": 4\n}\n");
    EXPECT_FALSE(fs::exists(data.path() / "settings.json.broken"));
    EXPECT_THAT(logLines, testing::IsEmpty());
}

TEST_F(SettingsStore, WhatItSavesTheNextRunReadsWhole) {
    // One setting a line takes four characters more for each than the most compact file: near the largest
    // size, a file of many settings would come back too large to read.
    std::string text = R"({"filler": ")" + std::string(Settings::kLargestFile - 300'000, 'x') + R"(")";
    // Each setting takes 11 characters, 275,000 together, so the file stays about 25,000 below the
    // limit. Four more for each would add 100,000 and pass it.
    for (int key = 0; key < 25'000; ++key) text += ",\"k" + std::to_string(10'000 + key) + "\":1";
    write(text + "}");
    ASSERT_LE(fs::file_size(file), Settings::kLargestFile);
    {
        Settings store(file);
        store.setInt("score", 4);
        store.flush();
    }
    EXPECT_LE(fs::file_size(file), Settings::kLargestFile);
    const Settings next(file);
    EXPECT_EQ(next.getInt("score"), 4);
    EXPECT_EQ(next.getInt("k34999"), 1);

    // Grown past any file, the store keeps what it has for the run and the old file for the next.
    const std::string before = readFile(file);
    Settings store(file);
    // The addition outgrows the room that was left. The flush must then refuse to save, since the
    // result could not be read back.
    store.setString("more", std::string(300'000, 'y'));
    store.setInt("score", 5);
    store.flush();
    EXPECT_EQ(store.getInt("score"), 5);
    EXPECT_THAT(logLines, ElementsAre(HasSubstr("larger than any settings file")));
    EXPECT_EQ(readFile(file), before);
    EXPECT_EQ(Settings(file).getInt("score"), 4);
    EXPECT_FALSE(fs::exists(data.path() / "settings.json.broken"));
}

TEST_F(SettingsStore, AFailedSaveLeavesTheOldFileIsTriedAgainAndIsLoggedOnlyWhenItChanges) {
    write(R"({"score":3})");
    const fs::path draft = data.path() / "settings.json.new";
    // Drafts are written under this name, and each write to /dev/full fails as on a full disk.
    const auto fullDisk = [&] { fs::create_symlink("/dev/full", draft); };
    Settings store(file);
    int score = 3;
    // Each step changes how the saves go, or not, and then saves twice.
    for (const auto& [step, saved] :
         std::vector<std::pair<std::function<void()>, bool>>{{fullDisk, false},
                                                             {[] {}, false},
                                                             {[&] {
                                                                  fs::remove(draft);
                                                                  fs::create_directory(draft);
                                                              },
                                                              false},
                                                             {[&] { fs::remove(draft); }, true},
                                                             {[] {}, true},
                                                             {fullDisk, false}}) {
        step();
        for (int save = 0; save < 2; ++save) {
            // The score changes each time because a flush with nothing new would not try to save.
            store.setInt("score", ++score);
            store.flush();
            EXPECT_EQ(store.getInt("score"), score);
            EXPECT_EQ(Settings(file).getInt("score"), saved ? score : 3) << "after the save of " << score;
        }
        // Puts the 3 back after a success, so that a later failed save can again be told by the
        // old value.
        if (saved) write(R"({"score":3})");
    }
    // Six rounds of two saves give four lines: one for each new kind of failure and one for the
    // recovery. Repeats of the same outcome stay silent.
    EXPECT_THAT(logLines,
                ElementsAre(HasSubstr("settings.json: No space left on device"),
                            HasSubstr("settings.json: Is a directory"), "Saved " + file.string() + " again",
                            HasSubstr("settings.json: No space left on device")));

    logLines.clear();
    fs::remove(draft);
    // Nothing was set since the failure, so the store must remember by itself that a change is
    // still unsaved.
    store.flush();
    EXPECT_EQ(Settings(file).getInt("score"), score) << "a failed save must be tried again at the next";
    EXPECT_THAT(logLines, ElementsAre(HasSubstr("again")));
}

TEST(AssetFiles, AreFoundOnTheSearchPathBeforeTheResourceRoot) {
    const TempFolder root, mounted;
    // "both" exists in both folders to show which one wins, "root" only in the resource root.
    for (const fs::path& file : {root.path() / "both", mounted.path() / "both", root.path() / "root"}) {
        std::ofstream(file) << "x";
    }
    Files files(root.path(), root.path() / "new" / "data");
    EXPECT_TRUE(fs::is_directory(files.writableFolder()));
    files.setSearchPath({mounted.path()});
    EXPECT_EQ(files.find("both"), mounted.path() / "both");
    EXPECT_EQ(files.find("root"), root.path() / "root");
    // "new" does exist under the root, created for the writable folder, but a folder is not a file
    // to be found.
    EXPECT_EQ(files.find("new"), std::nullopt);
}

TEST(RandomDraws, AreRepeatedByASeedAndDifferWithoutOne) {
    // The generator is taken by value, so each call draws from the start of its own sequence.
    const auto draws = [](Random random) { return std::array{random.next(), random.next(), random.next()}; };
    // Zero is a seed like others and does not mean that none was given.
    EXPECT_EQ(draws(Random(0)), draws(Random(0)));
    EXPECT_NE(draws(Random(0)), draws(Random(1)));
    EXPECT_NE(draws(Random(std::nullopt)), draws(Random(std::nullopt)));
}

}  // namespace
}  // namespace engine
