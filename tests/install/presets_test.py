#!/usr/bin/env python3
"""The presets as a user runs them, and the README's two set-up commands.

The project's CMakePresets.json is copied beside a project that defines no
test, so each configure preset configures in a moment: every test preset
must then fail instead of passing on nothing, and the workflow of the
README's second command must run its configure, build and test steps in
that order. The README's first command must configure the real project
with nothing but CMake and a C++ compiler, and .ci/run must run the second
exactly as the README gives it. Optimised presets build the program with
the hardening flags unless CXXFLAGS or LDFLAGS come from the environment;
unoptimised ones never do.

  presets_test.py CMAKE CTEST SOURCE_DIR
"""

import json
import os
import platform
import re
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


def read_source(name):
    with open(os.path.join(SOURCE, name), encoding='utf-8') as file:
        return file.read()


def presets():
    return json.loads(read_source('CMakePresets.json'))


def named(kind, name):
    """A preset as CMake takes it: its own fields over those it inherits
    (the first of its parents first, field by field in nested objects), and
    ${presetName} its own name."""
    return json.loads(json.dumps(inherited(kind, name)).replace('${presetName}', name))


def inherited(kind, name):
    found = [preset for preset in presets()[kind] if preset['name'] == name]
    if len(found) != 1:
        raise AssertionError(f'{kind} has no single preset named {name!r}')
    own = found[0]
    parents = own.get('inherits', [])
    resolved = {}
    for parent in reversed([parents] if isinstance(parents, str) else parents):
        resolved = merged(resolved, inherited(kind, parent))
    resolved = merged(resolved, own)
    for field in ('hidden', 'inherits'):
        resolved.pop(field, None)
        if field in own:
            resolved[field] = own[field]
    return resolved


def merged(under, over):
    result = dict(under)
    for key, value in over.items():
        if isinstance(value, dict) and isinstance(result.get(key), dict):
            result[key] = merged(result[key], value)
        else:
            result[key] = value
    return result


def visible(kind):
    """The presets a user can name, resolved."""
    return [named(kind, preset['name']) for preset in presets()[kind]
            if not preset.get('hidden', False)]


def setup_commands():
    """The commands of the README's set-up section, in order."""
    section = read_source('README.md').split('\n## Set-up\n', 1)[1].split('\n## ', 1)[0]
    return [line.strip() for line in section.splitlines() if line.startswith('    ')]


FIRST_COMMAND = re.compile(
    r'cmake --preset (\S+) && cmake --build --preset (\S+) && \./(\S+)/loadgraph')
SECOND_COMMAND = re.compile(r'cmake --workflow --preset (\S+)')


def test_command():
    """The set-up's command that runs the tests: the first cmake command
    after the build command (the first picture's commands stand between)."""
    return next((line for line in setup_commands()[1:] if line.startswith('cmake ')), '')


class PresetsWithoutTests(unittest.TestCase):
    def setUp(self):
        self.scratch = tempfile.mkdtemp(prefix='loadgraph-presets-')
        self.addCleanup(shutil.rmtree, self.scratch, True)
        shutil.copy(os.path.join(SOURCE, 'CMakePresets.json'), self.scratch)
        with open(os.path.join(self.scratch, 'CMakeLists.txt'), 'w', encoding='utf-8') as file:
            file.write(EMPTY_PROJECT)

    def test_every_test_preset_fails_when_it_finds_no_test(self):
        test_presets = visible('testPresets')
        self.assertTrue(test_presets)
        for preset in test_presets:
            with self.subTest(preset=preset['name']):
                configured = run([CMAKE, '--preset', preset['configurePreset']], self.scratch)
                self.assertEqual(configured.returncode, 0, configured.stdout)
                tested = run([CTEST, '--preset', preset['name']], self.scratch)
                self.assertNotEqual(tested.returncode, 0, tested.stdout)
                self.assertIn('No tests were found', tested.stdout)

    def test_the_readme_workflow_configures_builds_and_tests(self):
        command = SECOND_COMMAND.fullmatch(test_command())
        self.assertIsNotNone(command, setup_commands())
        result = run([CMAKE, '--workflow', '--preset', command[1]], self.scratch)
        steps = [line.split(': ', 1)[1].split(' preset ')[0]
                 for line in result.stdout.splitlines()
                 if line.startswith('Executing workflow step ')]
        self.assertEqual(steps, ['configure', 'build', 'test'], result.stdout)
        # The test step finds nothing here, so the workflow must fail on it.
        self.assertNotEqual(result.returncode, 0, result.stdout)
        self.assertIn('No tests were found', result.stdout)


class PresetsShape(unittest.TestCase):
    """The shared settings stand once, in a hidden preset the others inherit."""

    def test_jobs_are_set_once_for_the_builds_and_once_for_the_suite(self):
        def jobs(preset):
            return preset.get('jobs', preset.get('execution', {}).get('jobs'))
        for kind in ('buildPresets', 'testPresets'):
            with self.subTest(kind=kind):
                setting = [p['name'] for p in presets()[kind] if jobs(p) is not None]
                self.assertEqual(len(setting), 1, setting)
                self.assertTrue(named(kind, setting[0]).get('hidden'), setting)
        for preset in visible('buildPresets'):
            self.assertEqual(jobs(preset), 4, preset['name'])
        # The checkers of every float use every core themselves: their preset
        # runs them one at a time.
        for preset in visible('testPresets'):
            suite = preset.get('filter', {}).get('exclude', {}).get('label') == 'exhaustive'
            self.assertEqual(jobs(preset), 4 if suite else None, preset['name'])

    def test_every_configure_preset_builds_in_a_folder_of_its_own(self):
        folders = [preset['binaryDir'] for preset in visible('configurePresets')]
        self.assertEqual(len(folders), len(set(folders)), folders)
        self.assertIn('${sourceDir}/build', folders)


class ReadmeCommands(unittest.TestCase):
    def test_first_command_builds_and_starts_the_program_alone(self):
        command = FIRST_COMMAND.fullmatch(setup_commands()[0])
        self.assertIsNotNone(command, setup_commands())
        configure, build, folder = command.groups()
        self.assertEqual(named('buildPresets', build)['configurePreset'], configure)
        self.assertEqual(named('configurePresets', configure)['binaryDir'],
                         '${sourceDir}/' + folder)

        # No GoogleTest, no Python and no C compiler: configuring still works
        # and defines no test.
        scratch = tempfile.mkdtemp(prefix='loadgraph-first-command-')
        self.addCleanup(shutil.rmtree, scratch, True)
        env = dict(os.environ, CC='/nonexistent/cc')
        configured = run([CMAKE, '--preset', configure, '-B', scratch,
                          '-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON',
                          '-DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON'], SOURCE, env)
        self.assertEqual(configured.returncode, 0, configured.stdout)
        listed = run([CTEST, '--test-dir', scratch, '-N'], SOURCE)
        self.assertIn('Total Tests: 0', listed.stdout)

    def test_ci_runs_the_second_command_as_written(self):
        second = test_command()
        ci_lines = [line.strip() for line in read_source('.ci/run').splitlines()]
        self.assertIn(second, ci_lines)


class HardeningFlags(unittest.TestCase):
    COMPILE = ['-D_FORTIFY_SOURCE=2', '-fstack-protector-strong']
    if platform.machine() in ('x86_64', 'i386', 'i686'):
        COMPILE.append('-fcf-protection')
    LINK = ['-Wl,-z,relro']

    def flags_of_the_program(self, preset, env_flags):
        """The compile and the link command of the program, as configured."""
        scratch = tempfile.mkdtemp(prefix='loadgraph-hardening-')
        self.addCleanup(shutil.rmtree, scratch, True)
        env = {k: v for k, v in os.environ.items() if k not in ('CXXFLAGS', 'LDFLAGS')}
        env.update(env_flags)
        configured = run([CMAKE, '--preset', preset, '-B', scratch, '-G', 'Unix Makefiles',
                          '-DLOADGRAPH_TESTS=OFF'], SOURCE, env)
        self.assertEqual(configured.returncode, 0, configured.stdout)
        target = os.path.join(scratch, 'CMakeFiles', 'loadgraph.dir')
        with open(os.path.join(target, 'flags.make'), encoding='utf-8') as file:
            compile_flags = file.read().split()
        with open(os.path.join(target, 'link.txt'), encoding='utf-8') as file:
            link_flags = file.read().split()
        return compile_flags, link_flags

    def test_only_optimised_builds_without_flags_of_their_own_are_hardened(self):
        cases = [
            ('release', {}, True),
            ('default', {}, True),
            ('release', {'CXXFLAGS': '-O2 -g'}, False),
            ('release', {'LDFLAGS': '-Wl,--as-needed'}, False),
            ('debug', {}, False),
            ('sanitize', {}, False),
        ]
        for preset, env_flags, hardened in cases:
            with self.subTest(preset=preset, env=env_flags):
                compile_flags, link_flags = self.flags_of_the_program(preset, env_flags)
                for flag in self.COMPILE:
                    self.assertEqual(flag in compile_flags, hardened, flag)
                for flag in self.LINK:
                    self.assertEqual(flag in link_flags, hardened, flag)
                self.assertFalse([f for f in link_flags if 'now' in f.split(',')], link_flags)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1], verbosity=2)
