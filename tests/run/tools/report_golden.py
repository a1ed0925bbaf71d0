#!/usr/bin/env python3
"""Builds the expected report files for given answers.

The layout is the tables' own pictures: the fixed lines as they are printed,
the month rows and hour rows put together column by column, every line
ended by CR LF and encoded in code page 866. The numbers come from
report-values (the calculation library's values as float bit patterns) and
are rendered here with exact rational arithmetic.

  report_golden.py write VALUES_TOOL DATA_DIR   (re)writes the golden files
  report_golden.py check VALUES_TOOL DATA_DIR   exit 1 unless they are current
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..',
                                'console', 'format', 'tools'))
from render_exact_check import exact_field  # noqa: E402

# name: (region, maximum load, hours of use) as typed.
CASES = {
    'far_south_120000_8760': ('4', '120000', '8760'),
    'zero': ('0', '0', '0'),
    'centre_50000_6000': ('2', '50000', '6000'),
    'north_1000_4000': ('1', '1000', '4000'),
    'south_87654.3_7777.7': ('3', '87654.3', '7777.7'),
    # Studies of answers outside the accepted ranges, which the dialogue
    # never lets through: reports no accepted study has, some with fields
    # too narrow for their values.
    'early_4_999999': ('4', '999999', '0'),
    'early_2_120000_99999': ('2', '120000', '99999'),
    'early_3_120000_-99999': ('3', '120000', '-99999'),
    'hours_2_60000_3999': ('2', '60000', '3999'),
    'hours_4_120000_8761': ('4', '120000', '8761'),
    'load_2_999_6000': ('2', '999', '6000'),
}

ANNUAL_TITLE = '        ГОДОВОЙ ГРАФИК МАКСИМАЛЬНЫХ И СРЕДНЕМЕСЯЧНЫХ НАГРУЗОК'
# "MEC", "PMAX", "MBT" and the "P" of "P СР." are Latin letters.
ANNUAL_HEADING = '                    │ MECЯЦ │ PMAX MBT │ P СР. МВТ │'
DAILY_TITLE = '      СУТОЧНЫЙ ГРАФИК  И ИНТЕГРАЛЬНАЯ КРИВАЯ  НАГРУЗКИ  ЭНЕРГООБ"ЕДИНЕНИЯ'
GROUP_HEADING = '  │  СУТОЧНЫЙ ГРАФИК НАГРУЗКИ │       ИНТЕГРАЛЬНАЯ КРИВАЯ НАГРУЗКИ        │'
COLUMN_HEADING_1 = '  │ ЧАС │  Рзима   │   Рлето  │   Рзима  │   Эзима  │   Рлето  │  Элето   │'
# The first "МВТ" is Cyrillic, the three "MВТ" start with a Latin M.
COLUMN_HEADING_2 = '  │     │    МВТ   │    MВТ   │    MВТ   │ ТЫС.МВТ*Ч│    MВТ   │ ТЫС.МВТ*Ч│'
ORIGIN_ROW = '  │     │          │          │       0. │    0.000 │       0. │    0.000 │'


def integer_field(value, width):
    text = str(value)
    return text.rjust(width) if len(text) <= width else '*' * width


def annual_lines(months):
    rule = ' ' * 20 + '═' * 32
    lines = ['', '', '', ANNUAL_TITLE, '', rule, ANNUAL_HEADING, rule]
    for m, peak, mean in months:
        # 21 │, 24-25 month, 29 │, 31-38 maximum, 40 │, 42-49 average, 52 │
        lines.append(' ' * 20 + '│' + '  ' + integer_field(m, 2) + '   ' + '│' + ' ' +
                     exact_field(peak, 8, 0) + ' ' + '│' + ' ' + exact_field(mean, 8, 0) + '  ' +
                     '│')
    lines.append(rule)
    return lines


def daily_lines(hours):
    rule = '  ' + '═' * 73
    lines = ['', '', DAILY_TITLE, '', rule, GROUP_HEADING, '  ' + '─' * 73, COLUMN_HEADING_1,
             COLUMN_HEADING_2, rule, ORIGIN_ROW]
    for k, winter, summer, wlevel, wenergy, slevel, senergy in hours:
        # 3 │, 4-6 hour, 9 │, then six fields of 9 each followed by a blank and │
        line = '  │' + integer_field(k, 3) + '  │'
        for bits, decimals in ((winter, 0), (summer, 0), (wlevel, 0), (wenergy, 3),
                               (slevel, 0), (senergy, 3)):
            line += exact_field(bits, 9, decimals) + ' │'
        lines.append(line)
    lines.append(rule)
    return lines


def report_bytes(values_tool, answers):
    dump = subprocess.run([values_tool, *answers], stdout=subprocess.PIPE, check=True)
    months, hours = [], []
    for row in dump.stdout.decode('ascii').splitlines():
        word, number, *patterns = row.split()
        entry = (int(number), *(int(p, 16) for p in patterns))
        (months if word == 'month' else hours).append(entry)
    assert [m[0] for m in months] == list(range(1, 13)), 'twelve months'
    assert [h[0] for h in hours] == list(range(1, 25)), 'twenty-four hours'
    lines = annual_lines(months) + daily_lines(hours)
    assert len(lines) == 57, len(lines)
    widths = [0, 0, 0, 61, 0] + [52] * 16 + [0, 0, 73, 0] + [75] * 32
    assert [len(line) for line in lines] == widths, 'a line of the wrong width'
    return b''.join(line.encode('cp866') + b'\r\n' for line in lines)


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ('write', 'check'):
        print(__doc__, file=sys.stderr)
        return 2
    mode, values_tool, data_dir = sys.argv[1:]
    stale = 0
    for name, answers in CASES.items():
        path = os.path.join(data_dir, 'report_%s.cp866' % name)
        expected = report_bytes(values_tool, answers)
        if mode == 'write':
            with open(path, 'wb') as out:
                out.write(expected)
            continue
        with open(path, 'rb') as existing:
            if existing.read() != expected:
                print('%s differs from what the values give now' % path)
                stale += 1
    return 1 if stale else 0


if __name__ == '__main__':
    sys.exit(main())
