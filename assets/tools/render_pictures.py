"""Renders the pictures that one SVG source holds. assets/README.md describes the sources.

rsvg-convert does the drawing. This script prepares what it cannot do by itself: it brings in
drawings from other files, cuts a sheet into its pictures and freezes an animation at each frame.
"""

import argparse
import bisect
import copy
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

SVG = "http://www.w3.org/2000/svg"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"
NUMBER = re.compile(r"-?\d*\.?\d+")
FRAME_RANGE = re.compile(r"\{(\d+)\.\.(\d+)\}")


class BrokenSource(Exception):
    pass


def read_drawing(path, drawings):
    """Adds the drawing at `path`, and all that it uses, to `drawings` (path -> (id prefix, root)).

    Every id gets its file's prefix, so that the drawings can live in one document.
    """
    if path in drawings:
        return drawings[path][0]
    try:
        root = ET.parse(path).getroot()
    except (ET.ParseError, OSError) as error:
        raise BrokenSource(f"{path.name}: {error}") from error
    prefix = f"{path.stem}-{len(drawings)}."
    drawings[path] = prefix, root
    for element in root.iter():
        if XLINK_HREF in element.attrib:
            element.set("href", element.attrib.pop(XLINK_HREF))
        for name, value in element.items():
            if name == "id":
                value = prefix + value
            elif name == "href" and "#" in value:
                file, target = value.split("#")
                owner = read_drawing((path.parent / file).resolve(), drawings) if file else prefix
                value = f"#{owner}{target}"
            else:
                value = value.replace("url(#", f"url(#{prefix}")
            element.set(name, value)
    return prefix


def check_references(document):
    """rsvg-convert leaves out what it cannot find, without a word."""
    ids = {element.get("id") for element in document.iter()}
    for element in document.iter():
        for value in [f"url({element.get('href')})", *element.attrib.values()]:
            for target in re.findall(r"url\(#([^)]+)\)", value):
                if target not in ids:
                    raise BrokenSource(f"no element has the id {target}")


def value_at(animation, time):
    """The value of an <animate> or <animateTransform> at `time`, 0 to 1."""
    values = animation.get("values").split(";")
    if "keyTimes" in animation.attrib:
        times = [float(key) for key in animation.get("keyTimes").split(";")]
    else:
        times = [index / (len(values) - 1) for index in range(len(values))]
    end = min(bisect.bisect_right(times, time), len(values) - 1)
    share = (time - times[end - 1]) / (times[end] - times[end - 1])
    ends = map(float, NUMBER.findall(values[end]))
    return NUMBER.sub(lambda start: f"{float(start[0]) * (1 - share) + next(ends) * share:.4f}", values[end - 1])


def freeze(document, time):
    for element in document.iter():
        for animation in element.findall(f"{{{SVG}}}animate"):
            element.set(animation.get("attributeName"), value_at(animation, time))
        for animation in element.findall(f"{{{SVG}}}animateTransform"):
            earlier = element.get("transform", "") if animation.get("additive") == "sum" else ""
            element.set("transform", f"{earlier} {animation.get('type')}({value_at(animation, time)})")


def cut_out(root, index):
    """A copy of the sheet that shows only its child `index`, within that child's data-box."""
    document = copy.deepcopy(root)
    picture = document[index]
    hidden = ET.SubElement(document, f"{{{SVG}}}defs")
    for other in [child for child in document if child is not picture and child is not hidden]:
        document.remove(other)
        hidden.append(other)
    if box := picture.get("data-box"):
        _, _, width, height = box.split()
        document.attrib.update(viewBox=box, width=width, height=height)
    return document


def pictures_of(root):
    """Yields (file name, document) for every picture and every frame."""
    if "data-picture" in root.attrib:
        pictures = [(root.get("data-picture"), root)]
    else:
        pictures = [(child.get("data-picture"), cut_out(root, index))
                    for index, child in enumerate(root) if "data-picture" in child.attrib]
    for name, document in pictures:
        frames = FRAME_RANGE.search(name)
        if not frames:
            yield name, document
            continue
        first, last = map(int, frames.groups())
        for number in range(first, last + 1):
            frame = copy.deepcopy(document)
            freeze(frame, (number - first) / (last - first))
            yield FRAME_RANGE.sub(str(number), name), frame


def render(source, folder):
    """Returns the files that the pictures were made from."""
    drawings = {}
    read_drawing(source, drawings)
    root, *borrowed = (drawing for _, drawing in drawings.values())
    ET.SubElement(root, f"{{{SVG}}}defs").extend(borrowed)
    check_references(root)
    for name, document in pictures_of(root):
        result = subprocess.run(["rsvg-convert"], input=ET.tostring(document), capture_output=True, check=False)
        if result.returncode != 0:
            raise BrokenSource(f"{name}: {result.stderr.decode().strip()}")
        (folder / name).write_bytes(result.stdout)
    return drawings.keys()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path)
    parser.add_argument("folder", type=Path, help="where the pictures go")
    parser.add_argument("--stamp", type=Path, help="written when done, with its dependencies in STAMP.d")
    options = parser.parse_args()
    ET.register_namespace("", SVG)
    try:
        used = render(options.source.resolve(), options.folder)
    except (BrokenSource, ValueError, StopIteration) as error:
        sys.exit(f"{options.source}: {error}")
    if options.stamp:
        options.stamp.parent.mkdir(parents=True, exist_ok=True)
        target, *needs = (str(path).replace(" ", "\\ ") for path in [options.stamp, *used])
        Path(f"{options.stamp}.d").write_text(f"{target}: {' '.join(needs)}\n")
        options.stamp.touch()


if __name__ == "__main__":
    main()
