// The built sounds, as the engine's decoder hears them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <span>

#include "engine/audio/Decoder.h"
#include "tests/support/Headless.h"

namespace {

using engine::kSoundChannels;
using engine::Samples;
using Stretch = std::span<const std::int16_t>;

const std::string kMusic = "BGM.mp3";
// A name in this table is also let off the quiet ending that other effects must have.
const std::map<std::string, double> kLoopSeconds{
    {kMusic, 64}, {"space ship.mp3", 2}, {"pully movement.mp3", 2}, {"new_driving.mp3", 2}};

// Rounds to whole frames before multiplying by the channels, so that a cut of this length leaves
// the channels in step.
std::size_t samplesIn(double seconds) { return std::lround(seconds * engine::kSampleRate) * kSoundChannels; }

// Full scale of 16 bits is 0 dB, so 16384 gives about -6. Silence gives minus infinity, which
// still compares properly: it fails a lower limit and passes an upper one.
double decibels(double amplitude) { return 20 * std::log10(amplitude / 32768); }

// The 0.0 makes the sum a double; an int would overflow after a few loud samples. The longer
// stretch is cut to the shorter one.
double dot(Stretch a, Stretch b) {
    return std::inner_product(a.data(), a.data() + std::min(a.size(), b.size()), b.data(), 0.0);
}

// The signs promote both ends to int before they are compared. A low of -32768 therefore becomes
// 32768, which 16 bits could not hold. The stretch must not be empty.
double peakDb(Stretch sound) {
    const auto [low, high] = std::ranges::minmax(sound);
    return decibels(std::max(-low, +high));
}

double averageDb(Stretch sound) { return decibels(std::sqrt(dot(sound, sound) / sound.size())); }

/// Of the loudest tenth of a second.
double loudnessDb(Stretch sound) {
    // Windows overlap by half, so a loud moment on the border of one lies inside the next. The
    // energy is divided by a full window even where the sound ends early: a steady sound of 0.05
    // seconds rates 3 dB lower than one of 0.1.
    const std::size_t window = samplesIn(0.1);
    double most = 0;
    for (std::size_t start = 0; start < sound.size(); start += window / 2) {
        const Stretch part = sound.subspan(start, std::min(window, sound.size() - start));
        most = std::max(most, dot(part, part));
    }
    return decibels(std::sqrt(most / window));
}

Samples decode(const std::string& name) { return engine::decodeSound(packFolder() / "Kiv" / name); }

/// Every sound but the music.
std::map<std::string, Samples> decodeEffects() {
    std::map<std::string, Samples> effects;
    for (const auto& file : std::filesystem::directory_iterator(packFolder() / "Kiv")) {
        const std::string name = file.path().filename();
        if (name == kMusic || !(name.ends_with(".mp3") || name.ends_with(".m4a"))) continue;
        // The decoding runs before the map makes an entry, so a file that throws is reported and
        // left out, and the others are still checked.
        EXPECT_NO_THROW(effects[name] = decode(name)) << name;
    }
    // Without a least count, the tests that loop over this map would pass on an empty pack.
    EXPECT_GE(effects.size(), 64u);
    return effects;
}

TEST(SoundPack, EffectsStartAtOnceAreAlikeInLevelAndEndWithoutAClick) {
    for (const auto& [name, samples] : decodeEffects()) {
        SCOPED_TRACE(name);
        const Stretch sound = samples;
        // The cuts below need at least this much sound; taking more than a span holds is
        // undefined.
        ASSERT_GT(sound.size(), samplesIn(0.05));
        EXPECT_GT(peakDb(sound.first(samplesIn(0.02))), -36);
        EXPECT_LT(peakDb(sound), -1);
        EXPECT_NEAR(loudnessDb(sound), -18.5, 4.5);
        // A loop runs on into its own start, so its end need not be quiet.
        if (kLoopSeconds.contains(name)) continue;
        EXPECT_LT(peakDb(sound.last(samplesIn(0.001))), -45);
    }
}

// By correlation, which also sees through a change of volume or of codec.
TEST(SoundPack, NoEffectIsACopyOfAnother) {
    const auto effects = decodeEffects();
    std::map<std::string, double> norms;
    for (const auto& [name, sound] : effects) {
        const double norm = std::sqrt(dot(sound, sound));
        // Only sounds already passed are in the map, so each pair is compared once and no sound
        // with itself. Dividing by both norms takes out the volume: a copy at half volume still
        // scores 1. The absolute value also catches a copy turned upside down.
        for (const auto& [other, otherNorm] : norms) {
            EXPECT_LT(std::abs(dot(sound, effects.at(other))) / (norm * otherNorm), 0.9)
                << name << " and " << other;
        }
        norms[name] = norm;
    }
}

TEST(SoundPack, SoundsFitTheTimeBeforeTheGameMovesOn) {
    const std::pair<const char*, double> limits[] = {
        {"football movement.mp3", 0.1},         // restarts every frame, and the copies add up
        {"ratty eat.mp3", 0.6},                 // the mouth stops
        {"frog_better luck next time.mp3", 2},  // the mouse is back on its pad
        {"frog_come on you can do better.mp3", 2},
        {"frog_oh.mp3", 2},
        {"frog_ops you fall in the water.mp3", 2},
        {"frog_you falled down under water.mp3", 2},
        {"wow i did a goal.m4a", 2.2},  // the praise begins
    };
    for (auto [name, seconds] : limits) EXPECT_LE(decode(name).size(), samplesIn(seconds)) << name;
}

TEST(SoundPack, LoopsJoinWithoutAGapOrAClick) {
    for (const auto& [name, seconds] : kLoopSeconds) {
        SCOPED_TRACE(name);
        const Samples loop = decode(name);
        ASSERT_EQ(loop.size(), samplesIn(seconds)) << "the encoder's padding would break the beat";

        // The last 4 milliseconds are laid before the first 4, as they meet when the loop repeats,
        // which puts the seam at index reach. Each side must carry sound by itself, or silence at
        // one end would pass.
        const std::size_t reach = samplesIn(0.004);
        Samples joined(loop.end() - reach, loop.end());
        joined.insert(joined.end(), loop.begin(), loop.begin() + reach);
        EXPECT_GT(averageDb(Stretch(joined).first(reach)), -65);
        EXPECT_GT(averageDb(Stretch(joined).last(reach)), -65);

        // A click is a bend in the wave that is much sharper than those around it.
        const std::size_t smear = samplesIn(0.0004);  // a codec spreads it
        int atSeam = 0;
        int around = 0;
        // The second difference within one channel: 100, 200, 300 bends by 0, but 100, 200, 100 by
        // 200. Stepping by the channel count keeps left and right from being mixed.
        for (std::size_t i = 2 * kSoundChannels; i < joined.size(); ++i) {
            const int bend =
                std::abs(joined[i] - 2 * joined[i - kSoundChannels] + joined[i - 2 * kSoundChannels]);
            // The same loop fills both maxima: bends within the smear on either side of the seam
            // go to one, the rest to the other.
            int& sharpest = i >= reach - smear && i < reach + smear ? atSeam : around;
            sharpest = std::max(sharpest, bend);
        }
        EXPECT_LE(atSeam, 2 * around);
    }
}

TEST(SoundPack, TheMusicIsLongNeverFallsSilentAndStaysWellBelowTheEffects) {
    const Samples music = decode(kMusic);
    EXPECT_GE(music.size(), samplesIn(40));
    EXPECT_LT(peakDb(music), -6);
    const std::size_t bar = samplesIn(2);
    // Only whole bars are measured; a remainder shorter than two seconds is left out.
    for (std::size_t start = 0; start + bar <= music.size(); start += bar) {
        const double level = averageDb(Stretch(music).subspan(start, bar));
        EXPECT_GT(level, -40) << "bar " << start / bar + 1;
        EXPECT_LT(level, loudnessDb(decode("point collect.mp3")) - 9) << "bar " << start / bar + 1;
    }
}

}  // namespace
