#!/usr/bin/env python3
"""Runs a test program's tests in shards of about equal cost.

The sanitized build runs each test program as a few processes (shards) rather
than one process per test. GoogleTest's own sharding deals the tests out in
turn, whatever they cost: one shard could get the few tests that take a
minute each. Here the tests are dealt by their cost instead, the costliest
first, each to the shard with the least so far; a test's cost is its line
in the cost table (tests/sanitizer-costs.txt), which names every test. A
test the table does not name yet is dealt as one of a second, and the
program's check fails until the table is measured anew. The plan depends
only on the list of tests and the table, so every shard of a run reckons
the same one.

  test-shard.py run COSTS SHARDS INDEX PROGRAM [TIMES]
      runs shard INDEX of SHARDS (from 0) in place of this process; with
      TIMES, a folder, GoogleTest writes the tests' times there as JSON.
  test-shard.py check COSTS SHARDS PROGRAM LIMIT
      checks that the table names every test of the program, that the
      shards' filters together select every test exactly once, and that no
      shard costs more than half LIMIT, its time limit in seconds (the limits
      are about three times the worst run measured); prints what each shard
      costs.
  test-shard.py costs TIMES...
      prints a cost table made from the JSON times of a run: every test by
      name.
"""
import collections
import json
import os
import subprocess
import sys
import tempfile

# What a test the table does not name is dealt as, until it is measured.
UNMEASURED_COST = 1.0


def listed(program, test_filter=None):
    """The full names of the program's tests (selected by test_filter)."""
    # A listing runs no test: LeakSanitizer's scan at its exit would only
    # double the time it takes.
    env = dict(os.environ)
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "list.json")
        args = [program, "--gtest_list_tests", "--gtest_output=json:" + out]
        if test_filter is not None:
            args.append("--gtest_filter=" + test_filter)
        subprocess.run(args, check=True, stdout=subprocess.DEVNULL, env=env)
        with open(out, encoding="utf-8") as f:
            suites = json.load(f)["testsuites"]
    return [s["name"] + "." + t["name"] for s in suites for t in s["testsuite"]]


def read_costs(path, program):
    """The cost of each test of the program the table names."""
    name = os.path.basename(program)
    named = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.split("#", 1)[0].split()
            if len(fields) == 3 and fields[0] == name:
                named[fields[1]] = float(fields[2])
    return named


def plan(tests, costs_path, program, shards):
    """The tests of each shard and its cost."""
    named = read_costs(costs_path, program)
    cost = {t: named.get(t, UNMEASURED_COST) for t in tests}
    loads = [0.0] * shards
    dealt = [[] for _ in range(shards)]
    for t in sorted(tests, key=lambda t: (-cost[t], t)):
        k = min(range(shards), key=lambda i: (loads[i], i))
        dealt[k].append(t)
        loads[k] += cost[t]
    return dealt, loads


def suite_of(test):
    return test.split(".", 1)[0]


def gtest_filter(shard_tests, all_tests):
    """A filter selecting exactly shard_tests: a suite whose tests are all
    in the shard by its name, the others one by one (the filter stays short
    enough for a command line)."""
    if not shard_tests:
        return "-*"
    per_suite = collections.Counter(suite_of(t) for t in all_tests)
    mine = collections.Counter(suite_of(t) for t in shard_tests)
    patterns = []
    for t in sorted(shard_tests):
        s = suite_of(t)
        if mine[s] == per_suite[s]:
            pattern = s + ".*"
            if pattern not in patterns:
                patterns.append(pattern)
        else:
            patterns.append(t)
    return ":".join(patterns)


def run(costs_path, shards, index, program, times=None):
    tests = listed(program)
    dealt, _ = plan(tests, costs_path, program, shards)
    args = [program, "--gtest_filter=" + gtest_filter(dealt[index], tests)]
    if times:
        os.makedirs(times, exist_ok=True)
        name = "%s_shard%d.json" % (os.path.basename(program), index)
        args.append("--gtest_output=json:" + os.path.join(times, name))
    sys.stdout.flush()
    os.execv(program, args)


def check(costs_path, shards, program, limit):
    tests = listed(program)
    named = read_costs(costs_path, program)
    unmeasured = sorted(t for t in tests if t not in named)
    dealt, loads = plan(tests, costs_path, program, shards)
    selected = collections.Counter()
    for shard_tests in dealt:
        selected.update(listed(program, gtest_filter(shard_tests, tests)))
    expected = collections.Counter(tests)
    missing = sorted(expected - selected)
    twice = sorted(t for t, n in selected.items() if n > 1)
    extra = sorted(selected - expected)
    name = os.path.basename(program)
    print("%s: %d tests in %d shards of %s s (costed)" % (
        name, len(tests), shards, " / ".join("%.0f" % x for x in loads)))
    for what, names in (("selected by no shard", missing), ("selected twice", twice),
                        ("selected but not listed", extra),
                        ("has no cost in %s: measure the table anew (scripts/test-shard.py costs)"
                         % os.path.basename(costs_path), unmeasured)):
        for t in names:
            print("%s: %s %s" % (name, t, what))
    heavy = [k for k, x in enumerate(loads) if x > limit / 2]
    for k in heavy:
        print("%s: shard %d costs %.0f s, more than half its %.0f s limit: give the program more"
              " shards (ZK_TEST_SHARDS_%s)" % (name, k, loads[k], limit, name))
    return 1 if missing or twice or extra or unmeasured or heavy else 0


def costs(paths):
    times = collections.defaultdict(dict)
    for path in paths:
        program = os.path.basename(path).rsplit("_shard", 1)[0]
        with open(path, encoding="utf-8") as f:
            for s in json.load(f)["testsuites"]:
                for t in s["testsuite"]:
                    times[program][s["name"] + "." + t["name"]] = float(t["time"].rstrip("s"))
    print("# What each test costs in the AddressSanitizer build, in seconds, every test")
    print("# by name (a program's check fails on a test not named here).")
    print("# Made by: scripts/test-shard.py costs build-asan/test-artifacts/times/*.json")
    for program in sorted(times):
        for test, x in sorted(times[program].items(), key=lambda i: (-i[1], i[0])):
            print("%s %s %.2f" % (program, test, x))


def main(argv):
    if len(argv) in (6, 7) and argv[1] == "run":
        run(argv[2], int(argv[3]), int(argv[4]), argv[5], argv[6] if len(argv) == 7 else None)
        return 0
    if len(argv) == 6 and argv[1] == "check":
        return check(argv[2], int(argv[3]), argv[4], float(argv[5]))
    if len(argv) >= 3 and argv[1] == "costs":
        costs(argv[2:])
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
