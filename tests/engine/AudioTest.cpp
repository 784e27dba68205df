// These tests listen to what the mixer really sends to the device. Most of their sounds hold one steady
// level, so the level that comes out says which of them are playing, and how loud.

#include "engine/audio/Audio.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <numeric>

#include "engine/audio/Decoder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "tests/support/Headless.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Lengths count single samples, not frames, as the recorder keeps the channels interleaved.
constexpr std::size_t kOneSecond = kSampleRate * kSoundChannels;
constexpr std::size_t kOneBuffer = 512 * kSoundChannels;
// The levels are far enough apart for a sum to tell its parts: 4480 is the tune, two lows and a
// high.
constexpr int kLow = 40, kHigh = 400, kTune = 4000;

/// Records the mixer's output for as long as it lives.
class Recorder {
public:
    // SDL_mixer keeps a single post-mix callback, so a second recorder would silence the first.
    // Use one at a time, and not levelHeard() beside it.
    Recorder() { Mix_SetPostMix(&Recorder::receive, this); }
    // The callback holds a bare pointer to this object, so it must go before the members do.
    ~Recorder() { Mix_SetPostMix(nullptr, nullptr); }

    /// Waits for that many more samples, and returns all that there are.
    Samples after(std::size_t count) {
        std::unique_lock lock(mutex_);
        // Counted from what has been heard so far, while the result goes back to the recorder's
        // beginning.
        const std::size_t wanted = heard_.size() + count;
        // The time limit turns a stalled mixer into a failed test instead of an endless wait.
        if (!grown_.wait_for(lock, std::chrono::seconds(60), [&] { return heard_.size() >= wanted; }))
            throw std::runtime_error("the mixer has stopped");
        return heard_;
    }

private:
    // Runs on the mixer's thread, hence the lock. The size is in bytes, and the output is taken to
    // be 16-bit samples.
    static void receive(void* self, Uint8* bytes, int size) {
        auto& recorder = *static_cast<Recorder*>(self);
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
        const std::lock_guard lock(recorder.mutex_);
        recorder.heard_.insert(recorder.heard_.end(), samples, samples + size / sizeof *samples);
        recorder.grown_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable grown_;
    Samples heard_;
};

// The last sample of two fresh buffers was mixed after the call, so it shows the effect of
// whatever the test did just before.
int levelHeard() { return Recorder().after(2 * kOneBuffer).back(); }

// Also drops zeros inside a sound, so both sides of a comparison must pass through here.
Samples withoutSilence(Samples samples) {
    std::erase(samples, 0);
    return samples;
}

/// No two samples are alike and none is 0, so that any that is dropped or repeated shows.
Samples ramp(std::size_t count) {
    // Keep the count below 32768, or the numbers no longer fit 16 bits. The longest used here, 30
    // buffers of two channels, is 30720.
    Samples samples(count);
    std::iota(samples.begin(), samples.end(), 1);
    return samples;
}

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        redirectLog([this](const std::string& line) { logLines.push_back(line); });
        // The test's own files are looked for first, then the real sounds of the pack.
        files.setSearchPath({folder.path(), packFolder() / "Kiv"});
        writeWav("low.wav", Samples(kOneBuffer, kLow));
        writeWav("high.wav", Samples(kOneBuffer, kHigh));
        writeWav("tune.wav", Samples(kOneBuffer, kTune));
        openWithDriver("dummy");
    }
    // The callback captures this fixture, so it is taken away before logLines is destroyed.
    ~AudioTest() override { redirectLog({}); }

    void openWithDriver(const char* driver) {
        audio.reset();
        // SDL reads the variable when its audio starts, so it is set between closing the old
        // device and opening the new. Afterwards it returns to dummy, lest a bad driver name
        // linger in the process.
        setenv("SDL_AUDIODRIVER", driver, 1);
        audio.emplace(files);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void writeWav(const std::string& name, const Samples& samples, int rate = kSampleRate, int channels = 2) {
        std::ofstream file(folder.path() / name, std::ios::binary);
        const auto put = [&](std::initializer_list<int> numbers, int bytesEach) {
            for (int number : numbers) {
                // WAV numbers are little-endian, so the low byte goes first: 400 is written as
                // 0x90, 0x01.
                for (int byte = 0; byte < bytesEach; ++byte) file.put(static_cast<char>(number >> 8 * byte));
            }
        };
        const int size = static_cast<int>(samples.size()) * 2;
        file << "RIFF";
        // The RIFF size leaves out its own first 8 bytes: 300 samples make 600 bytes of data and a
        // size of 636.
        put({36 + size}, 4);
        file << "WAVEfmt ";
        put({16}, 4);
        put({1, channels}, 2);
        put({rate, rate * channels * 2}, 4);
        put({channels * 2, 16}, 2);
        file << "data";
        put({size}, 4);
        for (int sample : samples) put({sample}, 2);
    }

    TempFolder folder;
    Files files{folder.path(), folder.path()};
    std::vector<std::string> logLines;
    // Optional so that a test can reopen it with another driver; declared after files so that it
    // is destroyed before them.
    std::optional<Audio> audio;
};

TEST_F(AudioTest, AnEffectPlaysOnceAndWhole) {
    for (const char* name : {"more button.mp3", "hurry up.m4a"}) {
        const Samples sound = decodeSound(*files.find(name));
        Recorder recorder;
        EXPECT_NE(audio->playEffect(name), 0u);
        // The extra buffers leave room for a late start and for the silence after the end.
        const Samples heard = recorder.after(sound.size() + 4 * kOneBuffer);
        EXPECT_TRUE(withoutSilence(heard) == withoutSilence(sound)) << name;
        EXPECT_THAT(audio->playingEffects(), IsEmpty());
    }
}

TEST_F(AudioTest, LoopsRepeatWithoutAGap) {
    writeWav("ends with a buffer.wav", ramp(2 * kOneBuffer));
    writeWav("shorter than a buffer.wav", ramp(300));
    for (const char* name : {"ends with a buffer.wav", "shorter than a buffer.wav", "new_driving.mp3"}) {
        const Samples loop = decodeSound(*files.find(name));
        Recorder recorder;
        audio->playEffect(name, true);
        const Samples heard = recorder.after(loop.size() + 8 * kOneBuffer);
        // Stopped only after the recording is taken, so no silence follows the loop in it.
        audio->stopAllEffects();

        const auto start = std::ranges::search(heard, loop).begin();
        ASSERT_NE(start, heard.end()) << name;
        // Compares the recording with itself one loop later: with 300 samples, the 301st must
        // equal the first. A gap at any repeat would shift the rest.
        EXPECT_TRUE(std::equal(start + loop.size(), heard.end(), start)) << name;
    }
}

TEST_F(AudioTest, EffectsMixWithTheMusicAndStopWithoutIt) {
    audio->playMusic("tune.wav");
    const EffectId low = audio->playEffect("low.wav", true);
    audio->playEffect("low.wav", true);
    audio->playEffect("high.wav", true);
    EXPECT_EQ(levelHeard(), kTune + 2 * kLow + kHigh);

    audio->stopEffect(low);
    EXPECT_EQ(levelHeard(), kTune + kLow + kHigh);
    EXPECT_THAT(audio->playingEffects(), ElementsAre("low.wav", "high.wav"));

    audio->stopAllEffects();
    EXPECT_EQ(levelHeard(), kTune);
    EXPECT_THAT(audio->playingEffects(), IsEmpty());
}

TEST_F(AudioTest, AnOldIdDoesNotStopTheEffectThatTookItsPlace) {
    const EffectId old = audio->playEffect("low.wav", true);
    audio->stopEffect(old);
    audio->playEffect("high.wav", true);
    // The high effect may now use the channel that the old id stood for, yet must play on.
    // Stopping 0, the id of a refused effect, must do nothing either.
    audio->stopEffect(old);
    audio->stopEffect(0);
    EXPECT_EQ(levelHeard(), kHigh);
}

TEST_F(AudioTest, AFloodOfEffectsNeverTakesTheMusicsPlace) {
    int accepted = 0;
    // Each accepted effect adds 1. The level below then proves that all of those are really heard,
    // and the music too, though it started last.
    for (int i = 0; i < 100; ++i) accepted += audio->playEffect("low.wav", true) != 0;
    audio->playMusic("tune.wav");
    EXPECT_GE(accepted, 16);
    EXPECT_EQ(levelHeard(), kTune + accepted * kLow);
}

TEST_F(AudioTest, PausingSilencesEffectsButNotTheMusic) {
    audio->playMusic("tune.wav");
    audio->playEffect("low.wav", true);
    const EffectId stopped = audio->playEffect("high.wav", true);
    audio->pauseAllEffects();
    EXPECT_EQ(levelHeard(), kTune);

    // An effect stopped during the pause must not come back with the others.
    audio->stopEffect(stopped);
    audio->resumeAllEffects();
    EXPECT_EQ(levelHeard(), kTune + kLow);
}

TEST_F(AudioTest, APausedEffectGoesOnFromWhereItWas) {
    // Long enough to be still playing when the pause comes, two buffers in.
    const Samples sound = ramp(30 * kOneBuffer);
    writeWav("ramp.wav", sound);
    Recorder recorder;
    audio->playEffect("ramp.wav");
    recorder.after(2 * kOneBuffer);
    audio->pauseAllEffects();
    EXPECT_EQ(recorder.after(3 * kOneBuffer).back(), 0);
    audio->resumeAllEffects();
    EXPECT_TRUE(withoutSilence(recorder.after(sound.size())) == sound);
}

TEST_F(AudioTest, EachVolumeAppliesToWhatIsPlayingAndToWhatStartsLater) {
    audio->playMusic("tune.wav");
    audio->playEffect("low.wav", true);
    audio->setEffectsVolume(0.5f);
    EXPECT_EQ(levelHeard(), kTune + kLow / 2);

    audio->setEffectsVolume(0);
    audio->setMusicVolume(0);
    audio->playEffect("high.wav", true);
    audio->playMusic("tune.wav");
    EXPECT_EQ(levelHeard(), 0);

    audio->setEffectsVolume(1);
    // Effects started or running at volume 0 were playing all along, so both are heard at once.
    EXPECT_EQ(levelHeard(), kLow + kHigh);
    audio->setMusicVolume(1);
    EXPECT_EQ(levelHeard(), kTune + kLow + kHigh);
}

TEST_F(AudioTest, NewMusicReplacesTheOldEvenWhenItCannotBePlayed) {
    audio->playMusic("tune.wav");
    audio->playMusic("high.wav");
    audio->playMusic("high.wav");
    // Playing the same file twice gives 400, not 800: the second start replaces the first.
    EXPECT_EQ(levelHeard(), kHigh);

    audio->playMusic("missing.mp3");
    EXPECT_EQ(levelHeard(), 0);
}

TEST_F(AudioTest, ASoundOfAnotherFormatKeepsItsLength) {
    writeWav("mono.wav", Samples(16000, kTune), 16000, 1);
    const Samples sound = decodeSound(folder.path() / "mono.wav");
    // One second of mono at 16000 Hz becomes one second at the mixer's rate and channels; the
    // tolerance allows for rounding in the conversion.
    ASSERT_NEAR(sound.size(), kOneSecond, 4);
    EXPECT_GT(sound[kOneSecond / 2], kTune / 2);
    EXPECT_EQ(sound[kOneSecond / 2], sound[kOneSecond / 2 + 1]);
}

TEST_F(AudioTest, AMissingOrDamagedFileIsLoggedOnceAndDisturbsNothing) {
    std::ofstream(folder.path() / "empty.mp3").flush();
    std::ofstream(folder.path() / "words.mp3") << "This is no sound.";
    // Begins as a real sound does but breaks off, unlike the file of words.
    std::ofstream(folder.path() / "cut.m4a") << readFile(*files.find("superb.m4a")).substr(0, 2000);
    audio->playEffect("low.wav", true);
    for (const char* name : {"missing.mp3", "empty.mp3", "words.mp3", "cut.m4a"}) {
        logLines.clear();
        EXPECT_EQ(audio->playEffect(name), 0u);
        EXPECT_EQ(audio->playEffect(name, true), 0u);
        // Two attempts, looped and not, leave one line, so the failure is remembered.
        EXPECT_THAT(logLines, ElementsAre(HasSubstr(name)));
    }
    EXPECT_EQ(levelHeard(), kLow);
}

TEST_F(AudioTest, APreloadedSoundPlaysWithoutReadingItsFileAgain) {
    writeWav("gone.wav", Samples(kOneBuffer, kLow));
    std::ofstream(folder.path() / "words.mp3") << "This is no sound.";
    EXPECT_FALSE(audio->isDecoded("gone.wav"));
    for (const char* name : {"gone.wav", "words.mp3", "missing.mp3"}) audio->preload(name);
    EXPECT_TRUE(audio->isDecoded("gone.wav"));
    // A file that failed to decode counts as decoded too: the outcome is kept, and playing it
    // below logs nothing more.
    EXPECT_TRUE(audio->isDecoded("words.mp3"));
    EXPECT_THAT(logLines, ElementsAre(HasSubstr("words.mp3"), HasSubstr("missing.mp3")));

    // With the file gone, the sound can only come from memory.
    std::filesystem::remove(folder.path() / "gone.wav");
    audio->playEffect("gone.wav", true);
    EXPECT_EQ(audio->playEffect("words.mp3"), 0u);
    EXPECT_EQ(levelHeard(), kLow);
    EXPECT_EQ(logLines.size(), 2u);
}

TEST_F(AudioTest, WithoutADeviceEverythingIsAcceptedSilently) {
    openWithDriver("no such driver");
    audio->playMusic("tune.wav");
    const EffectId id = audio->playEffect("low.wav", true);
    EXPECT_THAT(audio->playingEffects(), IsEmpty());
    audio->pauseAllEffects();
    audio->resumeAllEffects();
    audio->setEffectsVolume(0);
    audio->setMusicVolume(0);
    audio->stopEffect(id);
    audio->stopAllEffects();
    audio->preload("tune.wav");
    // Without a device, preloading does not decode at all.
    EXPECT_FALSE(audio->isDecoded("tune.wav"));
    EXPECT_THAT(logLines, ElementsAre(HasSubstr("No sound")));
}

}  // namespace
