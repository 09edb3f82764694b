#!/usr/bin/python3
r"""Audits DXF files the CAD export writes, with ezdxf and from their raw tags.

audit_dxf.py [--export] [--text TEXT]... FILE...
  --export  the files are exports: the six layers and their colours must be there.
  --text    a text that each file must hold, once its \U+ escapes are decoded.
Every dimension must state its text, equal to its block's and to its measured
length as the drawing windows write it, above the line (DIMTAD 1) with a gap of
about a quarter of the text height.
Exits 1 with the problems found, 0 when every file passes.
"""
import math
import sys

import ezdxf
from ezdxf.lldxf.encoding import decode_dxf_unicode

EXPORT_LAYERS = {"RAS": 1, "CANAL": 7, "GRID": 8, "TEXT": 1, "TIRANTE": 4, "LGRADIENTE": 3}
TOLERANCE = 1e-9


def raw_tags(path):
    with open(path, "rb") as f:
        data = f.read()
    if b"\n" in data.replace(b"\r\n", b""):
        raise ValueError("a line ends without CR LF")
    lines = data.decode("cp1252").split("\r\n")
    if lines[-1] == "":
        lines.pop()
    return [(int(lines[i]), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]


def entities_of(tags):
    """Splits tags into (type, [tags]) records, each starting at a group 0."""
    records = []
    for code, value in tags:
        if code == 0:
            records.append((value, []))
        elif records:
            records[-1][1].append((code, value))
    return records


def check_raw(path, problems):
    tags = raw_tags(path)
    records = entities_of(tags)
    blocks = set()
    dimension_blocks = []
    appids = set()
    table = None
    for kind, body in records:
        values = {}
        for code, value in body:
            values.setdefault(code, value)
        if kind == "TABLE":
            table = values.get(2)
        if kind == "APPID":
            appids.add(values.get(2))
        if kind == "BLOCK":
            blocks.add(values.get(2))
        if kind == "POLYLINE":
            if values.get(66) != "1":
                problems.append("POLYLINE without 66 1")
            flags = int(values.get(70, "0"))
            if not flags & 8 or flags & 1:
                problems.append("POLYLINE flags %d: not a 3D open polyline" % flags)
        if kind == "VERTEX" and int(values.get(70, "0")) != 32:
            problems.append("VERTEX not flagged 32")
        if kind == "DIMENSION":
            dimension_blocks.append(values.get(2))
    if "ACAD" not in appids:
        problems.append("no APPID ACAD")
    for i, name in enumerate(dimension_blocks, start=1):
        if name != "*D%d" % i:
            problems.append("dimension %d draws block %s" % (i, name))
        if name not in blocks:
            problems.append("block %s missing" % name)
    del table


def points_of(entity):
    t = entity.dxftype()
    if t == "TEXT":
        return [entity.dxf.insert]
    if t == "LINE":
        return [entity.dxf.start, entity.dxf.end]
    if t == "POLYLINE":
        return [v.dxf.location for v in entity.vertices]
    if t == "CIRCLE":
        c, r = entity.dxf.center, entity.dxf.radius
        return [(c[0] - r, c[1] - r), (c[0] + r, c[1] + r)]
    if t == "DIMENSION":
        return [entity.dxf.defpoint, entity.dxf.defpoint2, entity.dxf.defpoint3, entity.dxf.text_midpoint]
    return []


def rounded(length, decimals):
    """The length rounded to `decimals`, halves to even."""
    scale = 10 ** decimals
    return round(length * scale) / scale


def window_length_texts(length, overrides):
    """How the drawing windows write a length of the dimension's kind, which its style
    tells: the chains' lengths rounded to three decimals without trailing zeros
    (0.497, 3.5, 12), or with the mask "0.000" for the few they write so; the plan
    widths with "0.00" (text 0.075 high, extension-line offset 0.1); basin depths and
    drop heights with "0.00", or a rise as the chains (text 0.05 high)."""
    chain = "%.15g" % rounded(length, 3)
    two = "%.2f" % rounded(length, 2)
    three = "%.3f" % rounded(length, 3)
    if overrides.get(140) == 0.05:
        return {two, chain}
    if overrides.get(140) == 0.075 and overrides.get(42) == 0.1:
        return {two}
    return {chain, three}


def is_quarter_of(gap, height):
    """Whether a text gap is about a quarter of the text height."""
    return 0.2 * height <= gap <= 0.3 * height


def check_text_above_line(doc, problems):
    """The drawing's dimension settings put the text above the line, a small gap clear."""
    header = doc.header
    if header.get("$DIMTAD") != 1:
        problems.append("$DIMTAD %r, expected 1" % header.get("$DIMTAD"))
    if not is_quarter_of(header.get("$DIMGAP", 0), header.get("$DIMTXT", 0)):
        problems.append("$DIMGAP %r is not about a quarter of $DIMTXT" % header.get("$DIMGAP"))
    style = doc.dimstyles.get("STANDARD")
    if style is not None:
        if style.dxf.get("dimtad") != 1:
            problems.append("dimension style STANDARD: DIMTAD %r, expected 1" % style.dxf.get("dimtad"))
        if not is_quarter_of(style.dxf.get("dimgap", 0), style.dxf.get("dimtxt", 0)):
            problems.append("dimension style STANDARD: DIMGAP not about a quarter of DIMTXT")


def override_values(xdata):
    """The dimension variables a DSTYLE override list sets: {variable: value}."""
    tags = [(code, value) for code, value in xdata if code in (1070, 1040)]
    return {tags[i][1]: tags[i + 1][1] for i in range(0, len(tags) - 1, 2) if tags[i][0] == 1070}


def check_dimension_text(doc, dimension, overrides, export, problems):
    """The dimension states its text, the same as its block's, and it is the measured
    length as the drawing windows write it; the text's middle point leaves the text
    clear of the dimension line at its own height and at the drawing's; the gap an
    export sets is about a quarter of its text height."""
    explicit = dimension.dxf.get("text", "")
    texts = [t.dxf.text for t in doc.blocks.get(dimension.dxf.geometry).query("TEXT")]
    start, end = dimension.dxf.defpoint2, dimension.dxf.defpoint3
    expected = window_length_texts(math.hypot(end[0] - start[0], end[1] - start[1]), overrides)
    if explicit in ("", "<>"):
        problems.append("dimension %s has no explicit text" % dimension.dxf.geometry)
    elif texts != [explicit]:
        problems.append("dimension %s says %r, its block %r" % (dimension.dxf.geometry, explicit, texts))
    elif explicit not in expected:
        problems.append("dimension %s says %r, the window writes %s"
                        % (dimension.dxf.geometry, explicit, " or ".join(sorted(expected))))
    height = overrides.get(140, doc.header.get("$DIMTXT", 0))
    line_point, middle = dimension.dxf.defpoint, dimension.dxf.text_midpoint
    length = math.hypot(end[0] - start[0], end[1] - start[1])
    ux, uy = ((end[0] - start[0]) / length, (end[1] - start[1]) / length) if length > 0 else (1, 0)
    across = abs(ux * (middle[1] - line_point[1]) - uy * (middle[0] - line_point[0]))
    # A reader may draw the text at the drawing's height instead of the dimension's own.
    tallest = max(height, doc.header.get("$DIMTXT", 0))
    if not across > tallest / 2:
        problems.append("dimension %s: its text's middle is %r from its line, the text up to %r high"
                        % (dimension.dxf.geometry, across, tallest))
    if export and not is_quarter_of(overrides.get(147, 0), height):
        problems.append("dimension %s: gap %r is not about a quarter of its text height %r"
                        % (dimension.dxf.geometry, overrides[147], overrides[140]))


def check_ezdxf(path, export, wanted_texts, problems):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    for error in auditor.errors:
        problems.append("audit: %s" % error.message)
    if doc.dxfversion != "AC1009":
        problems.append("version %s" % doc.dxfversion)
    if doc.header.get("$DWGCODEPAGE") != "ANSI_1252":
        problems.append("code page %s" % doc.header.get("$DWGCODEPAGE"))
    layers = {layer.dxf.name: layer.dxf.color for layer in doc.layers}
    if "0" not in layers:
        problems.append("no layer 0")
    if export:
        for name, colour in EXPORT_LAYERS.items():
            if layers.get(name) != colour:
                problems.append("layer %s colour %s, expected %d" % (name, layers.get(name), colour))
    for name in ("STANDARD",):
        if name not in doc.styles or name not in doc.dimstyles:
            problems.append("no %s text or dimension style" % name)
    for var in ("$DIMTXT", "$DIMEXE", "$DIMEXO", "$DIMASZ", "$DIMGAP", "$DIMTAD"):
        if var not in doc.header:
            problems.append("no %s" % var)
    check_text_above_line(doc, problems)
    msp = doc.modelspace()
    texts = {decode_dxf_unicode(t.dxf.text) for t in msp.query("TEXT")}
    for wanted in wanted_texts:
        if wanted not in texts:
            problems.append("no text %r" % wanted)
    ext_min, ext_max = doc.header["$EXTMIN"], doc.header["$EXTMAX"]
    for entity in msp:
        layer = entity.dxf.layer
        if layer not in layers:
            problems.append("%s on unknown layer %s" % (entity.dxftype(), layer))
        if entity.dxftype() == "TEXT":
            text = decode_dxf_unicode(entity.dxf.text)
            if "\\U+" in text or "\ufffd" in text or any(ord(c) < 32 for c in text):
                problems.append("text not decoded: %r" % text)
        if entity.dxftype() == "POLYLINE" and entity.is_closed:
            problems.append("closed polyline")
        if entity.dxftype() == "DIMENSION":
            if layer != "0":
                problems.append("dimension on layer %s" % layer)
            overrides = entity.get_xdata("ACAD") if entity.has_xdata("ACAD") else []
            values = [v for code, v in overrides if code == 1070]
            for dimvar in (140, 44, 42, 41, 147):
                if dimvar not in values:
                    problems.append("dimension without override %d" % dimvar)
            if doc.blocks.get(entity.dxf.geometry) is None:
                problems.append("dimension block %s missing" % entity.dxf.geometry)
            else:
                check_dimension_text(doc, entity, override_values(overrides), export, problems)
        for p in points_of(entity):
            if not (ext_min[0] - TOLERANCE <= p[0] <= ext_max[0] + TOLERANCE
                    and ext_min[1] - TOLERANCE <= p[1] <= ext_max[1] + TOLERANCE):
                problems.append("%s point %r outside the extents" % (entity.dxftype(), tuple(p)))
                break
    return doc


def main(argv):
    export = False
    wanted_texts = []
    files = []
    args = iter(argv)
    for a in args:
        if a == "--export":
            export = True
        elif a == "--text":
            wanted_texts.append(next(args))
        else:
            files.append(a)
    if not files:
        print("no files to audit")
        return 1
    failed = 0
    for path in files:
        problems = []
        try:
            check_raw(path, problems)
            check_ezdxf(path, export, wanted_texts, problems)
        except Exception as e:  # a file ezdxf cannot read at all
            problems.append("%s: %s" % (type(e).__name__, e))
        if problems:
            failed += 1
            print("%s: FAILED" % path)
            for p in problems[:40]:
                print("  " + p)
        else:
            print("%s: ok" % path)
    print("%d passed, %d failed" % (len(files) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
