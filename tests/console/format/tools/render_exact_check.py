#!/usr/bin/env python3
"""Checks render-probe's fixed-point fields against exact rational arithmetic.

The field text is worked out here from the exact value of each float:
the value is scaled to its last shown place, limited to seven significant
digits, rounded half away from zero, and written with its point. The sample
mixes uniformly random bit patterns, values spread over the magnitudes the
program prints, and floats right around the halfway points where the rounding
changes direction. Exit status 0 when every field agrees, 1 otherwise.
"""

import argparse
import math
import random
import struct
import subprocess
import sys
from fractions import Fraction

# (width, decimals) pairs: the three of the report tables and a few others.
FIELDS = [(8, 0), (9, 0), (9, 3), (12, 5), (20, 10), (32, 0), (3, 1)]
SIGNIFICANT = 7


def value_of(bits):
    return struct.unpack('>f', struct.pack('>I', bits))[0]


def integer_digits(a):
    """n with 10^(n-1) <= a < 10^n, for a rational a > 0."""
    n = math.floor(math.log10(float(a))) + 1 if float(a) > 0 else -45
    while Fraction(10) ** (n - 1) > a:
        n -= 1
    while a >= Fraction(10) ** n:
        n += 1
    return n


def exact_field(bits, width, decimals):
    v = value_of(bits)
    if math.isnan(v) or math.isinf(v):
        return '*' * width
    x = Fraction(v)
    a = abs(x)
    shown = 0  # the shown value times 10^decimals
    if a != 0:
        n = integer_digits(a)
        k = n + decimals
        if k >= 0:
            m = min(k, SIGNIFICANT)
            q = math.floor(a * Fraction(10) ** (m - n) + Fraction(1, 2))
            shown = q * 10 ** (k - m)
    whole, fraction = divmod(shown, 10 ** decimals)
    text = '-' if x < 0 and shown != 0 else ''
    if whole != 0:
        text += str(whole)
    elif decimals == 0:
        text += '0'
    text += '.'
    if decimals > 0:
        text += str(fraction).zfill(decimals)
    return text.rjust(width) if len(text) <= width else '*' * width


def float_bits(x):
    """Bit pattern of the float nearest to x (a rational), or None if out of range."""
    try:
        return struct.unpack('>I', struct.pack('>f', float(x)))[0]
    except OverflowError:
        return None


def sample(count, rng):
    patterns = []
    quarter = max(count // 4, 1)
    patterns += [rng.getrandbits(32) for _ in range(quarter)]
    for _ in range(quarter):
        magnitude = 10.0 ** rng.uniform(-5.0, 8.0)
        bits = float_bits(magnitude)
        patterns.append(bits | (rng.getrandbits(1) << 31))
    # Halfway points of the last shown place or of the seventh digit, and
    # their neighbours one and two places of the float away.
    while len(patterns) < count:
        q = rng.randrange(0, 10 ** rng.randint(1, 8))
        scale = rng.randint(-6, 6)
        bits = float_bits((Fraction(q) + Fraction(1, 2)) * Fraction(10) ** scale)
        if bits is None:
            continue
        sign = rng.getrandbits(1) << 31
        for step in (-2, -1, 0, 1, 2):
            neighbour = bits + step
            if 0 <= neighbour < 0x7F800000:
                patterns.append(neighbour | sign)
    specials = [0x00000000, 0x80000000, 0x00000001, 0x7F7FFFFF, 0x7F800000, 0xFF800000,
                0x7FC00000, 0x3F000000, 0xBF000000]
    return patterns[:count] + specials


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('probe')
    parser.add_argument('--count', type=int, default=60000)
    parser.add_argument('--seed', type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    patterns = sample(args.count, rng)
    text_in = ''.join('%08x\n' % p for p in patterns)
    failures = 0
    for width, decimals in FIELDS:
        result = subprocess.run([args.probe, str(width), str(decimals)], input=text_in.encode(),
                                stdout=subprocess.PIPE, check=True)
        lines = result.stdout.decode('ascii').split('\n')
        if lines[-1] == '':
            lines.pop()
        if len(lines) != len(patterns):
            print('width %d.%d: %d lines for %d values' % (width, decimals, len(lines),
                                                          len(patterns)))
            return 1
        for bits, line in zip(patterns, lines):
            expected = '|' + exact_field(bits, width, decimals) + '|'
            if line != expected:
                failures += 1
                if failures <= 20:
                    print('%08x (%r) in %d.%d: probe %s, exact %s' % (
                        bits, value_of(bits), width, decimals, line, expected))
    print('%d values x %d fields, %d differences' % (len(patterns), len(FIELDS), failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
