#!/usr/bin/env python3
"""Makes one MP3 or M4A file from its recipe. assets/sounds/README.md describes recipes.

Audio is passed around as an array of floats, left and right in turn, at RATE frames a second.
"""

import argparse
import math
import operator
import re
import subprocess
import sys
import tempfile
import tomllib
from array import array
from pathlib import Path

RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE), "-c", "2"]

EFFECT_LOUDNESS_DB = -15  # of a sound's loudest tenth of a second
PEAK_DB = -2.5  # leaves room for the codec's overshoot
LAYER_LOUDNESS_DB = -30  # leaves room for sox, which clips at full scale
AUDIBLE_START_DB = -34  # below the sound's own peak
AUDIBLE_END_DB = -52

# The voice is a grown-up's, spoken slowly and played fast, which shrinks the speaker.
VOICE_SPEED = 1.22
VOICE_SHAPE = "highpass 180 bass -3 450 equalizer 3200 0.8q 5"

MP3_FRAME = 1152
CODECS = {
    ".mp3": ["-c:a", "libmp3lame", "-b:a", "160k"],
    ".m4a": ["-c:a", "aac", "-b:a", "128k"],
}

# General MIDI programs, counted from 0.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "music box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "pizzicato": 45, "harp": 46, "muted trumpet": 59, "bassoon": 70, "clarinet": 71, "ocarina": 79,
    "kalimba": 108, "agogo": 113, "steel drum": 114, "woodblock": 115, "tom": 117,
}  # fmt: skip


class RecipeError(Exception):
    pass


# What a faulty recipe can raise. Its keys are passed as arguments, so a misspelt one is a TypeError.
FAULTS = (RecipeError, TypeError, ValueError, LookupError, ArithmeticError, OSError)


def run(*command, feed=b"", complaint=None):
    """Returns what a tool prints. Some tools exit with 0 after a fault, and only print a `complaint`."""
    result = subprocess.run(command, input=feed, capture_output=True)
    if result.returncode != 0 or result.stderr or (complaint and re.search(complaint, result.stdout)):
        said = result.stderr or result.stdout
        raise RecipeError(f"{command[0]}: {said.decode(errors='replace').strip()}")
    return result.stdout


def sox(source, effects, feed=b""):
    # -R makes noise the same in every build.
    return array("f", run("sox", "-R", *source, *RAW, "-", *effects.split(), feed=feed))


def shaped(audio, effects):
    return sox([*RAW, "-"], effects, audio.tobytes())


def samples_in(seconds):
    return 2 * round(seconds * RATE)


def ratio(decibels):
    return 10 ** (decibels / 20)


def peak(audio):
    return max(map(abs, audio), default=0)


def loudness(audio):
    """The root mean square of the loudest tenth of a second."""
    block = samples_in(0.01)
    blocks = (audio[i : i + block] for i in range(0, len(audio), block))
    energy = [sum(map(operator.mul, b, b)) for b in blocks]
    loudest = max((sum(energy[i : i + 10]) for i in range(len(energy))), default=0)
    if loudest < 1e-6:
        raise RecipeError("it is silent")
    return math.sqrt(loudest / (10 * block))


def scaled(audio, factor):
    return array("f", [sample * factor for sample in audio])


def levelled(audio, decibels):
    return scaled(audio, min(ratio(decibels) / loudness(audio), ratio(PEAK_DB) / peak(audio)))


def add_into(mix, audio, start=0):
    end = start + len(audio)
    mix.extend([0] * (end - len(mix)))
    mix[start:end] = array("f", map(operator.add, mix[start:end], audio))


def trimmed(audio):
    top = peak(audio)
    first = next(i for i, sample in enumerate(audio) if abs(sample) >= top * ratio(AUDIBLE_START_DB))
    last = next(i for i in reversed(range(len(audio))) if abs(audio[i]) >= top * ratio(AUDIBLE_END_DB))
    return audio[max(0, first // 2 * 2 - samples_in(0.002)) : last // 2 * 2 + 2]


def folded(audio, seconds):
    """Wraps whatever rings on past the end of a loop round to its start."""
    length = samples_in(seconds)
    if len(audio) < length:
        raise RecipeError("the layers end before the loop does")
    loop = audio[:length]
    for start in range(length, len(audio), length):
        add_into(loop, audio[start : start + length])
    return loop


class Studio:
    """The sources of a layer. Each method is named after the key that chooses it, and takes the layer's keys."""

    SOURCES = ("notes", "score", "tone", "noise", "say")

    def __init__(self, recipe, sound_font, scratch):
        self.score_file = recipe.with_suffix("").with_suffix(".abc")
        self.sound_font = sound_font
        self.scratch = scratch

    def notes(self, notes, instrument, step=0.1):
        if instrument not in INSTRUMENTS:
            raise RecipeError(f"no instrument is called {instrument!r}")
        abc = self.scratch / "notes.abc"
        abc.write_text(
            f"X:1\nM:none\nL:1/16\nQ:1/4={round(15 / step)}\nK:C\n"
            f"%%MIDI program {INSTRUMENTS[instrument]}\n%%MIDI nobeataccents\n!f!{notes}\n"
        )
        return trimmed(self._perform(abc, 1))

    def score(self, score):
        return self._perform(self.score_file, score)

    def tone(self, tone, seconds, harmonics=(1,), wobble=(0, 0)):
        wobble_rate, wobble_semitones = wobble
        pitches = [math.log2(hertz) for hertz in tone]
        frames = round(seconds * RATE)
        audio, phase = array("f"), 0
        for frame in range(frames):
            leg, along = divmod(frame / frames * (len(pitches) - 1), 1)
            pitch = pitches[int(leg)] * (1 - along) + pitches[math.ceil(leg + along)] * along
            pitch += wobble_semitones / 12 * math.sin(math.tau * wobble_rate * frame / RATE)
            sample = sum(weight * math.sin(n * phase) for n, weight in enumerate(harmonics, 1))
            audio.extend((sample, sample))
            phase += math.tau * 2**pitch / RATE
        return audio

    def noise(self, noise, seconds):
        return sox(["-r", str(RATE), "-n"], f"synth {seconds} {noise}noise vol 0.5")

    def say(self, say, pitch=290, pace=1.0):
        wav = self.scratch / "said.wav"
        run("flite", "-voice", "slt", "-t", say, "-o", wav,
            "--setf", f"int_f0_target_mean={pitch / VOICE_SPEED}",
            "--setf", "int_f0_target_stddev=42",
            "--setf", f"duration_stretch={VOICE_SPEED / pace}")  # fmt: skip
        return trimmed(sox([wav], f"gain -20 speed {VOICE_SPEED} rate {RATE} {VOICE_SHAPE}"))

    def _perform(self, abc, tune):
        midi, raw = self.scratch / "tune.mid", self.scratch / "tune.raw"
        run("abc2midi", abc, str(tune), "-o", midi, complaint=rb"Error|Warning|No tune")
        run("fluidsynth", "-niq", "-f", "/dev/null", "--reverb=0", "--chorus=0", "-r", str(RATE),
            "-T", "raw", "-O", "float", "-F", raw, self.sound_font, midi)  # fmt: skip
        return array("f", raw.read_bytes())

    def add_layer(self, mix, at=0, after=None, gain=0, shape="", **keys):
        sources = [source for source in self.SOURCES if source in keys]
        if len(sources) != 1:
            raise RecipeError(f"a layer needs exactly one of {', '.join(self.SOURCES)}")
        audio = getattr(self, sources[0])(**keys)
        if shape:
            audio = shaped(levelled(audio, LAYER_LOUDNESS_DB), shape)
        audio = scaled(audio, ratio(LAYER_LOUDNESS_DB + gain) / loudness(audio))
        if after is not None:
            at = len(mix) / samples_in(1) + after
        for start in at if isinstance(at, list) else [at]:
            add_into(mix, audio, samples_in(start))


def master(mix, length=None, loop=None, level=0):
    if loop:
        mix = folded(mix, loop)
    else:
        mix = trimmed(mix)
        seconds = len(mix) / samples_in(1)
        end, fade = (length, length / 3) if length and length < seconds else (seconds, 0.015)
        mix = shaped(mix, f"fade h 0.002 {samples_in(end) // 2}s {fade:.4f}")
    return levelled(mix, EFFECT_LOUDNESS_DB + level)


def encode(audio, path):
    run("ffmpeg", "-v", "error", "-f", "f32le", "-ar", str(RATE), "-ac", "2", "-i", "-",
        *CODECS[path.suffix], "-fflags", "+bitexact", path, feed=audio.tobytes())  # fmt: skip


def encode_loop(audio, path):
    """An encoder takes a file's ends for jumps from and to silence, and smears them into a click. So it
    gets a frame of the loop's other end on either side, and the header tells decoders to skip those."""
    if path.suffix != ".mp3":
        raise RecipeError("a loop must be an MP3")
    margin = 2 * MP3_FRAME
    encode(audio[-margin:] + audio + audio[:margin], path)

    data = bytearray(path.read_bytes())
    lame_tag = data.index(b"Info") + 120
    skips = slice(lame_tag + 21, lame_tag + 24)  # twelve bits of delay, twelve of padding
    data[skips] = (int.from_bytes(data[skips]) + (MP3_FRAME << 12) + MP3_FRAME).to_bytes(3)
    data[lame_tag + 34 : lame_tag + 36] = crc16(data[data.index(b"\xff\xfb") : lame_tag + 34]).to_bytes(2)
    path.write_bytes(data)


def crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = crc >> 1 ^ (0xA001 if crc & 1 else 0)
    return crc


def make(recipe, output, sound_font):
    if output.suffix not in CODECS:
        raise RecipeError(f"the sound's name must end in one of {', '.join(CODECS)}")
    entries = tomllib.loads(recipe.read_text())
    layers = {name: entry for name, entry in entries.items() if isinstance(entry, dict)}
    settings = {name: entry for name, entry in entries.items() if name not in layers}
    if not layers:
        raise RecipeError("it has no layers")

    # Beside the output, so that the finished file arrives whole, by a rename.
    with tempfile.TemporaryDirectory(prefix=".making-", dir=output.parent) as scratch:
        studio = Studio(recipe, sound_font, Path(scratch))
        mix = array("f")
        for name, layer in layers.items():
            try:
                studio.add_layer(mix, **layer)
            except FAULTS as error:
                raise RecipeError(f"[{name}]: {error}") from error
        draft = Path(scratch, output.name)
        (encode_loop if "loop" in settings else encode)(master(mix, **settings), draft)
        draft.replace(output)


def main():
    parser = argparse.ArgumentParser(description="Makes one sound from its recipe.")
    parser.add_argument("--sound-font", type=Path, required=True)
    parser.add_argument("recipe", type=Path)
    parser.add_argument("output", type=Path)
    args = parser.parse_args()
    try:
        make(args.recipe, args.output.absolute(), args.sound_font)
    except FAULTS as error:
        sys.exit(f"{args.recipe}: {error}")


if __name__ == "__main__":
    main()
