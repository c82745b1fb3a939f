#!/usr/bin/env python3
"""Names the tests of a CTest run that took more than half their time limit.

  test-times.py BUILD JUNIT [TIMES]

BUILD is the build folder the tests ran in, JUNIT the file of that run's
--output-junit. A test's limit is its TIMEOUT property. With TIMES, the
folder where the shards of the sanitized build write their tests' times
(test-shard.py), the slowest tests of a shard near its limit are named too.
Each test found is printed on a line of its own, starting with "Near its
time limit:"; nothing is printed when none is found. A test near its limit
still passed: the line says that it, or the machine, has become slow for
the margin its limit was set with (about three times its worst run).
"""
import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

PREFIX = "Near its time limit:"


def limits(build):
    shown = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"],
                           check=True, capture_output=True, text=True).stdout
    result = {}
    for test in json.loads(shown)["tests"]:
        for prop in test.get("properties", []):
            if prop["name"] == "TIMEOUT":
                result[test["name"]] = float(prop["value"])
    return result


def slowest(times, test, count=3):
    path = os.path.join(times, test + ".json")
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        suites = json.load(f)["testsuites"]
    ran = [(float(t["time"].rstrip("s")), s["name"] + "." + t["name"])
           for s in suites for t in s["testsuite"]]
    return sorted(ran, reverse=True)[:count]


def main(argv):
    if len(argv) not in (3, 4):
        sys.stderr.write(__doc__)
        return 2
    build, junit = argv[1], argv[2]
    times = argv[3] if len(argv) == 4 else None
    limit = limits(build)
    for case in ET.parse(junit).getroot().iter("testcase"):
        name = case.get("name")
        took = float(case.get("time", "0"))
        if name not in limit or took <= limit[name] / 2:
            continue
        line = "%s %s took %.0f s of its %.0f s limit" % (PREFIX, name, took, limit[name])
        heavy = slowest(times, name) if times else []
        if heavy:
            line += "; its slowest: " + ", ".join("%s %.0f s" % (t, x) for x, t in heavy)
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
