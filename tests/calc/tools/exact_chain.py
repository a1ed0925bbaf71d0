#!/usr/bin/env python3
"""Exact model of the load calculations; it writes the expected bits that tests/calc compares.

Every quantity is an exact rational (fractions.Fraction) with its own sign bit, so that signed
zeros come out as the hardware gives them. Each extended-precision operation is rounded to a
64-bit significand and each stored value to IEEE single precision, both to nearest with ties
to even, as the x87 unit and the conversion to float do. The cosine is summed from its series
far beyond 64 bits and then rounded once, so the model gives the correctly rounded cosine; the
tests check that the C library's cosine returns the same values on the angles used here.

Nothing here shares code with the program: the coefficient sets are taken from the decimals in
region_decimals.py, not from the loaders.

Regenerate the expected tables from the source directory with
    python3 tests/calc/tools/exact_chain.py > tests/calc/chain_cases.inc
"""

import struct
import sys
from fractions import Fraction

from region_decimals import SEASONAL, SHAPE

EXTENDED_BITS, EXTENDED_MIN_EXP = 64, -16382
FLOAT_BITS, FLOAT_MIN_EXP, FLOAT_LIMIT = 24, -126, Fraction(2) ** 128


def round_binary(value, bits, min_exp):
    """value rounded to nearest-even with a significand of `bits` bits."""
    if value == 0:
        return value
    magnitude = abs(value)
    exp = magnitude.numerator.bit_length() - magnitude.denominator.bit_length()
    if Fraction(2) ** exp > magnitude:
        exp -= 1
    exp = max(exp, min_exp)  # below the normal range the quantum stays fixed
    quantum = Fraction(2) ** (exp - bits + 1)
    scaled = magnitude / quantum
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    result = whole * quantum
    return -result if value < 0 else result


class Num:
    """An exact value and its sign bit (the sign matters only for zero)."""

    __slots__ = ("value", "negative")

    def __init__(self, value, negative=None):
        self.value = Fraction(value)
        self.negative = self.value < 0 if negative is None else negative


def extended(exact, negative):
    return Num(round_binary(exact, EXTENDED_BITS, EXTENDED_MIN_EXP), negative)


def add(a, b):
    total = a.value + b.value
    if total == 0:
        # An exact zero sum is +0 under round-to-nearest unless both terms are -0.
        both_zero = a.value == 0 and b.value == 0
        return Num(0, both_zero and a.negative and b.negative)
    return extended(total, total < 0)


def neg(a):
    return Num(-a.value, not a.negative)


def sub(a, b):
    return add(a, neg(b))


def mul(a, b):
    return extended(a.value * b.value, a.negative != b.negative)


def div(a, b):
    assert b.value != 0
    return extended(a.value / b.value, a.negative != b.negative)


def store(a):
    result = round_binary(a.value, FLOAT_BITS, FLOAT_MIN_EXP)
    if abs(result) >= FLOAT_LIMIT:
        raise OverflowError("a stored value leaves the single-precision range")
    return Num(result, a.negative)


def single(decimal):
    """The float nearest to a decimal written as text."""
    return store(Num(Fraction(decimal)))


def bits(a):
    if a.value == 0:
        return 0x80000000 if a.negative else 0
    as_double = float(a.value)
    assert Fraction(as_double) == a.value, "not a single-precision value"
    return struct.unpack(">I", struct.pack(">f", as_double))[0]


def cosine(x):
    """cos(x) rounded once to 64 bits, from the Taylor series with a bound on the tail."""
    total, term, n = Fraction(0), Fraction(1), 0
    square = x.value * x.value
    while True:
        total += term
        n += 2
        term = -term * square / (n * (n - 1))
        # Once the terms shrink, the tail of the alternating series is below the next term.
        if n > abs(x.value) and abs(term) < Fraction(1, 2**200):
            break
    low = round_binary(total - abs(term), EXTENDED_BITS, EXTENDED_MIN_EXP)
    high = round_binary(total + abs(term), EXTENDED_BITS, EXTENDED_MIN_EXP)
    assert low == high, "series not precise enough to round"
    return Num(low)


HOURS_OFFSET, HOURS_SPAN = single("4500.0"), single("3500.0")
TWO, HALF = single("2.0"), single("0.5")
FIRST_ANGLE, MONTH_ANGLE = single("0.7854"), single("0.5236")
MEAN_STEP, WINTER_MEAN_START, MEAN_TO_PEAK = single("0.2"), single("1.2"), single("0.955")
HOURS_PER_DAY, MWH_PER_THOUSAND = single("24.0"), single("1000.0")


def month_angles():
    """The angles of months 2..11, accumulated by repeated extended addition."""
    angle, angles = FIRST_ANGLE, []
    for _ in range(2, 12):
        angles.append(angle)
        angle = add(angle, MONTH_ANGLE)
    return angles


def usage_index(peak_hours):
    return store(div(sub(peak_hours, HOURS_OFFSET), HOURS_SPAN))


def annual_graph(peak_load, usage, seasonal):
    wb, ws, sb, ss, rb, rs = seasonal
    winter = store(add(mul(ws, usage), wb))
    summer = store(add(mul(ss, usage), sb))
    ratio = store(add(mul(rs, usage), rb))
    h = div(ratio, TWO)
    upper = store(mul(add(h, HALF), peak_load))
    lower = store(mul(sub(HALF, h), peak_load))
    peaks = {1: peak_load, 12: peak_load}
    for month, angle in zip(range(2, 12), month_angles()):
        peaks[month] = store(add(mul(cosine(angle), lower), upper))
    t1 = store(mul(summer, MEAN_STEP))
    t2 = store(mul(winter, WINTER_MEAN_START))
    t3 = store(sub(t1, mul(winter, MEAN_STEP)))
    means = {}
    for j in range(1, 7):
        bracket = sub(add(mul(t3, Num(j)), t2), t1)
        means[j] = store(mul(mul(bracket, peaks[j]), MEAN_TO_PEAK))
        means[13 - j] = means[j]
    return (winter, summer, ratio), peaks, means


def daily_graph(slopes, bases, day_factor, reference_peak):
    return [store(mul(add(mul(s, day_factor), b), reference_peak)) for s, b in zip(slopes, bases)]


def rank_descending(values):
    """Repeated-maximum selection: start -1000, mark -2000, ties to the later index."""
    working = [v.value for v in values]
    ranks = []
    for _ in values:
        best, choice = Fraction(-1000), None
        for i, v in enumerate(working, start=1):
            if v >= best:
                best, choice = v, i
        assert choice is not None, "case leaves a place without an index"
        ranks.append(choice)
        working[choice - 1] = Fraction(-2000)
    return ranks


def integral_curve(hourly, ranks):
    """The 24 printed points (level, energy in thousands of MWh) in ascending order."""
    levels = [hourly[ranks[24 - k] - 1] for k in range(1, 25)]
    energy = store(mul(levels[0], HOURS_PER_DAY))
    points = []
    for k in range(1, 25):
        points.append((levels[k - 1], store(div(energy, MWH_PER_THOUSAND))))
        if k < 24:
            rise = sub(levels[k], levels[k - 1])
            energy = store(add(mul(rise, Num(24 - k)), energy))
    return points


def coefficients(region_code):
    if region_code not in SHAPE:
        return [[Num(0)] * 24 for _ in range(4)], [Num(0)] * 6
    rows = SHAPE[region_code]
    columns = [[single(row[c]) for row in rows] for c in range(4)]
    return columns, [single(d) for d in SEASONAL[region_code]]


def run_case(region_code, peak_load_text, peak_hours_text):
    shape, seasonal = coefficients(region_code)
    peak_load, peak_hours = single(peak_load_text), single(peak_hours_text)
    usage = usage_index(peak_hours)
    factors, peaks, means = annual_graph(peak_load, usage, seasonal)
    winter = daily_graph(shape[0], shape[1], factors[0], peaks[1])
    summer = daily_graph(shape[2], shape[3], factors[1], peaks[6])
    winter_rank, summer_rank = rank_descending(winter), rank_descending(summer)
    return {
        "peakLoad": peak_load, "peakHours": peak_hours, "usageIndex": usage,
        "factors": factors, "monthlyPeak": [peaks[m] for m in range(1, 13)],
        "monthlyMean": [means[m] for m in range(1, 13)],
        "winterHourly": winter, "summerHourly": summer,
        "winterRank": winter_rank, "summerRank": summer_rank,
        "winterCurve": integral_curve(winter, winter_rank),
        "summerCurve": integral_curve(summer, summer_rank),
    }


# (name, regionCode, peakLoad, peakHours): the limits of the accepted answers, usage index 0
# and 1, ties between hours, the all-zero study after an early end of input, and two studies
# with an hourly load whose float differs when the expression is evaluated in double instead
# of extended precision (found by a random search over the accepted answers).
CASES = (
    ("NorthLowerLimits", 1, "1000", "4000"),
    ("NorthUsageIndexOne", 1, "7300", "8000"),
    ("CentreTiedHours", 2, "25000", "6000"),
    ("SouthUsageIndexZero", 3, "50000", "4500"),
    ("FarSouthUpperLimits", 4, "120000", "8760"),
    ("NoRegionNoAnswers", 0, "0", "0"),
    ("NorthNoLoad", 1, "0", "0"),
    ("NorthNeedsExtendedPrecision", 1, "21441.582", "7698.7793"),
    ("FarSouthNeedsExtendedPrecision", 4, "24201.2109", "6573.45654"),
)


def hex_list(nums):
    return "{" + ", ".join(f"0x{bits(n):08x}" for n in nums) + "}"


def int_list(values):
    return "{" + ", ".join(str(v) for v in values) + "}"


def extended_literal(num):
    """A hexadecimal long double literal that is exactly num."""
    if num.value < 0:
        return "-" + extended_literal(neg(num))
    value = num.value
    assert value > 0 and round_binary(value, EXTENDED_BITS, EXTENDED_MIN_EXP) == value
    exp = 0
    while value < 2**63:
        value, exp = value * 2, exp - 1
    while value >= 2**64:
        value, exp = value / 2, exp + 1
    assert value.denominator == 1
    return f"0x{value.numerator:016x}p{exp}L"


def emit(out):
    out.write("// Generated by tests/calc/tools/exact_chain.py from an exact-arithmetic model of\n")
    out.write("// the calculations; do not edit. Regenerate from the source directory with\n")
    out.write("//   python3 tests/calc/tools/exact_chain.py > tests/calc/chain_cases.inc\n\n")
    out.write("inline constexpr ChainCase kChainCases[] = {\n")
    for name, code, load, hours in CASES:
        r = run_case(code, load, hours)
        out.write(f'    {{"{name}", {code}, 0x{bits(r["peakLoad"]):08x}, 0x{bits(r["peakHours"]):08x},'
                  f' 0x{bits(r["usageIndex"]):08x},\n')
        out.write(f'     {hex_list(r["factors"])},\n')
        for key in ("monthlyPeak", "monthlyMean", "winterHourly", "summerHourly"):
            out.write(f"     {hex_list(r[key])},  // {key}\n")
        for key in ("winterRank", "summerRank"):
            out.write(f"     {int_list(r[key])},  // {key}\n")
        for key in ("winterCurve", "summerCurve"):
            out.write(f"     {hex_list(p[0] for p in r[key])},  // {key} levels\n")
            out.write(f"     {hex_list(p[1] for p in r[key])},  // {key} energies\n")
        out.write("    },\n")
    out.write("};\n\n")
    out.write("// Months 2..11: the angle and its cosine rounded to 64 bits.\n")
    out.write("inline constexpr CosineCase kCosineCases[] = {\n")
    for angle in month_angles():
        out.write(f"    {{{extended_literal(angle)}, {extended_literal(cosine(angle))}}},\n")
    out.write("};\n")


if __name__ == "__main__":
    emit(sys.stdout)
