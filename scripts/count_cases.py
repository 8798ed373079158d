#!/usr/bin/env python3
"""Counts the test cases of each preset's last ctest run: count_cases.py PRESET...

A GoogleTest program counts its cases, any other ctest test counts as one. Prints a line for
each preset, the cases that failed or were skipped (a skipped case proves nothing, so it fails
the run, with the reason it gave), and last the sums, as "N passed, N failed, N skipped".
"""
import re
import sys

SECTION = re.compile(r"^\d+/\d+ Testing: (\S+)$(.*?)^Test (\w+)\.$", re.M | re.S)
RAN = re.compile(r"^\[==========\] (\d+) tests? from \d+ test suites? ran", re.M)
SKIPPED = re.compile(r"^\[ RUN      \] (\S+)$(.*?)^\[  SKIPPED \] \1 \(", re.M | re.S)
FAILED = re.compile(r"^\[  FAILED  \] (\S+) \(", re.M)


def count(preset):
    with open(f"build/{preset}/Testing/Temporary/LastTest.log", errors="replace") as log:
        text = log.read().replace("\r", "")
    passed = failed = skipped = 0
    problems = []
    for name, output, verdict in SECTION.findall(text):
        ran = RAN.search(output)
        if not ran:
            if verdict == "Passed":
                passed += 1
            else:
                failed += 1
                problems.append(f"failed: {name}")
            continue
        skips = SKIPPED.findall(output)
        failures = FAILED.findall(output)
        # A program that ends badly after its cases fails as one more case.
        ended_badly = verdict == "Failed" and not failures
        skipped += len(skips)
        failed += len(failures) + ended_badly
        passed += int(ran.group(1)) - len(skips) - len(failures)
        problems += [f"failed: {name} {case}" for case in failures]
        problems += [f"failed: {name} ended badly"] * ended_badly
        for case, reason in skips:
            problems.append(f"skipped: {name} {case}: {' '.join(reason.split())}")
    print(f"{preset}: {passed} passed, {failed} failed, {skipped} skipped")
    return passed, failed, skipped, problems


def main():
    totals = [0, 0, 0]
    problems = []
    for preset in sys.argv[1:]:
        *figures, found = count(preset)
        totals = [a + b for a, b in zip(totals, figures)]
        problems += [f"{preset} {problem}" for problem in found]
    for problem in problems:
        print(problem)
    print(f"{totals[0]} passed, {totals[1]} failed, {totals[2]} skipped")
    return 1 if totals[1] or totals[2] else 0


if __name__ == "__main__":
    sys.exit(main())
