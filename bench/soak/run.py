"""Runs the long, seeded trials and prints one "name value" line for each figure.

Faults are described on standard error, with the command that shows them again. Any figure ending
in _bad must be 0.
"""

import argparse
import json
import math
import os
import random
import select
import signal
import subprocess
import sys
import tempfile
import time
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from drawing import Drawing
from hostile import Hostile

KILLS, KILLS_IN_A_FOLDER = 200, 25
SAVES, SAVES_IN_A_PROCESS = 10_000, 250
FRAMES, FRAMES_IN_A_PROCESS = 500_000, 12_500
LEVEL_CHANGES = 100
LEVEL_PLAYS, LEVEL_PLAYS_IN_A_PROCESS = 400, 10
DISK_VARIANTS = 4

# Memory that is used again soon, and never handed back, halves the time spent on page faults.
SANITIZER_OPTIONS = "quarantine_size_mb=64:allocator_release_to_os_interval_ms=-1"
SECONDS_TO_A_HANG = 900
MOST_SECONDS_TO_A_KILL = 3
# Random play that misses one of these has proved little.
PLACES = ("battle", "fail", "result", "shop", "upgrade", "roulette", "ad")
# What traffic and the containers' spare room may add without anything leaking.
SLACK = {"nodes": 0, "subscriptions": 0, "heap_kb": 16}


class Soak:
    """Each trial gives a list of jobs, and each job its share of the figures."""

    def __init__(self, options, scratch):
        self.options = options
        self.scratch = scratch
        self.launch = dict(cwd=options.build, stdout=subprocess.PIPE, text=True, env=dict(
            os.environ, TMPDIR=scratch, LIBGL_ALWAYS_SOFTWARE="1", LC_ALL="C",
            ASAN_OPTIONS=SANITIZER_OPTIONS))

    def command(self, *arguments):
        return [str(self.options.build.resolve() / "soak"), *map(str, arguments)]

    def scaled(self, count):
        return math.ceil(count * self.options.scale)

    def shares(self, total, most):
        """Splits a count into (seed, count) pairs."""
        total = self.scaled(total)
        return [(self.options.seed + index, min(most, total - done))
                for index, done in enumerate(range(0, total, most))]

    def lines(self, *arguments):
        """The figures that the program prints, or None if it crashes or hangs."""
        command = self.command(*arguments)
        try:
            output = subprocess.run(command, timeout=SECONDS_TO_A_HANG, check=True, **self.launch)
        except subprocess.SubprocessError as error:
            return complain(error)
        return [(name, float(value)) for name, value in map(str.split, output.stdout.splitlines())]

    def figures(self, trial, *arguments):
        figures = dict(self.lines(trial, *arguments) or {f"{trial}_bad": 1})
        if any(value for name, value in figures.items() if name.endswith("_bad")):
            complain("Again with:", *self.command(trial, *arguments))
        return figures

    def frames(self):
        return [(self.figures, "frames", *share)
                for share in self.shares(FRAMES, FRAMES_IN_A_PROCESS)]

    def saves(self):
        return [(self.figures, "saves", *share) for share in self.shares(SAVES, SAVES_IN_A_PROCESS)]

    def disks(self):
        return [(self.figures, "disks", self.options.seed + index) for index in range(DISK_VARIANTS)]

    def kills(self):
        return [(self.kill_in_one_folder, *share) for share in self.shares(KILLS, KILLS_IN_A_FOLDER)]

    def levels(self):
        return [(self.measure_growth, max(self.scaled(LEVEL_CHANGES), 30))]

    def hostile(self):
        program = str(self.options.build.resolve() / "vantor")
        return Hostile(program, self.launch["env"], self.scratch, complain).jobs()

    def drawing(self):
        program = str(self.options.release.resolve() / "vantor")
        drawing = Drawing(program, self.launch["env"], self.scratch, complain)
        return drawing.jobs(self.shares(LEVEL_PLAYS, LEVEL_PLAYS_IN_A_PROCESS))

    def kill_in_one_folder(self, seed, count):
        chance = random.Random(seed)
        folder = Path(tempfile.mkdtemp(dir=self.scratch))
        # Each launch judges the kill before it, so one more follows the last.
        good = [self.launch_and_kill(chance.randrange(10**6), folder,
                                     chance.uniform(0, MOST_SECONDS_TO_A_KILL))
                for _ in range(count + 1)]
        return {"kills": count, "kills_bad": good.count(False)}

    def launch_and_kill(self, seed, folder, seconds):
        command = self.command("play", seed, folder)
        with subprocess.Popen(command, **self.launch) as process:
            answers = select.select([process.stdout], [], [], SECONDS_TO_A_HANG)[0]
            reached_menu = bool(answers) and process.stdout.readline() == "faults 0\n"
            time.sleep(seconds)
            process.kill()
        good = reached_menu and process.returncode == -signal.SIGKILL and saves_parse(folder)
        if not good:
            complain("Failed:", *command)
        return good

    def measure_growth(self, changes):
        lines = self.lines("levels", self.options.seed, changes)
        if not lines:
            return {"levels_bad": 1}

        figures = {"level_changes": changes, "levels_bad": dict(lines)["faults"]}
        for name, slack in SLACK.items():
            values = [value for line, value in lines if line == name]
            third = len(values) // 3
            early, middle, late = values[:third], values[third:-third], values[-third:]
            figures[f"{name}_growth"] = min(late) - min(early)
            if min(early) < min(middle) < min(late) and min(late) > max(early) + slack:
                complain("Steady growth in", name, values)
                figures["levels_bad"] += 1
        return figures


def complain(*words):
    print(*words, file=sys.stderr)


def saves_parse(folder):
    try:
        for file in folder.glob("*.json"):
            json.loads(file.read_text())
    except ValueError as error:
        complain(file, error)
        return False
    return not any(folder.glob("*.bad*"))


def main():
    trials = ("hostile", "levels", "disks", "kills", "saves", "frames", "drawing")
    parser = argparse.ArgumentParser(prog="scripts/soak", description=__doc__)
    parser.add_argument("build", type=Path, help=argparse.SUPPRESS)
    parser.add_argument("release", type=Path, help=argparse.SUPPRESS)
    parser.add_argument("--only", nargs="+", choices=trials, default=trials)
    parser.add_argument("--scale", type=float, default=1, help="multiplies every count")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="processes at a time")
    parser.add_argument("--minutes", type=float, default=math.inf,
                        help="start nothing new after this long; the figures say how much was run")
    options = parser.parse_args()
    deadline = time.monotonic() + options.minutes * 60

    def run_in_time(job, *arguments):
        return job(*arguments) if time.monotonic() < deadline else {}

    totals = Counter()
    with tempfile.TemporaryDirectory() as scratch, ThreadPoolExecutor(options.jobs) as pool:
        soak = Soak(options, scratch)
        started = [[pool.submit(run_in_time, *job) for job in getattr(soak, trial)()]
                   for trial in options.only]
        for jobs in started:
            figures = Counter()
            for job in jobs:
                figures.update(job.result())
            for name, value in sorted(figures.items()):
                print(name, f"{value:g}", flush=True)
            totals.update(figures)

    missed = [place for place in PLACES if not totals[f"visits_{place}"]]
    if missed and totals["frames"] >= FRAMES / 10:
        sys.exit(f"Random play never reached: {', '.join(missed)}")
    sys.exit(any(value for name, value in totals.items() if name.endswith("_bad")))


main()
