#!/usr/bin/env python3
"""Writes decimal strings with the single-precision results the value reader
must give for them, worked out in exact rational arithmetic.

The reader keeps the first 18 significant digits of a text (later digits
only shift the decimal exponent), rounds that decimal to the nearest double,
refuses a double beyond L = 3.4028234663852889E+38 (status 6104), and
otherwise rounds the double to the nearest single; a zero is always +0.
Texts of more than 100 characters are refused (6103).

Output, one case a line: "status f32bits text", the bits in upper-case hex
(00000000 where nothing is stored). The cases stress the places where a
conversion goes wrong: halfway points between two singles and between two
doubles, the 18-digit cut, the overflow border near L and the double
overflow threshold, subnormal singles and the underflow to zero.

Usage: make_decimal_cases.py [--seed N] [--scale K] OUTPUT
"""

import argparse
import random
import struct
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 1200  # enough for every dyadic rational used here

KEPT_DIGITS = 18
TEXT_LIMIT = 100
LIMIT = Fraction(float.fromhex("0x1.fffffe0000001p+127"))
FLT_MAX = Fraction(float.fromhex("0x1.fffffep+127"))
DBL_MAX = Fraction(float.fromhex("0x1.fffffffffffffp+1023"))


def floor_log2(q):
    """The e with 2^e <= q < 2^(e+1), for q > 0."""
    e = q.numerator.bit_length() - q.denominator.bit_length()
    if Fraction(2) ** e > q:
        e -= 1
    elif Fraction(2) ** (e + 1) <= q:
        e += 1
    return e


def round_binary(q, precision, min_exponent):
    """q > 0 rounded to the nearest binary number of the given precision,
    halfway cases to even, with subnormals below 2^min_exponent."""
    e = max(floor_log2(q), min_exponent)
    scale = precision - 1 - e
    m = q * Fraction(2) ** scale
    n = m.numerator // m.denominator
    rest = m - n
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2 == 1):
        n += 1
    return Fraction(n) / Fraction(2) ** scale


def nearest_double(q):
    """None stands for infinity."""
    if q == 0:
        return Fraction(0)
    d = round_binary(q, 53, -1022)
    return None if d >= Fraction(2) ** 1024 else d


def nearest_single(q):
    return Fraction(0) if q == 0 else round_binary(q, 24, -126)


def float_bits(q, negative):
    value = float(q)  # exact: q is a single
    if value == 0.0:
        return 0
    if negative:
        value = -value
    return struct.unpack("<I", struct.pack("<f", value))[0]


def parse(text):
    """(negative, digits, exponent) of a well-formed reader text: the value
    is int(digits) * 10^exponent, digits being all the mantissa's digits."""
    i = 0
    negative = False
    if text[i : i + 1] in ("+", "-"):
        negative = text[i] == "-"
        i += 1
    digits = ""
    exponent = 0
    seen_point = False
    while i < len(text) and (text[i].isdigit() or (text[i] == "." and not seen_point)):
        if text[i] == ".":
            seen_point = True
        else:
            digits += text[i]
            if seen_point:
                exponent -= 1
        i += 1
    if i < len(text):
        if text[i] in "EeDd":
            i += 1
        assert text[i] in "+-0123456789", text
        exponent += int(text[i:])
    return negative, digits, exponent


def expected(text):
    """(status, bits) the reader must give for a well-formed text."""
    if len(text) > TEXT_LIMIT:
        return 6103, 0
    negative, digits, exponent = parse(text)
    significant = digits.lstrip("0")
    if not significant:
        return 0, 0
    exponent += len(significant) - min(len(significant), KEPT_DIGITS)
    kept = Fraction(int(significant[:KEPT_DIGITS]))
    value = kept * Fraction(10) ** exponent
    d = nearest_double(value)
    if d is None or d > LIMIT:
        return 6104, 0
    return 0, float_bits(nearest_single(d), negative)


def exact_digits(q):
    """(digits, exponent) of the finite decimal expansion of a dyadic q > 0:
    q = int(digits) * 10^exponent, digits without trailing zeros."""
    sign, digit_tuple, exponent = (Decimal(q.numerator) / Decimal(q.denominator)).normalize().as_tuple()
    assert sign == 0
    return "".join(map(str, digit_tuple)), exponent


def cut_digits(q, count, upward):
    """q > 0 to count significant digits, cut toward zero or away from it."""
    e = 0
    while Fraction(10) ** (e + count) <= q:
        e += 1
    while Fraction(10) ** (e + count - 1) > q:
        e -= 1
    scaled = q / Fraction(10) ** e
    n = scaled.numerator // scaled.denominator
    if upward and n != scaled:
        n += 1
    return str(n), e


def render(digits, exponent, rng, negative=False, plain_style=False):
    """A reader text for int(digits) * 10^exponent in one of its forms."""
    sign = "-" if negative else rng.choice(["", "", "", "+"])
    style = "sci" if plain_style else rng.choice(["sci", "sci", "sci", "int", "lead", "point"])
    letter = rng.choice(["E", "E", "e", "D", "d", ""])
    if style == "int" or len(digits) == 1:
        mantissa, point_exponent = digits, exponent
    elif style == "lead":  # 0.ddd
        mantissa, point_exponent = "0." + digits, exponent + len(digits)
    elif style == "point":  # digits with the point somewhere inside
        at = rng.randint(1, len(digits) - 1)
        mantissa, point_exponent = digits[:at] + "." + digits[at:], exponent + len(digits) - at
    else:  # d.ddd
        mantissa, point_exponent = digits[0] + "." + digits[1:], exponent + len(digits) - 1
    if point_exponent == 0 and rng.random() < 0.3:
        return sign + mantissa
    if letter:
        return sign + mantissa + letter + str(point_exponent)
    return sign + mantissa + ("+" if point_exponent >= 0 else "-") + str(abs(point_exponent))


def render_plain(q, count, upward, rng, negative=False):
    digits, exponent = cut_digits(q, count, upward)
    return render(digits, exponent, rng, negative)


def next_up(q, precision, min_exponent):
    e = max(floor_log2(q), min_exponent)
    return q + Fraction(2) ** (e - precision + 1)


def next_down(q, precision, min_exponent):
    e = max(floor_log2(q), min_exponent)
    step = Fraction(2) ** (e - precision + 1)
    if q == Fraction(2) ** e and e > min_exponent:
        step /= 2
    return q - step


def random_single(rng, low_exponent=-149, high_exponent=127):
    """A random positive single, its exponent spread evenly."""
    e = rng.randint(low_exponent, high_exponent)
    if e < -126:
        return Fraction(rng.randint(1, 2**23 - 1)) * Fraction(2) ** -149
    return Fraction(rng.randint(2**23, 2**24 - 1)) * Fraction(2) ** (e - 23)


def random_double(rng, low_exponent=-1074, high_exponent=1023):
    e = rng.randint(low_exponent, high_exponent)
    if e < -1022:
        return Fraction(rng.randint(1, 2**52 - 1)) * Fraction(2) ** -1074
    return Fraction(rng.randint(2**52, 2**53 - 1)) * Fraction(2) ** (e - 52)


def around(q, rng, counts=(17, 18, 19, 20)):
    """Texts just below and above q, and q itself when it fits."""
    texts = []
    digits, exponent = exact_digits(q)
    if len(digits) <= 90:
        texts.append(render(digits, exponent, rng))
        texts.append(render(digits + "1", exponent - 1, rng))  # just above
    for count in counts:
        texts.append(render_plain(q, count, False, rng))
        texts.append(render_plain(q, count, True, rng))
    return texts


def single_halfway_points(rng, count):
    """Between two singles, normal and subnormal."""
    texts = []
    for _ in range(count):
        f = random_single(rng)
        h = (f + next_up(f, 24, -126)) / 2
        texts += around(h, rng, (18, 19))
    return texts


def double_halfway_points(rng, count):
    texts = []
    for _ in range(count):
        d = random_double(rng, -160, 130)
        texts += around((d + next_up(d, 53, -1022)) / 2, rng, (18, 19, 20))
    return texts


def cut_changes_single(rng, count):
    """A double halfway point m + ulp/2 whose upper double is the halfway
    point of two singles with the tie going up: the whole text rounds up,
    its first 18 digits round down."""
    texts = []
    while len(texts) < count:
        f = random_single(rng, -120, 126)
        upper = next_up(f, 24, -126)
        if (upper * Fraction(2) ** 200).numerator % 2 == 1:
            continue  # keep pairs whose tie goes to the upper single
        h = (f + upper) / 2
        mid = (next_down(h, 53, -1022) + h) / 2
        texts += [render_plain(mid, 19, True, rng), render_plain(mid, 25, True, rng),
                  render_plain(mid, 18, True, rng), render_plain(mid, 18, False, rng)]
    return texts


def range_border(rng, count):
    """Near the largest single, the limit L and the double overflow."""
    two = Fraction(2)
    points = [FLT_MAX, LIMIT, (FLT_MAX + LIMIT) / 2, (LIMIT + next_up(LIMIT, 53, -1022)) / 2,
              FLT_MAX + two ** 103, DBL_MAX, DBL_MAX + two ** 970, two ** 128]
    texts = []
    for q in points:
        for negative in (False, True):
            for n in (17, 18, 19, 20, 25):
                for upward in (False, True):
                    texts.append(render_plain(q, n, upward, rng, negative))
    low, high = Fraction(34028234, 10**7) * 10**31, Fraction(34028236, 10**7) * 10**31
    for _ in range(count):
        q = low + (high - low) * Fraction(rng.randint(0, 10**18), 10**18)
        texts.append(render_plain(q, rng.choice((9, 17, 18, 19)), rng.random() < 0.5, rng))
    return texts


def subnormals(rng, count):
    """Subnormal singles, the border to zero, and doubles far below."""
    two = Fraction(2)
    texts = []
    for q in (two ** -150, two ** -149, 3 * two ** -150, two ** -126, two ** -1074,
              two ** -1075, two ** -1022):
        texts += around(q, rng, (17, 18, 19))
    for _ in range(count):
        k = rng.randint(1, 2**23 - 1)
        q = Fraction(k) * two ** -149
        texts.append(render_plain(q, rng.choice((9, 12, 18)), rng.random() < 0.5, rng))
        texts.append(render_plain(q + two ** -150, 18, rng.random() < 0.5, rng))
        d = random_double(rng, -1074, -200)
        texts.append(render_plain(d, rng.choice((17, 18)), False, rng))
    return texts


def random_digits(rng, count):
    """18, 19 and more significant digits over the whole double range."""
    texts = []
    for _ in range(count):
        n = rng.choice((1, 5, 9, 17, 18, 18, 18, 19, 19, 19, 20, 24))
        digits = str(rng.randint(10 ** (n - 1), 10**n - 1))
        if rng.random() < 0.85:
            exponent = rng.randint(-70, 60) - n
        else:
            exponent = rng.randint(-345, 310) - n
        texts.append(render(digits, exponent, rng, rng.random() < 0.2))
    return texts


def shortest_forms(rng, count):
    """Shortest and 17-digit texts of random doubles and singles."""
    texts = []
    for _ in range(count):
        d = float(random_double(rng))
        texts.append(repr(d).replace("e", rng.choice("EeDd")) if "e" in repr(d) else repr(d))
        texts.append("%.17e" % d)
        f = float(random_single(rng))
        texts.append("%.9g" % f)
        texts.append("%.8e" % f)
    return texts


def check_model(rng):
    """The rounding model against Python's own correctly rounded parser."""
    for _ in range(3000):
        d = random_double(rng)
        for text in ("%.17e" % float(d), "%.16e" % float(d), repr(float(d))):
            negative, digits, exponent = parse(text)
            assert nearest_double(Fraction(int(digits)) * Fraction(10) ** exponent) == Fraction(
                float(text)), text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=20261230)
    parser.add_argument("--scale", type=int, default=1, help="multiplies the case counts")
    parser.add_argument("output")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    check_model(rng)
    k = args.scale
    texts = ["0", "-0", ".", "-", "+", "0.0E99999", "-.E-5", "1", "-1"]
    texts += single_halfway_points(rng, 700 * k)
    texts += double_halfway_points(rng, 500 * k)
    texts += cut_changes_single(rng, 2000 * k)
    texts += range_border(rng, 1500 * k)
    texts += subnormals(rng, 1200 * k)
    texts += random_digits(rng, 8000 * k)
    texts += shortest_forms(rng, 2000 * k)
    texts += ["1" * 101, "0." + "0" * 98 + "1"]
    with open(args.output, "w", encoding="ascii", newline="\n") as out:
        for text in texts:
            status, bits = expected(text)
            out.write("%d %08X %s\n" % (status, bits, text))


if __name__ == "__main__":
    main()
