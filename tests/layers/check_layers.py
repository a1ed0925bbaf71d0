#!/usr/bin/env python3
"""Checks every #include of a source tree against the tree's LAYERS file.

  check_layers.py SRC_DIR

LAYERS (see src/LAYERS) has a line "folder: entries" for every folder that
holds sources, where each entry is a folder (its headers) or a single header
that the folder's files may include besides their own folder's headers, and
lines "private HEADER" for headers that only their own folder may include.
Every include that names a file of the tree, in quotes or angle brackets, is
checked; an include in quotes that names none (a bare "ranking.h") is an
error too, since it would escape the check. So is a folder without its line,
or an entry that names nothing in the tree. Each error is one line naming
the file, the line of the include and the rule it breaks; the status is 1
when there is any, 0 otherwise.
"""

import os
import re
import sys

SOURCE_SUFFIXES = ('.cpp', '.h', '.inc')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


class Layers:
    def __init__(self):
        self.allowed = {}   # folder -> set of folders and headers
        self.lines = {}     # folder -> line number in LAYERS
        self.private = {}   # header -> line number in LAYERS
        self.errors = []


def folder_of(path):
    folder = os.path.dirname(path)
    return folder if folder else '.'


def read_layers(path):
    layers = Layers()
    with open(path, encoding='utf-8') as file:
        for number, raw in enumerate(file, 1):
            line = raw.split('#', 1)[0].strip()
            if not line:
                continue
            where = f'{path}:{number}'
            if line.startswith('private '):
                for header in line.split()[1:]:
                    layers.private[header] = number
                continue
            folder, colon, entries = line.partition(':')
            folder = folder.strip()
            if not colon or not folder or ' ' in folder:
                layers.errors.append(f'{where}: "{line}" is neither "folder: entries" '
                                     'nor "private HEADER"')
                continue
            if folder in layers.allowed:
                layers.errors.append(f'{where}: {folder} has a line already '
                                     f'(line {layers.lines[folder]})')
                continue
            layers.allowed[folder] = set(entries.split())
            layers.lines[folder] = number
    return layers


def sources_of(root):
    """The source files of the tree, as paths relative to it."""
    found = []
    for directory, folders, files in os.walk(root):
        folders.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                found.append(os.path.relpath(os.path.join(directory, name), root))
    return found


def check_entries(root, layers, layers_path, source_folders):
    """Entries must name folders with sources, or headers, of the tree."""
    for folder, entries in layers.allowed.items():
        where = f'{layers_path}:{layers.lines[folder]}'
        if folder not in source_folders:
            layers.errors.append(f'{where}: {folder} is no folder of {root} that holds sources')
        for entry in sorted(entries):
            if entry not in source_folders and not os.path.isfile(os.path.join(root, entry)):
                layers.errors.append(f'{where}: the entry {entry} of {folder} names no folder '
                                     f'or header of {root}')
    for header, number in layers.private.items():
        if not os.path.isfile(os.path.join(root, header)):
            layers.errors.append(f'{layers_path}:{number}: the private header {header} is no '
                                 f'file of {root}')


def check_include(root, layers, layers_path, source, number, bracket, header):
    """The error of one include, or None."""
    closing = '>' if bracket == '<' else '"'
    where = f'{os.path.join(root, source)}:{number}: #include {bracket}{header}{closing}'
    exists = os.path.isfile(os.path.join(root, header))
    if not exists:
        if bracket == '"':
            return (f'{where} names no file of {root}: includes are written from {root}, '
                    'as "folder/file.h"')
        return None  # a system header
    folder = folder_of(source)
    target = folder_of(header)
    if target == folder:
        return None
    if header in layers.private:
        return (f'{where}: only {target} may include {header} (private in {layers_path}:'
                f'{layers.private[header]})')
    entries = layers.allowed.get(folder)
    if entries is None:
        return None  # reported once for the folder
    if target in entries or header in entries:
        return None
    rule = f'{folder}: {" ".join(sorted(entries))}'.rstrip()
    return (f'{where}: {folder} may not include {target}, as {layers_path}:'
            f'{layers.lines[folder]} reads "{rule}" (a crossing that is meant goes on that line)')


def check(root):
    layers_path = os.path.join(root, 'LAYERS')
    if not os.path.isfile(layers_path):
        return [f'{layers_path}: missing'], 0
    layers = read_layers(layers_path)
    sources = sources_of(root)
    source_folders = {folder_of(source) for source in sources}
    check_entries(root, layers, layers_path, source_folders)
    for folder in sorted(source_folders - set(layers.allowed)):
        layers.errors.append(f'{os.path.join(root, folder)}: the folder has no line in '
                             f'{layers_path}; add "{folder}: ..." with the folders it may include')
    includes = 0
    for source in sources:
        with open(os.path.join(root, source), encoding='utf-8') as file:
            for number, line in enumerate(file, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                includes += 1
                error = check_include(root, layers, layers_path, source, number, *match.groups())
                if error:
                    layers.errors.append(error)
    return layers.errors, includes


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    root = os.path.normpath(sys.argv[1])
    errors, includes = check(root)
    for error in errors:
        print(error)
    if errors:
        print(f'{len(errors)} error(s) against {os.path.join(root, "LAYERS")}')
        return 1
    print(f'{includes} includes of {root} keep to {os.path.join(root, "LAYERS")}')
    return 0


if __name__ == '__main__':
    sys.exit(main())
