#!/usr/bin/env python3
"""Adds a value to an enum in a copy of the sources and checks that the compiler names
exactly the files the README says a new value of it makes the compiler name.

For each enum (Structure, GridBasin, PoolBasin) the program's sources are copied into a folder of
the build tree, the enum gains one value at its end, and every unit of the core and
the windows that includes the enum's header is compiled with -fsyntax-only and
-Werror=switch, with the commands of compile_commands.json. The files the errors point
at are compared with the README's list, which also states how many there are.
"""

import argparse
import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys

NUMBER_WORDS = {
    "one": 1, "two": 2, "three": 3, "four": 4, "five": 5, "six": 6, "seven": 7, "eight": 8, "nine": 9,
    "ten": 10, "eleven": 11, "twelve": 12, "thirteen": 13, "fourteen": 14, "fifteen": 15, "sixteen": 16,
    "seventeen": 17, "eighteen": 18, "nineteen": 19, "twenty": 20,
}

# What a new value of each enum touches: the header that declares it, and the README's
# paragraph that lists the files (from `start` to `end`), whose count sentence matches
# `count` (the number in its first group). `counted_apart` are named but left out of the count.
CASES = [
    {
        "name": "Structure",
        "header": "app/structure.h",
        "start": "A new structure touches:",
        "end": "A new basin type of the chute's",
        "count": r"that is (\w+) shared ones",
        "counted_apart": ["app/structure.h"],
    },
    {
        "name": "GridBasin",
        "header": "app/chosen_basin.h",
        "start": "A new basin type of the chute's",
        "end": "A factor box of its own",
        "count": r": (\w+) files, each a `case`",
        "counted_apart": [],
    },
    {
        "name": "PoolBasin",
        "header": "app/chosen_basin.h",
        "start": "A new pool touches",
        "end": "### ",
        "count": r": (\w+) files, each a `case`",
        "counted_apart": [],
    },
]

PATH = r"[a-z_]+(?:/[a-z_]+)*\.(?:h|cpp)"


def readme_list(readme, case):
    """The files the README's paragraph says the compiler names, and the count it states."""
    start = readme.find(case["start"])
    end = readme.find(case["end"], start)
    if start < 0 or end < 0:
        sys.exit(f"README: no paragraph from '{case['start']}' to '{case['end']}'")
    # Read as one line, whatever its wrapping.
    named_text = " ".join(readme[start:end].split())
    files = []
    # "`x.h` and `.cpp`" names both files of x.
    for m in re.finditer(r"`(" + PATH + r")`(?:\s+and\s+`\.cpp`)?", named_text):
        files.append(m.group(1))
        if m.group(0).endswith("`.cpp`"):
            files.append(m.group(1)[: -len(".h")] + ".cpp")
    count = re.search(case["count"], named_text)
    if not count:
        sys.exit(f"README: no count for a new {case['name']} ({case['count']})")
    word = count.group(1)
    stated = int(word) if word.isdigit() else NUMBER_WORDS[word.lower()]
    return set(files), stated


def added_value(case):
    return "Added" + case["name"]


def add_value(root, case):
    """Gives the enum a value after its last one, in the copy."""
    path = os.path.join(root, case["header"])
    with open(path, encoding="utf-8") as f:
        text = f.read()
    pattern = re.compile(r"(enum class " + case["name"] + r" \{[^}]*?)(\s*\})")
    if len(pattern.findall(text)) != 1:
        sys.exit(f"{case['header']}: enum class {case['name']} not found once")
    text = pattern.sub(r"\1, " + added_value(case) + r"\2", text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def quoted_includes(path):
    with open(path, encoding="utf-8") as f:
        return re.findall(r'^\s*#\s*include\s+"([^"]+)"', f.read(), re.M)


def includers(root, units, header):
    """The units that include `header`, directly or through other headers of the copy."""
    reaches = {}

    def resolve(including, name):
        for base in (os.path.dirname(including), root):
            candidate = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(candidate):
                return candidate
        return None

    def reach(path, visiting):
        if path in reaches:
            return reaches[path]
        if path in visiting:
            return False
        visiting.add(path)
        found = os.path.relpath(path, root) == header
        for name in quoted_includes(path):
            included = resolve(path, name)
            if included and reach(included, visiting):
                found = True
        visiting.discard(path)
        reaches[path] = found
        return found

    return [u for u in units if reach(u["file"], set())]


def compile_unit(unit):
    # Plain quotes in the messages, whatever the user's language.
    env = dict(os.environ, LC_ALL="C")
    result = subprocess.run(unit["args"], cwd=unit["directory"], capture_output=True, text=True, env=env)
    return unit, result.returncode, result.stderr


def diagnosed_files(stderr, directory):
    """The files an error points at, with the places that instantiate the template it is in
    (GCC writes them before the error, Clang in notes after it)."""
    files = set()
    context = []
    location = re.compile(r"^(.+?):\d+:(?:\d+:)?\s+(.*)$")
    for line in stderr.splitlines():
        if ": In instantiation of " in line:
            context = []
            continue
        m = location.match(line)
        if not m:
            continue
        path = os.path.realpath(os.path.join(directory, m.group(1)))
        text = m.group(2)
        if text.startswith("required from"):
            context.append(path)
        elif text.startswith("error:") or text.startswith("fatal error:"):
            files.add(path)
            files.update(context)
            context = []
        elif text.startswith("note: in instantiation of") and files:
            files.add(path)
    return files


def copy_with_value(source, work, dirs, case):
    """A copy of the program's sources in which the enum has one more value."""
    root = os.path.join(work, case["name"])
    shutil.rmtree(root, ignore_errors=True)
    for d in dirs:
        shutil.copytree(os.path.join(source, d), os.path.join(root, d))
    add_value(root, case)
    return root


def program_units(build, source, root, dirs):
    """The compile commands of the core's and the windows' units, turned to the copy in `root`."""
    path = os.path.join(build, "compile_commands.json")
    if not os.path.isfile(path):
        sys.exit(f"{path} is missing: configure the build with CMAKE_EXPORT_COMPILE_COMMANDS")
    with open(path, encoding="utf-8") as f:
        commands = json.load(f)
    units = []
    for entry in commands:
        file = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        rel = os.path.relpath(file, source)
        if rel.startswith("..") or rel.split(os.sep)[0] not in dirs:
            continue
        args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
        out = []
        skip = False
        for a in args:
            if skip:
                skip = False
            elif a in ("-o", "-MF", "-MT", "-MQ"):
                skip = True
            elif a in ("-c", "-MD", "-MMD", entry["file"], file):
                pass
            elif a in ("-I" + source, "-I" + source + os.sep):
                # The copy's headers are the ones found.
                out.append("-I" + root)
            else:
                out.append(a)
        copy = os.path.join(root, rel)
        out += ["-fsyntax-only", "-Werror=switch", copy]
        units.append({"file": copy, "args": out, "directory": entry["directory"], "root": root})
    if not units:
        sys.exit("compile_commands.json lists no unit of the program")
    return units


def named_files(build, source, work, dirs, jobs):
    """For each case, the program's files the compiler names, and how many units were compiled."""
    chosen = []
    for case in CASES:
        root = copy_with_value(source, work, dirs, case)
        for unit in includers(root, program_units(build, source, root, dirs), case["header"]):
            chosen.append(dict(unit, case=case["name"]))
    named = {case["name"]: set() for case in CASES}
    compiled = {case["name"]: 0 for case in CASES}
    failures = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for unit, code, stderr in pool.map(compile_unit, chosen):
            compiled[unit["case"]] += 1
            if code == 0:
                continue
            inside = os.path.join(unit["root"], "")
            files = {os.path.relpath(f, unit["root"]) for f in diagnosed_files(stderr, unit["directory"])
                     if f.startswith(inside)}
            if not files:
                failures.append(unit["file"] + ":\n" + stderr)
            named[unit["case"]].update(files)
    if failures:
        sys.exit("units failed with no error in the program's files:\n" + "\n".join(failures))
    return named, compiled


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--source", required=True, help="the source folder")
    parser.add_argument("--build", required=True, help="the build folder with compile_commands.json")
    parser.add_argument("--work", required=True, help="a folder for the copies")
    parser.add_argument("--dirs", nargs="+", required=True, help="the folders of the program's sources")
    parser.add_argument("--readme", help="the README to compare with (default: the source's)")
    args = parser.parse_args()
    source = os.path.realpath(args.source)
    jobs = int(os.environ.get("TORLENA_JOBS") or os.cpu_count() or 1)
    with open(args.readme or os.path.join(source, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    lists = {case["name"]: readme_list(readme, case) for case in CASES}

    named, compiled = named_files(os.path.realpath(args.build), source, os.path.realpath(args.work), args.dirs, jobs)
    ok = True
    for case in CASES:
        listed, stated = lists[case["name"]]
        found = named[case["name"]]
        counted = len(listed - set(case["counted_apart"]))
        print(f"A new {case['name']}: {compiled[case['name']]} units compiled, {len(found)} files named by the "
              f"compiler, {len(listed)} listed in the README, which counts {stated}")
        for path in sorted(found - listed):
            print(f"  named by the compiler, not in the README: {path}")
            ok = False
        for path in sorted(listed - found):
            print(f"  in the README, not named by the compiler: {path}")
            ok = False
        if counted != stated:
            print(f"  the README counts {stated} files but lists {counted}")
            ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
