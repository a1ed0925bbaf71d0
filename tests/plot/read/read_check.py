#!/usr/bin/env python3
"""Reports written by loadgraph, read back by loadgraph-plot's reader, give
the values of their study rounded to the decimals the report shows.

For every case the program writes the report from typed answers;
report-values gives the values the study stores, as float bit patterns, and
their field texts (rendered here with exact rational arithmetic) are what the
reader must have taken: the same number, or a missing point with a warning
naming the line and column where the field shows asterisks. The golden
reports are read against their answers the same way. Every report is also
read with LF line ends, as a UTF-8 copy and from standard input, which must
give the same study.

  read_check.py LOADGRAPH REPORT_VALUES STUDY_VALUES DATA_DIR
"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'run', 'tools'))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'console', 'format', 'tools'))
from render_exact_check import exact_field  # noqa: E402
from report_golden import CASES as GOLDEN_CASES  # noqa: E402

# The four regions at the ends of the ranges of the maximum load and the
# hours of use, as typed.
RANGE_CASES = [(region, load, hours) for region in '1234' for load in ('1000', '120000')
               for hours in ('4000', '8760')]
# The golden reports of answers outside the ranges whose values are too wide
# for some fields (no accepted answers give such a report).
ASTERISK_CASES = ['early_4_999999', 'early_2_120000_99999', 'early_3_120000_-99999']

# Where each field of a row starts (its first column) and how it is printed:
# (column, width, decimals).
MONTH_FIELDS = [(31, 8, 0), (42, 8, 0)]
HOUR_FIELDS = [(10, 9, 0), (21, 9, 0), (32, 9, 0), (43, 9, 3), (54, 9, 0), (65, 9, 3)]
FIRST_MONTH_LINE = 9
FIRST_HOUR_LINE = 33


def stored_values(report_values, answers):
    """{('month', m): [bits, ...], ('hour', k): [bits, ...]} of the study."""
    typed = list(answers) + ['0'] * (3 - len(answers))
    dump = subprocess.run([report_values, *typed], stdout=subprocess.PIPE, check=True)
    rows = {}
    for row in dump.stdout.decode('ascii').splitlines():
        word, number, *patterns = row.split()
        rows[(word, int(number))] = [int(p, 16) for p in patterns]
    return rows


def shown(bits, width, decimals):
    """The value a field shows, or None for a field of asterisks."""
    text = exact_field(bits, width, decimals).strip()
    return None if text.startswith('*') else float(text)


def expected_study(stored):
    """The reader's dump as it must be, and the (line, column) of every
    field of asterisks."""
    study, asterisks = {}, set()

    def take(key, line, row, fields):
        values = []
        for bits, (column, width, decimals) in zip(row, fields):
            value = shown(bits, width, decimals)
            if value is None:
                asterisks.add((line, column))
            values.append(value)
        return values

    for m in range(1, 13):
        study[('month', m)] = take('month', FIRST_MONTH_LINE + m - 1, stored[('month', m)],
                                   MONTH_FIELDS)
    study[('point', 0)] = [0.0] * 4
    for k in range(1, 25):
        values = take('hour', FIRST_HOUR_LINE + k - 1, stored[('hour', k)], HOUR_FIELDS)
        study[('hour', k)] = values[:2]
        study[('point', k)] = values[2:]
    return study, asterisks


def read_study(study_values, path, stdin=None):
    """The reader's dump of a report and the (line, column) its warnings name."""
    run = subprocess.run([study_values, path], stdin=stdin, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE)
    if run.returncode != 0:
        raise AssertionError('%s refused: %s' % (path, run.stderr.decode()))
    study = {}
    for row in run.stdout.decode('ascii').splitlines():
        word, number, *values = row.split()
        study[(word, int(number))] = [None if v == '-' else float(v) for v in values]
    name = 'standard input' if path == '-' else path
    warned = set()
    for warning in run.stderr.decode().splitlines():
        where, _, rest = warning.partition(': warning: ')
        file, line, column = where.rsplit(':', 2)
        assert file == name and rest, warning
        warned.add((int(line), int(column)))
    return study, warned


def variants(path, scratch):
    """The same report with LF line ends and as a UTF-8 copy."""
    with open(path, 'rb') as report:
        original = report.read()
    copies = []
    for suffix, data in (('lf', original.replace(b'\r\n', b'\n')),
                         ('utf8', original.decode('cp866').encode('utf-8'))):
        copy = os.path.join(scratch, '%s.%s' % (os.path.basename(path), suffix))
        with open(copy, 'wb') as out:
            out.write(data)
        copies.append(copy)
    return copies


def check_report(tools, path, answers, scratch):
    _, report_values, study_values = tools
    expected, asterisks = expected_study(stored_values(report_values, answers))
    study, warned = read_study(study_values, path)
    failures = []
    for key, values in expected.items():
        if study.get(key) != values:
            failures.append('%s %s %s: read %s, shown %s' % (path, *key, study.get(key), values))
    if warned != asterisks:
        failures.append('%s: warnings at %s, asterisks at %s' %
                        (path, sorted(warned), sorted(asterisks)))
    for copy in variants(path, scratch):
        if read_study(study_values, copy)[0] != study:
            failures.append('%s reads differently from %s' % (copy, path))
    with open(path, 'rb') as report:
        if read_study(study_values, '-', stdin=report)[0] != study:
            failures.append('%s reads differently from standard input' % path)
    return failures, len(asterisks)


def main():
    if len(sys.argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    loadgraph, report_values, study_values, data_dir = sys.argv[1:]
    tools = (loadgraph, report_values, study_values)
    failures, asterisk_reports = [], 0
    with tempfile.TemporaryDirectory() as scratch:
        for answers in RANGE_CASES:
            path = os.path.join(scratch, 'report_%s.txt' % '_'.join(answers))
            subprocess.run([loadgraph, path], input=('\n'.join(answers) + '\n').encode(),
                           stdout=subprocess.DEVNULL, check=True)
            failures += check_report(tools, path, answers, scratch)[0]
        for name, answers in GOLDEN_CASES.items():
            path = os.path.join(data_dir, 'report_%s.cp866' % name)
            found, asterisks = check_report(tools, path, answers, scratch)
            failures += found
            asterisk_reports += name in ASTERISK_CASES and asterisks > 0
    # Those cases are there for their asterisks; one that shows none tests
    # nothing of them.
    if asterisk_reports < len(ASTERISK_CASES):
        failures.append('only %d of the reports of asterisks show any' % asterisk_reports)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
