#!/usr/bin/env python3
"""The CSV tables of loadgraph-plot, read back with Python's csv module,
hold the values of the studies as the reader took them (plot-study-values),
for every table and separator, with one report and with several: a header
of names and units, one column group per report with the study's name in
front (its inputs where they are recovered, else its file's base name), an
empty field for a missing point or an undefined figure, decimal commas with
";", CR LF line ends, UTF-8. The summary figures are worked out here from
the same values and the inputs the reports were written for.

  csv_check.py LOADGRAPH_PLOT STUDY_VALUES DATA_DIR
"""

import csv
import io
import os
import shutil
import subprocess
import sys
import tempfile

SEPARATORS = {',': ',', ';': ';', 'tab': '\t'}

HEADINGS = {
    'annual': ('month', ['maximum MW', 'average MW']),
    'day': ('hour', ['winter MW', 'summer MW']),
    'integral': ('point', ['winter level MW', 'winter energy thousand MWh', 'summer level MW',
                           'summer energy thousand MWh']),
    'summary': ('figure', ['value']),
}

FIGURES = ['largest monthly maximum MW', 'annual maximum asked MW', 'smallest monthly maximum MW',
           'annual energy thousand MWh', 'hours of use asked h', 'hours of use implied h'] + [
    '%s day %s' % (season, figure) for season in ('winter', 'summer')
    for figure in ('maximum MW', 'minimum MW', 'mean MW', 'energy thousand MWh', 'load factor',
                   'minimum to maximum')]


def read_study(study_values, path):
    run = subprocess.run([study_values, path], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         check=True)
    study = {}
    for row in run.stdout.decode('ascii').splitlines():
        word, number, *values = row.split()
        study[(word, int(number))] = [None if v == '-' else float(v) for v in values]
    return study


def ratio(a, b):
    return None if a is None or b is None or b == 0 else a / b


# The hours of each month in a year of 8760 hours.
MONTH_HOURS = [744, 672, 744, 720, 744, 720, 744, 744, 720, 744, 720, 744]


def figures(study, inputs):
    """The summary of one study, from its tables and its recovered inputs
    (region, maximum, hours) or None."""
    peaks = [study[('month', m)][0] for m in range(1, 13)]
    means = [study[('month', m)][1] for m in range(1, 13)]
    whole = None not in peaks
    energy = None if None in means else sum(m * h for m, h in zip(means, MONTH_HOURS))
    maximum = inputs[1] if inputs else peaks[0]
    result = [max(peaks) if whole else None, inputs[1] if inputs else None,
              min(peaks) if whole else None, None if energy is None else energy / 1000,
              inputs[2] if inputs else None, ratio(energy, maximum)]
    for season in (0, 1):
        # The day's energy is the sum of its printed loads, as the zones
        # are; the report's last point of the curve sums the loads before
        # they were rounded to whole MW.
        loads = [study[('hour', h)][season] for h in range(1, 25)]
        if None in loads:
            peak = low = mean = energy = None
        else:
            peak, low, mean = max(loads), min(loads), sum(loads) / 24
            energy = sum(loads) / 1000
        result += [peak, low, mean, energy, ratio(mean, peak), ratio(low, peak)]
    return result


def columns(study, inputs, table):
    """The values of the study's column group, row by row."""
    if table == 'annual':
        return [study[('month', m)] for m in range(1, 13)]
    if table == 'day':
        return [study[('hour', h)] for h in range(1, 25)]
    if table == 'integral':
        return [study[('point', p)] for p in range(25)]
    return [[value] for value in figures(study, inputs)]


def row_names(table):
    if table == 'summary':
        return FIGURES
    return [str(n) for n in (range(25) if table == 'integral' else
                             range(1, 13 if table == 'annual' else 25))]


def parse(text, separator):
    """Field text to value: '' stays None, numbers with their decimal sign."""
    if text == '':
        return None
    if separator == ';':
        if '.' in text:
            raise AssertionError('a decimal point with ";": %r' % text)
        text = text.replace(',', '.')
    return float(text)


def check_table(plot, paths, studies, table, separator, scratch):
    """`studies`: for each path its values, its name and its inputs."""
    failures = []
    where = '%s --table %s --separator %s' % (' '.join(paths), table, separator)
    out = os.path.join(scratch, 'out.csv')
    run = subprocess.run([plot, *paths, '-o', out, '--table', table, '--separator', separator],
                         stderr=subprocess.PIPE)
    if run.returncode != 0:
        return ['%s: exit %d: %s' % (where, run.returncode, run.stderr.decode())]
    with open(out, 'rb') as written:
        data = written.read()
    text = data.decode('utf-8')
    if not text.endswith('\r\n') or '\n' in text.replace('\r\n', ''):
        failures.append('%s: lines do not all end with CR LF' % where)
    records = list(csv.reader(io.StringIO(text, newline=''), delimiter=SEPARATORS[separator]))
    label, headings = HEADINGS[table]
    expected_header = [label] + [
        name + ' ' + heading for _, name, _ in studies for heading in headings]
    if records[0] != expected_header:
        failures.append('%s: header %s' % (where, records[0]))
    names = row_names(table)
    if [record[0] for record in records[1:]] != names:
        failures.append('%s: rows %s' % (where, [record[0] for record in records[1:]]))
    groups = [columns(study, inputs, table) for study, _, inputs in studies]
    for number, record in enumerate(records[1:]):
        expected = [value for group in groups for value in group[number]]
        got = [parse(text, separator) for text in record[1:]]
        if got != expected:
            failures.append('%s: row %s is %s, the studies have %s' %
                            (where, record[0], record[1:], expected))
    return failures


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    plot, study_values, data_dir = sys.argv[1:]
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        # A report with fields of asterisks, and one whose name needs quoting.
        asterisks = os.path.join(data_dir, 'report_early_4_999999.cp866')
        quoted = os.path.join(scratch, 'far "south", 8760.txt')
        shutil.copy(os.path.join(data_dir, 'report_far_south_120000_8760.cp866'), quoted)
        zero = os.path.join(data_dir, 'report_zero.cp866')
        # The name of each and the inputs that the copy of the far south
        # report is recovered as; the others are recovered as nothing.
        known = {quoted: ('Крайний юг · 120000 МВт · 8760 ч', (4, 120000, 8760)),
                 zero: ('report_zero.cp866', None),
                 asterisks: ('report_early_4_999999.cp866', None)}
        for paths in ([quoted], [zero, asterisks, quoted]):
            studies = [(read_study(study_values, path),) + known[path] for path in paths]
            for table in HEADINGS:
                for separator in SEPARATORS:
                    failures += check_table(plot, paths, studies, table, separator, scratch)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
