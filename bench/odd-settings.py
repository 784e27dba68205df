#!/usr/bin/env python3
"""Times the real game's launch on settings files that a careless hand or a hostile one could leave, and
measures its peak memory: from the start of the program to the home screen's music, which is opened as the
home screen comes. Each case runs a few times and the fastest is kept, since other work on the machine only
ever adds time.

    bench/odd-settings.py [--build build] [--runs 3] [--only NAME]

Needs strace, which tells when the music is opened."""

import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

MiB = 1 << 20
LARGEST = 16 * MiB
GAME_KEYS = [f"L{n}_Earn_{kind}" for n in (*range(1, 11), 12, 13, 14, 15, 17) for kind in ("Score", "Cheeze")]
SCORES = '"L5_Earn_Score": 60, "L5_Earn_Cheeze": 3'


def obj(*members):
    return "{" + ", ".join(m for m in members if m) + "}"


def small_keys(count, width=6):
    return ", ".join(f'"k{i:0{width}}": 1' for i in range(count))


def spine(last, name):
    members = [f'"SpineResetData": {last}']
    members += [f'"{key}": "{name(key)}"' for key in range(1000, last + 1)]
    return ", ".join(members)


def cases():
    deep = 100_000
    yield "clean data folder", None
    yield "100,000 deep", obj(SCORES, '"deep": ' + "[" * deep + "]" * deep)
    yield "3,000 deep lists", obj(SCORES, '"deep": ' + "[" * 3000 + "]" * 3000)
    yield "3,000 deep objects", obj(SCORES, '"deep": ' + '{"a": ' * 3000 + "1" + "}" * 3000)
    yield "16 MiB of unclosed [", obj(SCORES, '"deep": ' + "[" * (LARGEST - 100))
    half = (LARGEST - 100) // 2
    yield "16 MiB of balanced [ ]", obj(SCORES, '"deep": ' + "[" * half + "]" * half)
    yield "a 5 MB string", obj(SCORES, '"big": "' + "x" * (5 * MiB) + '"')
    yield "5 MB of 100,000 small keys", obj(SCORES, ", ".join(f'"k{i:06}": "{"v" * 36}"' for i in range(100_000)))
    yield "1.1 million small keys, 16.5 MB", obj(SCORES, small_keys(1_100_000, 7))
    yield "SpineResetData 1999, keys 1000-1999", obj(SCORES, spine(1999, lambda key: f"skeleton {key}"))
    yield "the same with a 5 MB string", obj(
        SCORES, spine(1999, lambda key: f"skeleton {key}"), '"big": "' + "x" * (5 * MiB) + '"')
    yield "SpineResetData 1999, a different 9 KB name each", obj(SCORES, spine(1999, lambda key: f"{key}" + "n" * 9000))
    yield "every key of the game with a wrong type", obj(*(f'"{key}": "lots"' for key in GAME_KEYS))
    yield "every key out of range", obj(*(f'"{key}": {value}' for key, value in zip(
        GAME_KEYS, ["2147483648", "-2147483649", "1e30", "-1", "9223372036854775808", "1e308", "1e300", "2"] * 4)))
    yield "a 5 MB key", obj(SCORES, '"' + "k" * (5 * MiB) + '": 1')
    yield "binary garbage", bytes(range(256)) * 4096
    yield "empty", ""
    yield "bad UTF-8", b'{"L5_Earn_Score": "\xff\xfe"}'
    yield "a lone surrogate", obj('"L5_Earn_Score": "\\ud800"')
    yield "a million-digit number", obj('"L5_Earn_Score": ' + "9" * 1_000_000)
    yield "settings.json is a folder", "folder"


def launch(game, pack, data):
    """Seconds to the home screen's music, and the peak memory in MiB."""
    trace, rss = data.parent / "trace", data.parent / "rss"
    started = time.monotonic()
    process = subprocess.Popen(
        ["strace", "-f", "-qq", "-e", "trace=openat", "-e", "signal=none", "-o", trace,
         "/usr/bin/time", "-f", "%M", "-o", rss, game, "--pack", pack, "--data", data],
        env=dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy"),
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    seconds = None
    while process.poll() is None and time.monotonic() - started < 120:
        if trace.exists() and "BGM.mp3" in trace.read_text(errors="replace"):
            seconds = time.monotonic() - started
            break
        time.sleep(0.01)
    subprocess.run(["pkill", "-TERM", "-f", "--", f"^{game} .*--data {data}"], check=False)
    try:
        process.wait(30)
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
        process.wait()
    figures = re.findall(r"^\d+$", rss.read_text(), re.MULTILINE) if rss.exists() else []
    memory = int(figures[-1]) / 1024 if figures else None
    return seconds, memory


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--only")
    options = parser.parse_args()
    if not shutil.which("strace"):
        raise SystemExit("odd-settings: needs strace")
    game = Path(options.build, "whisker-hollow").resolve()
    pack = Path(options.build, "pack").resolve()
    print("| case | launch (s) | peak memory (MiB) | what became of the file |")
    print("|---|---|---|---|")
    for name, text in cases():
        if options.only and options.only not in name:
            continue
        best_time, best_memory, outcome = None, None, ""
        for _ in range(options.runs):
            with tempfile.TemporaryDirectory() as scratch:
                data = Path(scratch, "data")
                data.mkdir()
                file = data / "settings.json"
                if text == "folder":
                    file.mkdir()
                elif isinstance(text, bytes):
                    file.write_bytes(text)
                elif text is not None:
                    file.write_text(text)
                seconds, memory = launch(game, pack, data)
                best_time = seconds if best_time is None or (seconds and seconds < best_time) else best_time
                best_memory = memory if best_memory is None or (memory and memory < best_memory) else best_memory
                outcome = describe(data)
        shown = f"{best_time:.2f}" if best_time else "never came"
        memory = f"{best_memory:.0f}" if best_memory else "?"
        print(f"| {name} | {shown} | {memory} | {outcome} |", flush=True)


def describe(data):
    file, aside = data / "settings.json", data / "settings.json.broken"
    parts = []
    if file.is_file():
        size = file.stat().st_size
        try:
            score = json.loads(file.read_bytes()).get("L5_Earn_Score")
        except ValueError:
            score = "unreadable"
        parts.append(f"{size:,} bytes, L5 score {score}")
    if aside.exists():
        parts.append("the original kept aside")
    return "; ".join(parts)


if __name__ == "__main__":
    main()
