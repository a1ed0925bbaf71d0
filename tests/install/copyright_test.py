#!/usr/bin/env python3
"""The licence of the source tree and the package's copyright file.

LICENSE must be the Apache License 2.0 as Debian ships it; doc/copyright
must be a machine-readable copyright file whose every Files pattern names
files of the tree, whose licences all have their text, and under which
every licence file of the tree falls into a paragraph of its own licence.

  copyright_test.py SOURCE_DIR
"""

import fnmatch
import os
import sys
import unittest

SOURCE = sys.argv[1] if len(sys.argv) > 1 else '.'
COMMON_APACHE = '/usr/share/common-licenses/Apache-2.0'
FORMAT = 'https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'

# How the first lines of a licence file tell its licence.
LICENCE_MARKS = {'Apache-2.0': ('Apache License', 'Version 2.0, January 2004')}


def read(path):
    with open(path, encoding='utf-8') as file:
        return file.read()


def paragraphs(text):
    """The paragraphs of a deb822 file, each a dict of field to value."""
    result = []
    for block in text.strip('\n').split('\n\n'):
        fields, name = {}, None
        for line in block.splitlines():
            if line.startswith((' ', '\t')):
                fields[name] += '\n' + line.strip()
            else:
                name, value = line.split(':', 1)
                fields[name] = value.strip()
        result.append(fields)
    return result


def source_files():
    """The tree's files, relative to it, without builds and version control."""
    files = []
    for root, dirs, names in os.walk(SOURCE):
        relative = os.path.relpath(root, SOURCE)
        dirs[:] = [d for d in dirs if d not in ('.git', '__pycache__')
                   and not (relative == '.' and d.startswith('build'))]
        files += [os.path.normpath(os.path.join(relative, name)) for name in names]
    return sorted(files)


def licence_of(path):
    head = '\n'.join(read(path).splitlines()[:5])
    found = [name for name, marks in LICENCE_MARKS.items() if all(m in head for m in marks)]
    return found[0] if found else None


class Licence(unittest.TestCase):
    def test_licence_is_the_apache_licence_as_debian_ships_it(self):
        if not os.path.exists(COMMON_APACHE):
            self.skipTest(f'{COMMON_APACHE} is missing (not a Debian system)')
        self.assertEqual(read(os.path.join(SOURCE, 'LICENSE')).strip('\n'),
                         read(COMMON_APACHE).strip('\n'))


class CopyrightFile(unittest.TestCase):
    def setUp(self):
        self.header, *self.rest = paragraphs(read(os.path.join(SOURCE, 'doc/copyright')))
        self.files = [p for p in self.rest if 'Files' in p]
        self.licences = {p['License'].split('\n')[0]: p['License'] for p in self.rest
                         if 'Files' not in p}
        self.tree = source_files()

    def covering(self, path):
        """The last Files paragraph that matches the path, as the format says."""
        matching = [p for p in self.files
                    if any(fnmatch.fnmatchcase(path, pattern) for pattern in p['Files'].split())]
        return matching[-1] if matching else None

    def test_header_and_every_paragraph_have_their_fields(self):
        self.assertEqual(self.header.get('Format'), FORMAT)
        self.assertEqual(self.header.get('Upstream-Name'), 'loadgraph')
        self.assertEqual(self.files[0]['Files'], '*')
        for paragraph in self.files:
            with self.subTest(files=paragraph['Files']):
                self.assertTrue(paragraph.get('Copyright'))
                name = paragraph.get('License', '')
                self.assertIn(name, self.licences, 'no paragraph with the licence text')
                self.assertIn('\n', self.licences[name], 'the licence paragraph has no text')

    def test_every_pattern_names_files_of_the_tree(self):
        for paragraph in self.files:
            for pattern in paragraph['Files'].split():
                with self.subTest(pattern=pattern):
                    self.assertTrue(fnmatch.filter(self.tree, pattern))

    def test_every_licence_file_falls_under_its_own_licence(self):
        licence_files = [path for path in self.tree
                         if os.path.basename(path).startswith(('LICENSE', 'LICENCE', 'COPYING'))]
        self.assertIn('LICENSE', licence_files)
        for path in licence_files:
            with self.subTest(path=path):
                paragraph = self.covering(path)
                self.assertIsNotNone(paragraph)
                self.assertEqual(paragraph['License'], licence_of(os.path.join(SOURCE, path)))
                # Third-party licence files need a paragraph of their own.
                if os.path.dirname(path):
                    self.assertNotEqual(paragraph['Files'], '*')


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)
