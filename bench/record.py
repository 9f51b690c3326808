"""Adds the "name value" lines of a bench run, read from standard input, to the results file of the
machine it ran on, one JSON line a run, so that a later change can be set beside them. Then prints
the figures that got worse than the last run on this machine by more than their noise."""

import json
import math
import os
import re
import subprocess
import sys
from datetime import datetime, timezone
from pathlib import Path

RESULTS = Path(__file__).resolve().parent / "results"

# Figures that a change of the code alone moves: the drives are deterministic and the picture is
# drawn the same each time, so any move beyond rounding counts.
EXACT_NOISE = 0.001
# Timings move with what else the machine does: two idle runs of one tree gave frame_median_ratio
# 2.38 and 2.58 (8 %), and the shorter timings move more. Under load they move far more, so they
# are set beside a run of like load only.
TIMING_NOISE = 0.25
MEMORY_NOISE = 0.05
# Load averages per core this far apart make two runs' timings incomparable: frame_median_ratio
# was 0.90-1.12 at a load of 3-10 per core and 2.38-2.58 on an idle machine.
LIKE_LOAD_PER_CORE = 0.5


def worse_when_higher(name):
    return (name.endswith(("_ms", "_mb", "_ratio")) or name in (
        "draw_calls", "triangles", "fair_attempts_most", "open_barrier_trains"))


def worse_when_lower(name):
    return (name in ("fair_levels", "fair_win_share_worst", "car_width_px")
            or (name.startswith(("threat_view", "clear_view")) and name.endswith("_s")))


def is_timing(name):
    return name.endswith(("_ms", "_ratio"))


def noise(name):
    if is_timing(name):
        return TIMING_NOISE
    return MEMORY_NOISE if name.endswith("_mb") else EXACT_NOISE


def got_worse(name, before, after):
    if not math.isfinite(after):
        return math.isfinite(before)
    if not math.isfinite(before):
        return False
    allowed = EXACT_NOISE if noise(name) == EXACT_NOISE else noise(name) * abs(before)
    if worse_when_higher(name):
        return after - before > allowed
    if worse_when_lower(name):
        return before - after > allowed
    return False


def like_load(before, after):
    """Whether two runs met the machine equally busy, judged by the load before each began."""
    try:
        return abs(before["load"]["before"] - after["load"]["before"]) / before["cores"] <= (
            LIKE_LOAD_PER_CORE)
    except (KeyError, TypeError, ZeroDivisionError):
        return False


def worse(last, run):
    """The figures of `run` that got worse than in `last`, as "name old -> new"; timings only where
    the two runs met a like load."""
    compare_timings = like_load(last, run)
    found = []
    for name, value in run["figures"].items():
        old = last.get("figures", {}).get(name)
        if old is None or (is_timing(name) and not compare_timings):
            continue
        if got_worse(name, old, value):
            found.append(f"{name} {old:g} -> {value:g}")
    return found


def read_figures(lines):
    """The "name value" lines; any other line is told of and left out."""
    figures = {}
    for line in lines:
        words = line.split()
        try:
            name, value = words
            figures[name] = float(value)
        except ValueError:
            if words:
                print(f"record: left out a line that is not 'name value': {line!r}",
                      file=sys.stderr)
    return figures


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


def last_run(path):
    try:
        lines = path.read_text().splitlines()
    except FileNotFoundError:
        return None
    for line in reversed(lines):
        try:
            return json.loads(line)
        except ValueError:
            continue
    return None


def main():
    # The load average over the minute before the bench began, given by the script that ran it,
    # and over the last 1, 5 and 15 minutes now.
    load_before = float(sys.argv[1]) if len(sys.argv) > 1 else os.getloadavg()[0]
    run = {"when": datetime.now(timezone.utc).strftime("%Y-%m-%dT%H:%MZ"), "commit": commit(),
           "cores": len(os.sched_getaffinity(0)),
           "load": {"before": load_before, "after": [round(load, 2) for load in os.getloadavg()]},
           "figures": read_figures(sys.stdin.read().splitlines())}
    RESULTS.mkdir(exist_ok=True)
    path = RESULTS / f"{machine()}.jsonl"
    last = last_run(path)
    with open(path, "a") as results:
        results.write(json.dumps(run) + "\n")
    if not last:
        return
    timings = "" if like_load(last, run) else ", timings left out: the load was unlike or unknown"
    print(f"compared with {last['commit']} of {last['when']}{timings}")
    print("worse: " + (", ".join(worse(last, run)) or "none"))


if __name__ == "__main__":
    main()
