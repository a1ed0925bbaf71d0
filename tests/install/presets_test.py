#!/usr/bin/env python3
"""The presets as a user runs them.

The project's CMakePresets.json is copied beside a project that defines no
test, so each configure preset configures in a moment: every test preset
must then fail instead of passing on nothing, and the default workflow must
run its configure, build and test steps in that order.

  presets_test.py CMAKE CTEST SOURCE_DIR
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CMAKE, CTEST, SOURCE = sys.argv[1:4] if len(sys.argv) >= 4 else ('cmake', 'ctest', '.')

EMPTY_PROJECT = """cmake_minimum_required(VERSION 3.25)
project(presets_without_tests LANGUAGES NONE)
enable_testing()
"""


def run(command, cwd, env=None):
    return subprocess.run(command, cwd=cwd, env=env, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True, timeout=300)


def presets():
    with open(os.path.join(SOURCE, 'CMakePresets.json'), encoding='utf-8') as file:
        return json.load(file)


class PresetsWithoutTests(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix='loadgraph-presets-')
        self.addCleanup(shutil.rmtree, self.scratch, True)
        shutil.copy(os.path.join(SOURCE, 'CMakePresets.json'), self.scratch)
        with open(os.path.join(self.scratch, 'CMakeLists.txt'), 'w', encoding='utf-8') as file:
            file.write(EMPTY_PROJECT)

    def test_every_test_preset_fails_when_it_finds_no_test(self):
        test_presets = presets()['testPresets']
        self.assertTrue(test_presets)
        for preset in test_presets:
            with self.subTest(preset=preset['name']):
                configured = run([CMAKE, '--preset', preset['configurePreset']], self.scratch)
                self.assertEqual(configured.returncode, 0, configured.stdout)
                tested = run([CTEST, '--preset', preset['name']], self.scratch)
                self.assertNotEqual(tested.returncode, 0, tested.stdout)
                self.assertIn('No tests were found', tested.stdout)

    def test_default_workflow_configures_builds_and_tests(self):
        result = run([CMAKE, '--workflow', '--preset', 'default'], self.scratch)
        steps = [line.split(': ', 1)[1].split(' preset ')[0]
                 for line in result.stdout.splitlines()
                 if line.startswith('Executing workflow step ')]
        self.assertEqual(steps, ['configure', 'build', 'test'], result.stdout)
        # The test step finds nothing here, so the workflow must fail on it.
        self.assertNotEqual(result.returncode, 0, result.stdout)
        self.assertIn('No tests were found', result.stdout)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)
