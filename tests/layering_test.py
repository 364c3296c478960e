#!/usr/bin/env python3
"""The folders of src/ include only themselves and the folders README.md's layout section lists
above them: the order of that list is the order of the layers. A folder the list does not name,
or an include of one listed below, fails.

    tests/layering_test.py SOURCE_DIR
"""
import pathlib
import re
import sys

top = pathlib.Path(sys.argv[1])
readme = (top / "README.md").read_text(encoding="utf-8")
section = readme.split("## Layout of the sources", 1)[1].split("\n## ", 1)[0]
layers = re.findall(r"^- `src/([a-z_]+)/`", section, flags=re.MULTILINE)
rank = {folder: i for i, folder in enumerate(layers)}

faults = []
folders = sorted(p.name for p in (top / "src").iterdir() if p.is_dir())
for folder in folders:
    if folder not in rank:
        faults.append(f"src/{folder}/ is not in README.md's layout section")
for source in sorted((top / "src").rglob("*")):
    if source.suffix not in (".h", ".cpp") or source.parent == top / "src":
        continue
    folder = source.relative_to(top / "src").parts[0]
    for line_number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
        match = re.match(r'#include "([a-z_]+)/', line)
        if not match or match.group(1) == folder:
            continue
        used = match.group(1)
        if used not in rank or folder not in rank or rank[used] > rank[folder]:
            faults.append(f"{source.relative_to(top)}:{line_number} includes {used}/, "
                          f"which is not listed above {folder}/")
for fault in faults:
    print(fault)
if faults:
    sys.exit(1)
print(f"{len(layers)} layers, every include downwards")
