#!/usr/bin/python3
"""The Chinese font of the browser build, cut down to the characters the game's texts use.

  font_subset.py chars  OUT.txt  DIR...           every character the texts under DIR use
  font_subset.py subset CHARS.txt FACE OUT.otf    FACE: regular or bold (Noto Sans CJK SC)
  font_subset.py check  FONT.otf DIR...           fails naming file:line of each text the font lacks

Texts are the string literals of C++ sources and every string of the JSON tables (escapes
decoded). Printable ASCII is always kept: numbers and names are composed at run time.

The subset's outlines are redrawn on a grid of 250 units to the em instead of 1000: a point moves
by at most 1/500 em (under half a pixel on the game's largest title, a tenth on body text), and
the smaller numbers make each face about a quarter smaller over the network. Each point is rounded
where it lies, not each step between points, so no error builds up along an outline.
"""
import json
import os
import re
import subprocess
import sys

from fontTools.pens.recordingPen import RecordingPen
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.ttLib import TTCollection, TTFont
from fontTools.ttLib.scaleUpem import scale_upem

FONT_DIR = "/usr/share/fonts/opentype/noto"
FAMILY = "Noto Sans CJK SC"
ALWAYS = "".join(chr(c) for c in range(0x20, 0x7F)) + "\u00b7\u2026\u3000\uff1f\uff01\uff0c\u3002"
SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".inc")
UNITS_PER_EM = 250

# A C++ string literal, plain or u8, not raw (raw literals are found separately).
LITERAL = re.compile(r'(?:u8)?"((?:[^"\\\n]|\\.)*)"')
RAW = re.compile(r'(?:u8)?R"([^(\s]*)\((.*?)\)\1"', re.S)


def decode_cpp(body):
    """The characters of a literal's body; \\u escapes decoded, other escapes dropped."""
    out = re.sub(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})",
                 lambda m: chr(int(m.group(1) or m.group(2), 16)), body)
    return re.sub(r"\\.", "", out)


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from json_strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from json_strings(v)


def texts(dirs):
    """(file, line, text) of every text under the folders."""
    for top in dirs:
        for root, _, files in sorted(os.walk(top)):
            for name in sorted(files):
                path = os.path.join(root, name)
                if name.endswith(".json"):
                    with open(path, encoding="utf-8") as f:
                        raw = f.read()
                    for s in json_strings(json.loads(raw)):
                        yield path, line_of(raw, s), s
                elif name.endswith(SOURCE_SUFFIXES):
                    with open(path, encoding="utf-8") as f:
                        raw = f.read()
                    for m in RAW.finditer(raw):
                        yield path, raw.count("\n", 0, m.start()) + 1, m.group(2)
                    plain = RAW.sub("", raw)
                    for number, line in enumerate(plain.split("\n"), 1):
                        if line.lstrip().startswith("//"):
                            continue
                        for m in LITERAL.finditer(line):
                            yield path, number, decode_cpp(m.group(1))


def line_of(raw, text):
    head = text[:12]
    at = raw.find(head) if head else -1
    return raw.count("\n", 0, at) + 1 if at >= 0 else 0


def wanted(text):
    return (c for c in text if c >= " " and not ("\ud800" <= c <= "\udfff"))


def used_chars(dirs):
    chars = set(ALWAYS)
    for _, _, text in texts(dirs):
        chars.update(wanted(text))
    return chars


def face_file(face):
    path = os.path.join(FONT_DIR, "NotoSansCJK-%s.ttc" % ("Bold" if face == "bold" else "Regular"))
    collection = TTCollection(path)
    for index, font in enumerate(collection.fonts):
        if font["name"].getDebugName(1) == FAMILY:
            return path, index
    sys.exit("%s has no %s face (package fonts-noto-cjk)" % (path, FAMILY))


def coarsen(path, units_per_em):
    """Rewrites the CFF font at path on a grid of units_per_em: metrics scaled by fontTools, each
    outline redrawn from the original's points, rounded where they lie."""
    original = TTFont(path)
    font = TTFont(path)
    factor = units_per_em / original["head"].unitsPerEm
    scale_upem(font, units_per_em)
    outlines = original.getGlyphSet()
    charstrings = font["CFF "].cff.topDictIndex[0].CharStrings
    for name in font.getGlyphOrder():
        recording = RecordingPen()
        outlines[name].draw(recording)
        charstring = charstrings[name]
        private = charstring.private
        width = font["hmtx"][name][0]
        pen = T2CharStringPen(None if width == private.defaultWidthX else width - private.nominalWidthX, None)
        for operator, points in recording.value:
            getattr(pen, operator)(*[(x * factor, y * factor) for x, y in points])
        charstring.program = pen.getCharString(private, font["CFF "].cff.GlobalSubrs).program
    font.save(path)


def main(argv):
    if len(argv) >= 3 and argv[1] == "chars":
        with open(argv[2], "w", encoding="utf-8") as f:
            f.write("".join(sorted(used_chars(argv[3:]))))
        return 0
    if len(argv) == 5 and argv[1] == "subset":
        path, index = face_file(argv[3])
        subprocess.run(["pyftsubset", path, "--font-number=%d" % index, "--text-file=" + argv[2],
                        "--output-file=" + argv[4], "--no-hinting", "--desubroutinize",
                        "--layout-features=", "--name-IDs=1,2", "--notdef-outline"], check=True)
        coarsen(argv[4], UNITS_PER_EM)
        return 0
    if len(argv) >= 4 and argv[1] == "check":
        cmap = TTFont(argv[2]).getBestCmap()
        missing = {}
        for path, line, text in texts(argv[3:]):
            for c in set(wanted(text)):
                if ord(c) not in cmap:
                    missing.setdefault((path, line), set()).add(c)
        for (path, line), chars in sorted(missing.items()):
            print("%s:%d: the font %s lacks %s" % (path, line, os.path.basename(argv[2]),
                                                   " ".join("%s (U+%04X)" % (c, ord(c)) for c in sorted(chars))))
        if missing:
            return 1
        print("%s covers every text under %s" % (os.path.basename(argv[2]), " ".join(argv[3:])))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
