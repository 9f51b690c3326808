"""Measures a release build against its floors and prints one "name value" line for each figure."""

import json
import os
import statistics
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

BUILD = Path(sys.argv[1]).resolve()
ENVIRONMENT = dict(os.environ, SDL_VIDEODRIVER="offscreen", LIBGL_ALWAYS_SOFTWARE="1",
                   ALSOFT_DRIVERS="null", LC_ALL="C")
ROUNDS = 3
# The traffic counts run in more rounds, since their runs are short and the machine's speed can
# change between two of them.
TRAFFIC_ROUNDS = 7
# Far beyond what a healthy build takes, so that a hang fails the run instead of stalling it.
FIGURES_DEADLINE_S = 1200
START_DEADLINE_S = 30
TERMS_ACCEPTED = {"cons": 1, "constpver": "1.0"}
# The analytics milestone that the menu sends.
MENU_SHOWN = "03_gameplay_started"
# The sets of seeds that the fair driver meets every level on; the tests drive set 0, so none of
# these. They draw only the interface, which one thread of the renderer does as fast as many.
FAIR_SEEDS = range(1, 6)
FAIR_ENVIRONMENT = dict(ENVIRONMENT, LP_NUM_THREADS="0")
FAIR_ATTEMPTS = 3


def figures(program, *arguments, environment=ENVIRONMENT, deadline=FIGURES_DEADLINE_S):
    try:
        output = subprocess.run([BUILD / program, *map(str, arguments)], env=environment,
                                capture_output=True, text=True, timeout=deadline)
    except subprocess.TimeoutExpired:
        sys.exit(f"{program} {arguments} took over {deadline} s")
    if output.returncode:
        sys.exit(f"{program} {arguments} failed:\n{output.stdout}{output.stderr}")
    return {name: float(value) for name, value in map(str.split, output.stdout.splitlines())}


def side_by_side(*commands, rounds=ROUNDS):
    """Runs the commands in turns, so that all meet the same machine, and gives each round."""
    return [[figures(*command) for command in commands] for _ in range(rounds)]


def medians(rounds):
    return [{name: statistics.median(run[name] for run in runs) for name in runs[0]}
            for runs in zip(*rounds)]


def milliseconds_until(marker, record, command, home):
    """From starting a program until the file `record`, which also takes its log, holds the marker."""
    environment = dict(ENVIRONMENT, XDG_DATA_HOME=home, XDG_CONFIG_HOME=home)
    record.write_text("")
    with open(Path(home, "log"), "w") as log:
        start = time.perf_counter()
        with subprocess.Popen(command, env=environment, stderr=log) as process:
            while (process.poll() is None and marker not in record.read_text()
                   and time.perf_counter() - start < START_DEADLINE_S):
                time.sleep(0.002)
            taken = time.perf_counter() - start
            process.terminate()
    if marker not in record.read_text():
        sys.exit(f"{command} showed no {marker!r} within {round(taken, 1)} s")
    return taken * 1000


def start_times():
    with tempfile.TemporaryDirectory() as home:
        data = Path(home, "vantor")
        data.mkdir()
        (data / "preferences.json").write_text(json.dumps(TERMS_ACCEPTED))
        floor = ("The window is open", Path(home, "log"), [BUILD / "bench_floors", "start"], home)
        game = (MENU_SHOWN, data / "sdk-calls.jsonl", [BUILD / "vantor"], home)
        rounds = [(milliseconds_until(*floor), milliseconds_until(*game))
                  for _ in range(2 * ROUNDS + 1)]
    return [statistics.median(times) for times in zip(*rounds)]


def main():
    survey = figures("bench_game", "survey")
    car = figures("bench_game", "car")
    level = int(survey["busiest"])
    floor_frame, frame = medians(side_by_side(("bench_floors", "frame"),
                                              ("bench_game", "frames", level)))
    floor_step, step = medians(side_by_side(("bench_floors", "step"),
                                            ("bench_game", "steps", level)))
    traffic = side_by_side(("bench_game", "traffic", 40), ("bench_game", "traffic", 400),
                           rounds=TRAFFIC_ROUNDS)
    few, many = medians(traffic)
    # The median of each round's own ratio, whose two runs lie a second apart.
    scale = statistics.median(more["median_ms"] / fewer["median_ms"] for fewer, more in traffic)
    floor_start, start = start_times()
    parsing = figures("bench_json")

    for name, value in {
        "frame_median_ratio": frame["median_ms"] / floor_frame["median_ms"],
        "frame_p99_ratio": frame["p99_ms"] / floor_frame["median_ms"],
        "step_ratio": step["median_ms"] / floor_step["median_ms"],
        "scale_ratio": scale,
        "start_ratio": start / floor_start,
        "memory_mb": survey["peak_mb"] - floor_frame["peak_mb"],
        "draw_calls": survey["draw_calls"],
        "triangles": survey["triangles"],
        "car_width_px": car["car_width_px"],
        "busiest_level": level + 1,
        "frame_floor_ms": floor_frame["median_ms"],
        "frame_median_ms": frame["median_ms"],
        "frame_cpu_ms": frame["cpu_ms"],
        "frame_p99_ms": frame["p99_ms"],
        "step_floor_ms": floor_step["median_ms"],
        "step_ms": step["median_ms"],
        "step_40_cars_ms": few["median_ms"],
        "step_400_cars_ms": many["median_ms"],
        "start_floor_ms": floor_start,
        "start_ms": start,
        "json_million_keys_ms": parsing["million_keys_ms"],
        "cores": len(os.sched_getaffinity(0)),
    }.items():
        print(name, f"{round(value, 3):g}")

    # How long the danger ahead is in view, past the interface, before the car must brake: the
    # least over every level, at which level and metre, and whether it was crossing traffic.
    for name, value in figures("bench_sight").items():
        print(name, f"{round(value, 3):g}")

    for name, value in fair_figures().items():
        print(name, f"{round(value, 3):g}")


def fair_figures():
    """Of a driver who sees only the screen, over every set of seeds: the levels won from the start
    within three attempts in each set, the most attempts that a level took in any, the worst
    level's share of attempts won, and the trains that passed a barrier that was not down. Each
    level's share goes to the error stream."""
    levels = range(1, len(json.loads((BUILD / "content/Tables/Levels.json").read_text())["items"]) + 1)
    # Each level is driven in a game of its own whether alone or in a whole set, so every level of
    # every set can run as a program of its own, as many at once as there are cores.
    drives = [(seeds, level) for seeds in FAIR_SEEDS for level in levels]
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        driven = pool.map(lambda drive: figures("bench_fair", *drive, environment=FAIR_ENVIRONMENT),
                          drives)
        runs = dict(zip(drives, driven))
    shares = {level: sum(runs[seeds, level][f"level_{level}_won"] for seeds in FAIR_SEEDS)
              / (FAIR_ATTEMPTS * len(FAIR_SEEDS)) for level in levels}
    for level, share in sorted(shares.items(), key=lambda item: item[1]):
        print(f"fair level {level}: won {share:.2f} of attempts", file=sys.stderr)
    return {
        "fair_levels": sum(all(runs[seeds, level][f"level_{level}_first"] <= FAIR_ATTEMPTS
                               for seeds in FAIR_SEEDS) for level in levels),
        "fair_attempts_most": max(run["fair_attempts_most"] for run in runs.values()),
        "fair_win_share_worst": min(shares.values()),
        "fair_seed_sets": len(FAIR_SEEDS),
        # Trains that came over a road, and of those the ones that found its barrier's arm not down.
        "barrier_trains": sum(run["barrier_trains"] for run in runs.values()),
        "open_barrier_trains": sum(run["open_barrier_trains"] for run in runs.values()),
    }

main()
