#!/usr/bin/env python3
"""Checks every #include of a source tree, and every link of its libraries,
against the tree's LAYERS file.

  check_layers.py SRC_DIR [LINKS_FILE]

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

LINKS_FILE, which the build writes (cmake/library.cmake), has a line
"TARGET FOLDER headers=H,... links=T,..." for every library and program of
the tree: its folder, the headers it stands for and the project's libraries
it links. Each link must be to a library of the same folder, of a folder on
the folder's line, or one that stands for a header on it; or be named on a
line "link FOLDER: TARGET ..." of LAYERS, for a library linked without an
include of its headers (the definition of a seam's function). A link to no
library of the file, or a CMakeLists.txt of the tree that declares a target
without loadgraph_library or loadgraph_program, is an error too.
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
        self.links = {}     # folder -> (set of targets, line number) of its "link" line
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
            if line.startswith('link '):
                folder, colon, targets = line[len('link '):].partition(':')
                if not colon or not folder.strip():
                    layers.errors.append(f'{where}: "{line}" is not "link FOLDER: TARGET ..."')
                    continue
                layers.links[folder.strip()] = (set(targets.split()), number)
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


class Target:
    def __init__(self, folder, headers, links, number):
        self.folder = folder
        self.headers = headers
        self.links = links
        self.number = number


def read_links(path):
    """The targets of LINKS_FILE: name -> Target; and the errors of its lines."""
    targets, errors = {}, []
    with open(path, encoding='utf-8') as file:
        for number, raw in enumerate(file, 1):
            line = raw.split('#', 1)[0].strip()
            if not line:
                continue
            fields = line.split()
            if (len(fields) != 4 or not fields[2].startswith('headers=')
                    or not fields[3].startswith('links=')):
                errors.append(f'{path}:{number}: "{line}" is not "TARGET FOLDER headers=... '
                              'links=..."')
                continue
            name, folder, headers, links = fields
            targets[name] = Target(folder, set(filter(None, headers[8:].split(','))),
                                   list(filter(None, links[6:].split(','))), number)
    return targets, errors


def link_error(layers, layers_path, name, target, link, linked):
    """The error of one link of a target, or None."""
    if linked.folder == target.folder:
        return None
    entries = layers.allowed.get(target.folder)
    if entries is None:
        return None  # reported once for the folder
    if linked.folder in entries or linked.headers & entries:
        return None
    if link in layers.links.get(target.folder, (set(), 0))[0]:
        return None
    rule = f'{target.folder}: {" ".join(sorted(entries))}'.rstrip()
    return (f'{name} ({target.folder}) links {link} ({linked.folder}), which {layers_path}:'
            f'{layers.lines[target.folder]} does not allow: it reads "{rule}" (a link that is '
            'meant goes on that line, or on a "link" line when no include goes with it)')


DECLARATION = re.compile(r'^\s*(add_library|add_executable)\s*\(', re.MULTILINE)


def check_declarations(root):
    """Every target of the tree is declared by loadgraph_library or loadgraph_program."""
    errors = []
    for directory, folders, files in os.walk(root):
        folders.sort()
        if 'CMakeLists.txt' in files:
            path = os.path.join(directory, 'CMakeLists.txt')
            with open(path, encoding='utf-8') as file:
                text = file.read()
            for match in DECLARATION.finditer(text):
                number = text.count('\n', 0, match.start()) + 1
                errors.append(f'{path}:{number}: {match.group(1)} declares a target that the '
                              'layers test does not see: use loadgraph_library or '
                              'loadgraph_program (cmake/library.cmake)')
    return errors


def check_links(root, layers, layers_path, links_path):
    """The errors of the targets' links; and the number of links checked."""
    targets, errors = read_links(links_path)
    errors += check_declarations(root)
    checked = 0
    for name, target in targets.items():
        where = f'{links_path}:{target.number}'
        if target.folder not in layers.allowed:
            errors.append(f'{where}: {name} is in {target.folder}, which has no line in '
                          f'{layers_path}')
            continue
        for link in target.links:
            checked += 1
            linked = targets.get(link)
            if linked is None:
                errors.append(f'{where}: {name} links {link}, which no loadgraph_library '
                              'declares')
                continue
            error = link_error(layers, layers_path, name, target, link, linked)
            if error:
                errors.append(f'{where}: {error}')
    for folder, (names, number) in layers.links.items():
        for name in sorted(names - set(targets)):
            errors.append(f'{layers_path}:{number}: the link line of {folder} names {name}, '
                          f'which is no target of {links_path}')
    return errors, checked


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
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip().splitlines()[3].strip(), file=sys.stderr)
        return 2
    root = os.path.normpath(sys.argv[1])
    errors, includes = check(root)
    links = 0
    if len(sys.argv) == 3:
        layers = read_layers(os.path.join(root, 'LAYERS'))
        link_errors, links = check_links(root, layers, os.path.join(root, 'LAYERS'), sys.argv[2])
        errors += link_errors
    for error in errors:
        print(error)
    if errors:
        print(f'{len(errors)} error(s) against {os.path.join(root, "LAYERS")}')
        return 1
    print(f'{includes} includes of {root} keep to {os.path.join(root, "LAYERS")}' +
          (f', and {links} links of its targets' if len(sys.argv) == 3 else ''))
    return 0


if __name__ == '__main__':
    sys.exit(main())
