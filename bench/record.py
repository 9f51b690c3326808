"""Adds the "name value" lines of a bench run, read from standard input, to the results file of the
machine it ran on, one JSON line a run, so that a later change can be set beside them."""

import json
import os
import re
import subprocess
import sys
from datetime import datetime, timezone
from pathlib import Path

RESULTS = Path(__file__).resolve().parent / "results"


def processor():
    for line in Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            return line.split(":", 1)[1].strip()
    return os.uname().machine


def machine():
    """The processor, the cores this process may use and the memory, which set the figures."""
    memory_kb = next(int(line.split()[1]) for line in Path("/proc/meminfo").read_text().splitlines()
                     if line.startswith("MemTotal:"))
    name = f"{processor()} {len(os.sched_getaffinity(0))} cores {round(memory_kb / 2**20)} gib"
    return re.sub(r"[^a-z0-9]+", "-", name.lower()).strip("-")


def commit():
    def git(*arguments):
        return subprocess.run(["git", *arguments], capture_output=True, text=True,
                              cwd=RESULTS.parent).stdout.strip()
    # The results of an earlier run, not yet committed, leave the code as it was.
    changed = git("status", "--porcelain", "--", ":/", ":(top,exclude)bench/results")
    return git("rev-parse", "--short", "HEAD") + ("-dirty" if changed else "")


def main():
    figures = {name: float(value) for name, value in map(str.split, sys.stdin.read().splitlines())}
    run = {"when": datetime.now(timezone.utc).strftime("%Y-%m-%dT%H:%MZ"), "commit": commit(),
           "figures": figures}
    RESULTS.mkdir(exist_ok=True)
    with open(RESULTS / f"{machine()}.jsonl", "a") as results:
        results.write(json.dumps(run) + "\n")


main()
