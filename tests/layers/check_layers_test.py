#!/usr/bin/env python3
"""The layers check on copies of the source tree with a bad include planted,
and of the build's list of links with a bad link planted.

Each case copies SRC_DIR, plants one include (or a folder, or a line of
LAYERS) and runs check_layers.py on the copy: it must fail with one error
that names the file, the line of the include and the rule it breaks. A
crossing declared in LAYERS, as a new folder of the companion would add it,
must pass.

  check_layers_test.py SRC_DIR LINKS_FILE
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.abspath(sys.argv[1] if len(sys.argv) >= 2 else 'src')
LINKS = os.path.abspath(sys.argv[2]) if len(sys.argv) >= 3 else None
CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_layers.py')


class PlantedIncludes(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.mkdtemp(prefix='loadgraph-layers-')
        self.addCleanup(shutil.rmtree, scratch, True)
        self.root = os.path.join(scratch, 'src')
        shutil.copytree(SOURCE, self.root)

    def plant(self, relative, text):
        """Adds a line at the end of a file of the copy (made when missing);
        gives the line's number."""
        path = os.path.join(self.root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        lines = []
        if os.path.exists(path):
            with open(path, encoding='utf-8') as file:
                lines = file.read().splitlines()
        lines.append(text)
        with open(path, 'w', encoding='utf-8') as file:
            file.write('\n'.join(lines) + '\n')
        return len(lines)

    def check(self):
        return subprocess.run([sys.executable, CHECKER, self.root], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True, timeout=60)

    def test_the_tree_as_it_is_passes(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stdout)

    def test_each_undeclared_crossing_fails_naming_file_include_and_rule(self):
        cases = [
            ('run/ask_inputs.cpp', '#include "console/units/platform.h"',
             'only console/units may include console/units/platform.h'),
            ('main.cpp', '#include "console/units/platform.h"',
             'only console/units may include console/units/platform.h'),
            ('calc/ranking.cpp', '#include "run/run_load_study.h"', 'calc may not include run'),
            ('calc/ranking.cpp', '#include <run/run_load_study.h>', 'calc may not include run'),
            ('console/format/render_number.cpp', '#include "console/units/units.h"',
             'console/format may not include console/units'),
            ('run/reader/read_value.cpp', '#include "run/ask_inputs.h"',
             'run/reader may not include run'),
            ('plot/read/report_reader.cpp', '#include "console/record_sink.h"',
             'plot/read may not include console'),
            ('plot/layout/layout.cpp', '#include "plot/draw/picture.h"',
             'plot/layout may not include plot/draw'),
            ('calc/ranking.cpp', '#include "ranking.h"', 'names no file of'),
        ]
        for relative, include, rule in cases:
            with self.subTest(file=relative, include=include):
                self.setUp()
                number = self.plant(relative, include)
                result = self.check()
                self.assertEqual(result.returncode, 1, result.stdout)
                errors = result.stdout.splitlines()[:-1]
                self.assertEqual(len(errors), 1, result.stdout)
                self.assertTrue(errors[0].startswith(
                    f'{os.path.join(self.root, relative)}:{number}: {include}'), errors[0])
                self.assertIn(rule, errors[0])

    def test_a_folder_without_its_line_fails_until_the_line_declares_it(self):
        self.plant('plot/atlas/book.cpp', '#include "plot/read/study.h"')
        result = self.check()
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn('plot/atlas: the folder has no line in', result.stdout)
        self.assertIn('add "plot/atlas: ..."', result.stdout)

        self.plant('LAYERS', 'plot/atlas: plot/read')
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stdout)

        number = self.plant('plot/atlas/book.cpp', '#include "plot/tables/summary.h"')
        result = self.check()
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn(f'book.cpp:{number}: #include "plot/tables/summary.h": plot/atlas may '
                      'not include plot/tables', result.stdout)

    def test_a_line_that_names_nothing_of_the_tree_fails(self):
        cases = [
            ('plot/gone: plot/read', 'plot/gone is no folder of'),
            ('regions: calc/nothing.h', 'has a line already'),
            ('private console/units/gone.h', 'the private header console/units/gone.h is no file'),
            ('calc regions', 'is neither'),
        ]
        for line, error in cases:
            with self.subTest(line=line):
                self.setUp()
                number = self.plant('LAYERS', line)
                result = self.check()
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(f'LAYERS:{number}: ', result.stdout)
                self.assertIn(error, result.stdout)


class PlantedLinks(unittest.TestCase):
    """The links of the targets, as the build lists them, against LAYERS."""

    def setUp(self):
        if LINKS is None:
            self.skipTest('no list of links given')
        scratch = tempfile.mkdtemp(prefix='loadgraph-links-')
        self.addCleanup(shutil.rmtree, scratch, True)
        self.root = os.path.join(scratch, 'src')
        shutil.copytree(SOURCE, self.root)
        self.links = os.path.join(scratch, 'links.txt')
        shutil.copyfile(LINKS, self.links)

    def link(self, target, extra):
        """Adds a link to the target's line of the copied list; gives the line's number."""
        with open(self.links, encoding='utf-8') as file:
            lines = file.read().splitlines()
        for number, line in enumerate(lines, 1):
            if line.split()[:1] == [target]:
                lines[number - 1] = line + (',' if not line.endswith('=') else '') + extra
                break
        else:
            self.fail(f'{target} is not in {LINKS}')
        with open(self.links, 'w', encoding='utf-8') as file:
            file.write('\n'.join(lines) + '\n')
        return number

    def rewrite(self, relative, old, new):
        path = os.path.join(self.root, relative)
        with open(path, encoding='utf-8') as file:
            text = file.read()
        self.assertIn(old, text)
        with open(path, 'w', encoding='utf-8') as file:
            file.write(text.replace(old, new))

    def check(self):
        return subprocess.run([sys.executable, CHECKER, self.root, self.links],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              timeout=60)

    def test_the_links_as_they_are_pass(self):
        result = self.check()
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertIn(' links of its targets', result.stdout)

    def test_each_undeclared_link_fails_naming_target_link_and_rule(self):
        cases = [
            ('loadgraph_calc', 'loadgraph_run', 'loadgraph_calc (calc) links loadgraph_run (run)'),
            ('loadgraph_reader', 'loadgraph_console_units',
             'loadgraph_reader (run/reader) links loadgraph_console_units (console/units)'),
            # A header of calc is on the line, but not one that regions stands for.
            ('loadgraph_plan', 'loadgraph_regions', 'loadgraph_plan (plan) links loadgraph_regions'),
            ('loadgraph_plan', 'loadgraph_console_format',
             'loadgraph_plan (plan) links loadgraph_console_format (console/format)'),
            ('loadgraph', 'loadgraph_plan', 'loadgraph (.) links loadgraph_plan (plan)'),
            ('loadgraph_calc', 'loadgraph_gone', 'loadgraph_calc links loadgraph_gone, which no'),
        ]
        for target, link, error in cases:
            with self.subTest(target=target, link=link):
                self.setUp()
                number = self.link(target, link)
                result = self.check()
                self.assertEqual(result.returncode, 1, result.stdout)
                errors = result.stdout.splitlines()[:-1]
                self.assertEqual(len(errors), 1, result.stdout)
                self.assertTrue(errors[0].startswith(f'{self.links}:{number}: {error}'),
                                errors[0])

    def test_a_link_without_an_include_needs_its_link_line(self):
        self.rewrite('LAYERS', 'link console/format: loadgraph_platform\n', '')
        result = self.check()
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn('loadgraph_console_format (console/format) links loadgraph_platform '
                      '(console/units), which', result.stdout)

        self.rewrite('LAYERS', '# Headers that no other folder may include',
                     'link console/format: loadgraph_platform loadgraph_gone\n'
                     '# Headers that no other folder may include')
        result = self.check()
        self.assertEqual(result.returncode, 1, result.stdout)
        errors = result.stdout.splitlines()[:-1]
        self.assertEqual(len(errors), 1, result.stdout)
        self.assertIn('the link line of console/format names loadgraph_gone', errors[0])

    def test_a_target_declared_otherwise_fails(self):
        path = os.path.join(self.root, 'calc', 'CMakeLists.txt')
        with open(path, encoding='utf-8') as file:
            number = len(file.read().splitlines()) + 1
        with open(path, 'a', encoding='utf-8') as file:
            file.write('add_library(loadgraph_stray STATIC stray.cpp)\n')
        result = self.check()
        self.assertEqual(result.returncode, 1, result.stdout)
        self.assertIn(f'{path}:{number}: add_library declares a target that the layers test '
                      'does not see', result.stdout)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)
