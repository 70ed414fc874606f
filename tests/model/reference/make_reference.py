#!/usr/bin/env python3
"""Writes the reference curves beside ReferenceCurvesTest.cpp from an independent solution.

Each case's concentrations come from the compartment model's differential equations, solved as matrix
exponentials in 50-digit arithmetic (mpmath) and checked against a second solution (Pade approximants at 60
digits), not from the program's closed forms. Each row is solved on its own and the rows are summed, as the
curve sums rows 1..U at a point of dose U.

    python3 tests/model/reference/make_reference.py

The last column of each file is the program's own direct sum, which the test writes (DOVIX_WRITE_REFERENCE=1);
a value kept from an existing file stays where its point is still listed, and a new point gets "-" until then.
"""
import os
import textwrap

import mpmath
from mpmath import mp, mpf

HERE = os.path.dirname(os.path.abspath(__file__))

ORAL, BOLUS, INFUSION, LEVEL = 1, 2, 3, 4

# name: what the case is, the model and its parameters as the program holds them, the rows (route, hours from
# the origin, dose in mg or a level in mg/L, rate in mg/h, hours of infusion), the end of the simulation, the
# grid's step in tenths of an hour, and how many points of each dose's interval to list.
CASES = {
    "one_compartment_oral": dict(
        about="Six oral doses of 250 mg 12 h apart under one compartment; a tenth-hour step, the last dose's tail "
              "960 points long.",
        model=0, one=("1.0", "0.1", "0.8", "20"),
        rows=[(ORAL, 12 * k, 250, 0, 0) for k in range(6)],
        end=156, step=1, per_dose=12),
    "one_compartment_level_infusion_bolus": dict(
        about="A starting level of 12 mg/L, three infusions of 80 mg/h for 1.5 h 8 h apart, then a bolus of "
              "500 mg, under one compartment; a step of 0.2 h.",
        model=0, one=("0.9", "0.07", "1", "35"),
        rows=[(LEVEL, 0, 12, 0, 0), (INFUSION, 6, 0, 80, 1.5), (INFUSION, 14, 0, 80, 1.5),
              (INFUSION, 22, 0, 80, 1.5), (BOLUS, 30, 500, 0, 0)],
        end=100, step=2, per_dose=10),
    "two_compartment_bolus_long_infusion": dict(
        about="Two compartments (k10 0.3, k12 0.375, k21 0.2): a bolus of 300 mg, an infusion of 40 mg/h for 30 h "
              "that runs under the next two boluses of 200 mg; a tenth-hour step.",
        model=1, two=("1.2", "0.8", "20", "0.2", "0.8", "0.075"),
        rows=[(BOLUS, 0, 300, 0, 0), (INFUSION, 6, 0, 40, 30), (BOLUS, 12, 200, 0, 0), (BOLUS, 24, 200, 0, 0)],
        end=120, step=1, per_dose=12),
    "two_compartment_level_oral": dict(
        about="Two compartments (k10 0.1, k12 0.4, k21 0.25, ka 0.7): a starting level of 5 mg/L, then four daily "
              "oral doses of 400 mg and a tail of 200 h; a step of 0.5 h.",
        model=1, two=("0.7", "0.9", "40", "0.25", "0.7", "0.05"),
        rows=[(LEVEL, 0, 5, 0, 0)] + [(ORAL, 2 + 24 * k, 400, 0, 0) for k in range(4)],
        end=274, step=5, per_dose=10),
}


def exact(text):
    """The double the program reads from the text, exactly."""
    return mpf(float(text))


def rates(case):
    """The rate matrix over (absorption site, central, peripheral) amounts, the central volume and F."""
    if case["model"] == 0:
        ka, kel, f, v = (exact(x) for x in case["one"])
        k10, k12, k21 = kel, mpf(0), mpf(0)
    else:
        ka, f, v, k21, alpha, beta = (exact(x) for x in case["two"])
        # The hybrid constants are the roots of x^2 - (k10 + k12 + k21)x + k21*k10.
        k10 = alpha * beta / k21
        k12 = alpha + beta - k21 - k10
    a = mpmath.matrix([[-ka, 0, 0], [ka, -(k10 + k12), k21], [0, k12, -k21]])
    return a, v, f


def central(a, start, rate, hours, t, method):
    """The central amount t hours after `start`, with `rate` mg/h into the central compartment for `hours`."""
    if rate == 0:
        return (mpmath.expm(a * t, method=method) * start)[1]
    # The infusion as a fourth state that stays 1 and feeds the central compartment.
    b = mpmath.zeros(4, 4)
    for i in range(3):
        for j in range(3):
            b[i, j] = a[i, j]
    b[1, 3] = rate
    given = min(t, hours)
    z = mpmath.expm(b * given, method=method) * mpmath.matrix([start[0], start[1], start[2], 1])
    y = mpmath.matrix([z[0], z[1], z[2]])
    if t > hours:
        y = mpmath.expm(a * (t - hours), method=method) * y
    return y[1]


def row_concentration(case, row, t, method):
    a, v, f = rates(case)
    route, _, dose, rate, hours = (row[0],) + tuple(exact(str(x)) for x in row[1:])
    zero = mpmath.matrix([0, 0, 0])
    if route == ORAL:
        return central(a, mpmath.matrix([f * dose, 0, 0]), 0, 0, t, method) / v
    if route == BOLUS:
        return central(a, mpmath.matrix([0, dose, 0]), 0, 0, t, method) / v
    if route == LEVEL:
        return central(a, mpmath.matrix([0, dose * v, 0]), 0, 0, t, method) / v
    return central(a, zero, rate, hours, t, method) / v


def concentration(case, dose, tenths, method):
    return mpmath.fsum(row_concentration(case, row, mpf(tenths) / 10 - row[1], method) for row in case["rows"][:dose])


def points(case):
    """(dose, tenths) of each dose's first and last grid points and some between."""
    rows, step = case["rows"], case["step"]
    listed = []
    for u, row in enumerate(rows, start=1):
        first = 10 * row[1]
        nxt = 10 * (rows[u][1] if u < len(rows) else case["end"])
        count = (nxt - first) // step + 1
        every = max(1, count // case["per_dose"])
        picked = sorted(set(list(range(0, count, every)) + [count - 1]))
        listed += [(u, first + k * step) for k in picked]
    return listed


def kept_program_values(path):
    kept = {}
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                fields = line.split()
                if len(fields) == 4 and fields[0].isdigit():
                    kept[(int(fields[0]), int(fields[1]))] = fields[3]
    return kept


# Each parameter is written with its name, which the test reads it by.
ONE_NAMES = ("ka", "kel", "F", "V")
TWO_NAMES = ("ka", "F", "V", "k21", "alpha", "beta")


def named(names, values):
    return " ".join("%s=%s" % pair for pair in zip(names, values))


def write(name, case):
    path = os.path.join(HERE, name + ".txt")
    kept = kept_program_values(path)
    lines = ["# " + text for text in textwrap.wrap(case["about"], 116)] + [
        "# Written by make_reference.py from the compartment equations solved independently; the last column is the",
        "# program's direct sum to 12 digits, written by ReferenceCurvesTest with DOVIX_WRITE_REFERENCE=1.",
        "model %d" % case["model"],
    ]
    if case["model"] == 0:
        lines.append("one " + named(ONE_NAMES, case["one"]) + "  # 1/h, 1/h, fraction, L")
    else:
        lines.append("two " + named(TWO_NAMES, case["two"]) + "  # 1/h, fraction, L, 1/h, 1/h, 1/h")
    lines.append("# row: route (1 oral, 2 bolus, 3 infusion, 4 starting level), hours from the origin, dose (mg; mg/L")
    lines.append("# for a level), rate (mg/h), hours of infusion")
    for row in case["rows"]:
        lines.append("row " + " ".join(str(x) for x in row))
    lines.append("end %s  # the simulation's end, hours from the origin" % case["end"])
    lines.append("step %d  # the grid's step, tenths of an hour" % case["step"])
    lines.append("# dose, tenths of an hour from the origin, reference (mg/L), program (mg/L)")
    for dose, tenths in points(case):
        mp.dps = 50
        value = concentration(case, dose, tenths, "taylor")
        mp.dps = 60
        check = concentration(case, dose, tenths, "pade")
        mp.dps = 50
        assert abs(value - check) <= mpf("1e-30") * abs(value) + mpf("1e-300"), (name, dose, tenths)
        lines.append("%d %d %.16e %s" % (dose, tenths, float(value), kept.get((dose, tenths), "-")))
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    for name, case in CASES.items():
        write(name, case)
