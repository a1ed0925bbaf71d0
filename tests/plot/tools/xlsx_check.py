#!/usr/bin/python3
"""The workbook of loadgraph-plot, read back cell by cell with openpyxl,
holds the CSV tables of the same reports: one sheet per table (annual, day,
integral, summary, and with the placement of plants plants, zones, shave
with --shave, schedule), each cell of the CSV as a number equal to the
field's value (to the 16 significant digits that the library writes), the
same text (as the CSV writes a text: controls and direction marks escaped
as in messages, after an apostrophe when it starts as a formula would), or
empty where the field is. Above the CSV's header of a table
of the reports stand the studies' headings, each over its group of columns
(merged when the group has several), and together they give the CSV's
headings; both header rows and the first column are frozen. A table of the
placement has the CSV's header alone, frozen with the study and the day
(and the hour in the schedule). Loads show no decimals and energies three;
a summary figure shows the decimals of the text summary (--summary), which
rounds it as the workbook shows it, while the cell keeps it whole; the
placement's figures show one decimal in MW and three in thousand MWh, and
an efficiency three. With the placement the summary sheet holds after the
figures the lines that the text summary gains, cell for cell: a number
where it shows one, rounded as the sheet shows it, else its text.
With one report, with several, with missing points, with names that a
sheet's XML cannot hold as they are, with names that start as a formula
(which the workbook keeps as they are, as texts), with and without the
placement, and on standard output.

  xlsx_check.py LOADGRAPH_PLOT DATA_DIR

It runs on Debian's own interpreter, for which python3-openpyxl is packaged.
"""

import csv
import io
import os
import re
import shutil
import subprocess
import sys
import tempfile

import openpyxl
import openpyxl.reader.excel
from openpyxl.cell.text import Text
from openpyxl.xml.constants import SHEET_MAIN_NS
from openpyxl.xml.functions import iterparse

SHEETS = ['annual', 'day', 'integral', 'summary']
# The columns that name a row in each table of the placement.
PLACEMENT_KEYS = {'plants': 2, 'zones': 2, 'shave': 2, 'schedule': 3}
PLACEMENT_OPTIONS = ('--plant', '--pumped', '--zones', '--thermal-minimum', '--shave')
ESCAPE = re.compile('_x([0-9A-Fa-f]{4})_')
# The marks that turn the direction of text, which the CSV escapes.
DIRECTION_MARKS = {0x061C, 0x200E, 0x200F, *range(0x202A, 0x202F), *range(0x2066, 0x206A)}
BYTE_ESCAPES = {ord('\n'): '\\n', ord('\r'): '\\r', ord('\t'): '\\t'}
# What a text starts with when a spreadsheet would take it for a formula.
FORMULA_STARTS = ('=', '+', '-', '@', '\t', '\r')


def read_string_table(xml_source):
    """The shared strings as a spreadsheet reads them: each escape _xHHHH_
    is the character of that code (openpyxl 3.0 only drops "x005F_")."""
    strings = []
    for _, node in iterparse(xml_source):
        if node.tag == '{%s}si' % SHEET_MAIN_NS:
            text = Text.from_tree(node).content
            strings.append(ESCAPE.sub(lambda match: chr(int(match.group(1), 16)), text))
            node.clear()
    return strings


openpyxl.reader.excel.read_string_table = read_string_table


def run(args, **kwargs):
    return subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kwargs)


def sheet_names(options):
    """The sheets a workbook made with these options of the placement has."""
    if not options:
        return SHEETS
    return SHEETS + [name for name in PLACEMENT_KEYS if name != 'shave' or '--shave' in options]


def table_options(table, options):
    """The options with those of the placement that change the table, which
    are all that the command line takes for it: none for a table of the
    reports, --shave alone for the shave table, and --zones for the plants
    and zones tables but not the schedule."""
    kept = []
    at = 0
    while at < len(options):
        option = options[at]
        width = 1 if option == '--zones' else 2
        placing = option in PLACEMENT_OPTIONS
        if not placing or table not in SHEETS and (option == '--shave') == (
                table == 'shave') and (option != '--zones' or table in ('plants', 'zones')):
            kept += options[at:at + width]
        at += width
    return kept


def csv_records(plot, paths, table, options, scratch):
    out = os.path.join(scratch, 'table.csv')
    done = run([plot, *paths, '--table', table, '-o', out, *table_options(table, options)])
    if done.returncode != 0:
        raise AssertionError('--table %s: exit %d: %s' % (table, done.returncode, done.stderr))
    with open(out, 'rb') as written:
        text = written.read().decode('utf-8')
    return list(csv.reader(io.StringIO(text, newline='')))


def summary_lines(plot, paths, options):
    done = run([plot, '--summary', *paths, *options])
    if done.returncode != 0:
        raise AssertionError('--summary: exit %d: %s' % (done.returncode, done.stderr))
    return done.stdout.decode('utf-8').splitlines()


def summary_decimals(lines, paths):
    """The decimals of each figure of each study in the text summary, or
    None where it shows no value."""
    rows = []
    for line in lines[1:]:
        values = line.split()[-len(paths):]
        rows.append([None if value == '—' else
                     (len(value.split('.')[1]) if '.' in value else 0, value)
                     for value in values])
    return rows


def shown(decimals):
    return '0.' + '0' * decimals if decimals else '0'


def places(number_format):
    return len(number_format.split('.')[1]) if '.' in number_format else 0


def csv_text(text):
    """A cell's text as the CSV writes it: each control character (C0,
    delete, C1) and direction mark as the escapes of its UTF-8 bytes, and an
    apostrophe in front of a text that starts as a formula would."""
    shown = ''
    for char in text:
        code = ord(char)
        if code < 0x20 or 0x7F <= code <= 0x9F or code in DIRECTION_MARKS:
            shown += ''.join(BYTE_ESCAPES.get(byte, '\\%03o' % byte)
                             for byte in char.encode('utf-8'))
        else:
            shown += char
    return "'" + shown if shown.startswith(FORMULA_STARTS) else shown


def same_cell(field, cell):
    """A CSV field against a workbook cell: empty, equal text, equal number.
    The library writes a number with 16 significant digits (the CSV's are
    exact): the report's numbers, and every figure that needs no more, are
    equal as they are; a mean or a ratio that needs 17 is within the last
    one's half."""
    if field == '':
        return cell.value is None
    if isinstance(cell.value, (int, float)) and not isinstance(cell.value, bool):
        return float('%.16g' % float(field)) == cell.value
    return field == csv_text(cell.value)


def check_header(where, sheet, records, groups):
    failures = []
    names = [cell.value for cell in sheet[1]]
    headings = [cell.value for cell in sheet[2]]
    width = len(records[0])
    size = (width - 1) // groups
    if len(headings) != width or names[0] is not None:
        return ['%s: header rows %s / %s against %s' % (where, names, headings, records[0])]
    expected_merges = sorted('%s1:%s1' % (openpyxl.utils.get_column_letter(2 + g * size),
                                          openpyxl.utils.get_column_letter(1 + (g + 1) * size))
                             for g in range(groups)) if size > 1 else []
    merges = sorted(str(merged) for merged in sheet.merged_cells.ranges)
    if merges != expected_merges:
        failures.append('%s: merged %s, expected %s' % (where, merges, expected_merges))
    combined = [headings[0]]
    for column in range(1, width):
        group = names[1 + (column - 1) // size * size]
        if names[column] not in (None, group) or (column - 1) % size == 0 and group is None:
            failures.append('%s: study heading in column %d: %r' % (where, column, names[column]))
        combined.append(group + ' ' + headings[column])
    if [csv_text(text) for text in combined] != records[0]:
        failures.append('%s: headings %s, the CSV has %s' % (where, combined, records[0]))
    return failures


def check_flat_header(where, sheet, records):
    """A table of the placement: the CSV's header alone, nothing merged."""
    failures = []
    headings = [cell.value for cell in sheet[1]]
    if [csv_text(text) for text in headings] != records[0]:
        failures.append('%s: headings %s, the CSV has %s' % (where, headings, records[0]))
    if sheet.merged_cells.ranges:
        failures.append('%s: merged %s' % (where, list(sheet.merged_cells.ranges)))
    return failures


def placement_format(heading):
    """The placement's figures: MW with one decimal, thousand MWh with three,
    the efficiency as a ratio with three, an order or an hour whole."""
    if heading.endswith('MWh'):
        return shown(3)
    if heading.endswith('MW'):
        return shown(1)
    return shown(3) if heading == 'efficiency' else shown(0)


def check_formats(where, sheet, table, decimals, header_rows, last_row):
    """Loads with no decimals, energies with three, the summary's figures
    with those of the text summary; the first column of numbers as well."""
    failures = []
    headings = [cell.value for cell in sheet[header_rows]]
    for row in sheet.iter_rows(min_row=header_rows + 1, max_row=last_row):
        for column, cell in enumerate(row):
            if cell.value is None or isinstance(cell.value, str):
                continue
            if table in PLACEMENT_KEYS:
                expected = placement_format(headings[column])
            elif column == 0:
                expected = '0'
            elif table == 'summary':
                places, text = decimals[cell.row - 3][column - 1]
                expected = shown(places)
                if '%.*f' % (places, cell.value) != text:
                    failures.append('%s: %s shown as %s in the summary' %
                                    (where, cell.coordinate, text))
            else:
                expected = shown(3) if headings[column].endswith('MWh') else shown(0)
            if cell.number_format != expected:
                failures.append('%s: %s has the format %r, expected %r' %
                                (where, cell.coordinate, cell.number_format, expected))
    return failures


def cell_text(cell):
    """A cell of the summary's lines as the text summary shows it."""
    if cell.value is None:
        return '—'
    if isinstance(cell.value, str):
        return cell.value
    return '%.*f' % (places(cell.number_format), cell.value)


def check_summary_lines(where, rows, lines):
    """The rows after the figures against the lines that the text summary
    has after its own: the same name and unit, and the same texts, with the
    blanks that align them taken as one."""
    failures = []
    if len(rows) != len(lines):
        return ['%s: %d lines after the figures, the text summary has %d' %
                (where, len(rows), len(lines))]
    for row, line in zip(rows, lines):
        texts = [cell_text(cell) for cell in row]
        if ' '.join(line.split()) != ' '.join(texts):
            failures.append('%s: row %d holds %r, the text summary %r' %
                            (where, row[0].row, texts, line))
        for cell in row[1:]:
            # A figure is a number, one a cell; only words are texts.
            if isinstance(cell.value, str) and re.fullmatch(r'[-0-9.,– ]+', cell.value):
                failures.append('%s: %s holds the figure %r as text' %
                                (where, cell.coordinate, cell.value))
            if isinstance(cell.value, (int, float)) and cell.number_format not in (
                    shown(1), shown(3)):
                failures.append('%s: %s has the format %r' %
                                (where, cell.coordinate, cell.number_format))
    return failures


def check_workbook(plot, paths, workbook, scratch, where, options=()):
    failures = []
    if workbook.sheetnames != sheet_names(options):
        return ['%s: sheets %s' % (where, workbook.sheetnames)]
    text_summary = summary_lines(plot, paths, options)
    decimals = summary_decimals(text_summary, paths)
    for table in sheet_names(options):
        sheet = workbook[table]
        at = '%s, sheet %s' % (where, table)
        records = csv_records(plot, paths, table, options, scratch)
        placement = table in PLACEMENT_KEYS
        header_rows = 1 if placement else 2
        frozen = '%s%d' % (openpyxl.utils.get_column_letter(
            1 + PLACEMENT_KEYS[table] if placement else 2), header_rows + 1)
        if sheet.freeze_panes != frozen:
            failures.append('%s: frozen at %s, expected %s' % (at, sheet.freeze_panes, frozen))
        if placement:
            failures += check_flat_header(at, sheet, records)
        else:
            failures += check_header(at, sheet, records, len(paths))
        rows = list(sheet.iter_rows(min_row=header_rows + 1, max_col=len(records[0])))
        # The summary's lines of the placement follow the CSV's figures.
        more = rows[len(records) - 1:] if table == 'summary' and options else []
        rows = rows[:len(records) - 1] if more else rows
        if len(rows) != len(records) - 1 or sheet.max_column != len(records[0]):
            failures.append('%s: %d rows of %d columns, the CSV has %d of %d' %
                            (at, len(rows), sheet.max_column, len(records) - 1, len(records[0])))
            continue
        for record, row in zip(records[1:], rows):
            for field, cell in zip(record, row):
                if not same_cell(field, cell):
                    failures.append('%s: %s holds %r, the CSV %r' %
                                    (at, cell.coordinate, cell.value, field))
        failures += check_formats(at, sheet, table, decimals, header_rows,
                                  header_rows + len(rows))
        if table == 'summary' and options:
            # After the heading and the figures, up to the notes' empty line.
            lines = text_summary[len(records):]
            failures += check_summary_lines(at, more, lines[:lines.index('')] if '' in lines
                                            else lines)
    return failures


def check_file(plot, paths, scratch, options=()):
    where = ' '.join(repr(path) for path in [*paths, *options])
    out = os.path.join(scratch, 'study.xlsx')
    done = run([plot, *paths, '-o', out, *options])
    if done.returncode != 0:
        return ['%s: exit %d: %s' % (where, done.returncode, done.stderr)]
    return check_workbook(plot, paths, openpyxl.load_workbook(out), scratch, where, options)


def check_standard_output(plot, paths, scratch):
    where = ' '.join(paths) + ' on standard output'
    done = run([plot, *paths, '--format', 'xlsx'])
    if done.returncode != 0:
        return ['%s: exit %d: %s' % (where, done.returncode, done.stderr)]
    workbook = openpyxl.load_workbook(io.BytesIO(done.stdout))
    return check_workbook(plot, paths, workbook, scratch, where)


def check_texts_kept(path, texts):
    """Each of the texts in some cell of the workbook as it is, a string,
    and no text of the workbook after an apostrophe."""
    failures = []
    strings = set()
    for sheet in openpyxl.load_workbook(path):
        for row in sheet.iter_rows():
            for cell in row:
                if isinstance(cell.value, str):
                    if cell.data_type != 's' or cell.value.startswith("'"):
                        failures.append('%s: %s!%s holds %r as %r' % (
                            path, sheet.title, cell.coordinate, cell.value, cell.data_type))
                    strings.add(cell.value)
    for text in texts:
        if text not in strings:
            failures.append('%s: no cell holds the text %r' % (path, text))
    return failures


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    plot, data_dir = sys.argv[1:]
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        far = os.path.join(data_dir, 'report_far_south_120000_8760.cp866')
        quoted = os.path.join(scratch, 'far "south", 8760.txt')
        shutil.copy(far, quoted)
        asterisks = os.path.join(data_dir, 'report_early_4_999999.cp866')
        zero = os.path.join(data_dir, 'report_zero.cp866')
        # Names with a control character, a carriage return, U+FFFE, an
        # escape of their own and a byte that is no UTF-8, as cells hold
        # them and the CSV writes them.
        odd = [os.path.join(scratch, name) for name in
               ('a\x01b\tc.txt', 'c\rd\x7f\ufffe_x0041_.txt')]
        odd.append(os.fsencode(scratch) + b'/\xff\xfe.txt')
        for path in odd:
            shutil.copy(far, path)
        for paths in ([quoted], [zero, asterisks, quoted], odd):
            failures += check_file(plot, paths, scratch)
        # A plant named in Cyrillic, pumped storage named with the CSV's
        # separator and a quote, on days placed, not placed (a field of
        # asterisks) and of no load (an undefined ratio); and --zones alone,
        # which has no shave sheet.
        placing = ['--plant', 'ГЭС:3000:15/20000', '--pumped', 'a,"b":2000:2500:0.75:10',
                   '--thermal-minimum', '0.8', '--shave', '100000:0.9']
        for paths in ([quoted], [zero, asterisks, quoted]):
            failures += check_file(plot, paths, scratch, placing)
        failures += check_file(plot, odd, scratch, ['--zones'])
        # Names that start as a formula would: a label, the base names of
        # files whose inputs are not recovered, a plant and pumped storage.
        formulas = [os.path.join(scratch, name) for name in ('l.txt', '=1+2.txt', '-5.txt')]
        for path in formulas:
            shutil.copy(asterisks, path)
        label = '=HYPERLINK("http://x.example/","click")'
        naming = ['--label', label, '--plant', '=1+1:3000:15', '--pumped',
                  '@SUM(1;2):2000:2500:0.75:10']
        failures += check_file(plot, formulas, scratch, naming)
        failures += check_texts_kept(os.path.join(scratch, 'study.xlsx'),
                                     [label, '=1+2.txt', '-5.txt', '=1+1', '@SUM(1;2)'])
        failures += check_standard_output(plot, [far], scratch)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
