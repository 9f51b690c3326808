"""The drawing trial: the release program plays whole levels as a player's game does.

Each process gets a virtual display of its own and the renderer's default threads, and a player
holds the pointer down to drive, lets go now and then to brake, drives on after a crash where the
game offers it and tries again where it does not, and collects each win. The trial counts the level
plays, and the processes that die, hang or report damage to their heap.
"""

import json
import os
import random
import re
import signal
import subprocess
import time
from pathlib import Path

from hostile import (DEFAULT_SIGNALS, TERMS_ACCEPTED, Display, DisplayError, describe, read,
                     wait_or_kill)

# The window fills the display, so these are the window's pixels from its upper left corner. The
# player holds where "Try again" and "Collect" are, so that letting go and holding again also picks
# them once they show.
HOLD = (270, 800)
DRIVE_ON = (270, 685)
# An ad's button to continue, once it has played for its three seconds. They are counted in frames,
# so on a slow machine an ad plays for longer.
AD_CONTINUE = (270, 690)
SECONDS_OF_AN_AD = 3.5
# How long the player goes on clicking a button that has not answered, as on a slow machine.
SECONDS_TO_ANSWER = 8
# How often the player drives on where the game offers it, rather than trying again.
DRIVES_ON = 0.8
MENU_SHOWN = "03_gameplay_started"
SECONDS_TO_THE_MENU = 60
# Longer than any level takes with its crashes, so that only a stuck game passes it.
SECONDS_WITHOUT_PROGRESS = 120
# How much of a faulty game's log the trial prints.
LOG_LINES_KEPT = 30
# Variables that choose or tune the graphics driver, its threads, or how the window is made:
# LIBGL_ALWAYS_SOFTWARE, LP_NUM_THREADS, GALLIUM_DRIVER, mesa_glthread, SDL_VIDEODRIVER and the
# like, and a library loaded before the others.
TUNING = ("LIBGL_", "LP_", "GALLIUM_", "GALLIVM_", "SOFTPIPE_", "DRAW_", "MESA_", "mesa_", "EGL_",
          "__GLX_", "__EGL_", "SDL_", "LD_PRELOAD", "LD_LIBRARY_PATH")
# What glibc prints before it aborts on a damaged heap: "free(): invalid pointer", "double free or
# corruption (out)", "corrupted size vs. prev_size" and the like.
HEAP_DAMAGE = re.compile(r"^(\w+\(\): |double free|corrupted )")


class Drawing:
    def __init__(self, program, environment, scratch, complain):
        self.program = program
        # The renderer's own choice of driver and threads, in a window, is what a player gets.
        self.environment = dict(
            {name: value for name, value in environment.items() if not name.startswith(TUNING)},
            SDL_VIDEODRIVER="x11")
        self.scratch = Path(scratch)
        self.complain = complain

    def jobs(self, shares):
        return [(self.play, seed, plays) for seed, plays in shares]

    def play(self, seed, plays):
        home = Path(os.path.realpath(self.scratch)) / f"drawing-{seed}"
        data = home / "data" / "vantor"
        data.mkdir(parents=True)
        (data / "preferences.json").write_text(json.dumps(TERMS_ACCEPTED))
        try:
            with Display() as display:
                game = Game(self.program, dict(self.environment, DISPLAY=display.name), home)
                faults, played = game.play(random.Random(seed), plays)
        except DisplayError as error:
            self.complain(f"drawing {seed}: {error}")
            return {"drawing_plays": 0, "drawing_bad": 1}
        for fault in faults:
            self.complain(f"drawing {seed}: {fault} (in {home})")
        # The folder goes with the rest of the scratch space, so the end of the log is kept here.
        if faults:
            self.complain("\n".join(read(game.log).splitlines()[-LOG_LINES_KEPT:]))
        return {"drawing_plays": played, "drawing_bad": int(bool(faults))}


class Game:
    """One launch of the program, and a player's hand on its pointer."""

    def __init__(self, program, environment, home):
        self.environment = dict(environment, XDG_DATA_HOME=str(home / "data"),
                                XDG_CONFIG_HOME=str(home / "config"), ALSOFT_DRIVERS="null")
        self.command = [program]
        self.log = home / "log"
        self.calls = home / "data" / "vantor" / "sdk-calls.jsonl"
        self.read_up_to = 0
        self.backlog = []
        self.pid = None

    def play(self, chance, plays):
        """Faults, and how many levels were played to their end."""
        with open(self.log, "wb") as log:
            self.pid = os.posix_spawnp(self.command[0], self.command, self.environment,
                                       setsid=True, setsigdef=DEFAULT_SIGNALS, file_actions=[
                                           (os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
                                           (os.POSIX_SPAWN_DUP2, log.fileno(), 1),
                                           (os.POSIX_SPAWN_DUP2, log.fileno(), 2)])
        played, fault = 0, None
        try:
            fault = self.reach_menu()
            while not fault and played < plays:
                fault = self.play_a_level(chance)
                played += not fault
        finally:
            faults = ([fault] if fault else []) + self.close()
        return faults + judge_log(read(self.log)), played

    def play_a_level(self, chance):
        """Holds on from the menu, or the page after a crash, until the level ends."""
        self.pointer("mousemove", *HOLD, "mousedown", "1")
        deadline = time.monotonic() + SECONDS_WITHOUT_PROGRESS
        while time.monotonic() < deadline:
            for event in self.events():
                if event.startswith("level_finish"):
                    self.pointer("mouseup", "1")
                    return None
                # Ads come after a win too.
                if event == "video_ads_started":
                    self.pointer("mousemove", *AD_CONTINUE, "mouseup", "1", "sleep",
                                 SECONDS_OF_AN_AD)
                    self.click_until(AD_CONTINUE, "video_ads_watch",
                                     seconds=SECONDS_WITHOUT_PROGRESS)
                    self.pointer("mousemove", *HOLD, "mousedown", "1")
                    deadline = time.monotonic() + SECONDS_WITHOUT_PROGRESS
                if event == "revive open" and chance.random() < DRIVES_ON:
                    # Off "Try again" first, where the finger may have come down.
                    self.pointer("mousemove", *DRIVE_ON, "mouseup", "1")
                    self.click_until(DRIVE_ON, "revive accept", "revive closed")
                    deadline = time.monotonic() + SECONDS_WITHOUT_PROGRESS
            if self.ended():
                return f"ended by itself with status {describe(self.status)}"
            if self.backlog:
                continue
            # Holding, then letting go for a moment: braking, or picking a button that has shown.
            if self.hold(chance.uniform(0.5, 4)):
                self.pointer("mouseup", "1", "sleep", round(chance.uniform(0.1, 0.6), 2),
                             "mousedown", "1")
        return f"no level ended within {SECONDS_WITHOUT_PROGRESS} s"

    def reach_menu(self):
        deadline = time.monotonic() + SECONDS_TO_THE_MENU
        while time.monotonic() < deadline:
            if MENU_SHOWN in self.events():
                return None
            if self.ended():
                return f"ended by itself with status {describe(self.status)}"
            time.sleep(0.1)
        return f"did not reach the menu within {SECONDS_TO_THE_MENU} s"

    def hold(self, seconds):
        """Whether the finger stayed down so long, with nothing sent meanwhile that asks for it."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            time.sleep(0.1)
            self.backlog += self.events()
            if self.backlog:
                return False
        return True

    def click_until(self, place, *answers, seconds=SECONDS_TO_ANSWER):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.pointer("mousemove", *place, "click", "1", "sleep", "0.5")
            events = self.events()
            # The events that answered are seen again by the level's loop.
            self.backlog += events
            if any(answer in events for answer in answers):
                return

    def events(self):
        """The analytics events sent since the last look, as "name" or "pop_up_id result"."""
        backlog, self.backlog = self.backlog, []
        try:
            with open(self.calls, "rb") as calls:
                calls.seek(self.read_up_to)
                lines = calls.read().split(b"\n")
        except OSError:
            return backlog
        # A line still being written is read the next time.
        self.read_up_to += sum(len(line) + 1 for line in lines[:-1])
        return backlog + [event for line in lines[:-1] if (event := event_of(line))]

    def pointer(self, *actions):
        subprocess.run(["xdotool", *map(str, actions)], env=self.environment, check=False,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def ended(self):
        done, self.status = os.waitpid(self.pid, os.WNOHANG)
        if done:
            self.pid = None
        return bool(done)

    def close(self):
        if self.pid is None:
            return []
        os.kill(self.pid, signal.SIGTERM)
        status, _ = wait_or_kill(self.pid)
        if status is None:
            wait_or_kill(self.pid, kill=True)
            return ["did not close when asked"]
        if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
            return [f"closed with status {describe(status)}"]
        return []


def event_of(line):
    try:
        call = json.loads(line)
        arguments = call["arguments"]
        if call["call"] != "ReportEvent":
            return None
        if arguments["name"] == "pop_up":
            return f"{arguments['parameters']['pop_up_id']} {arguments['parameters']['result']}"
        if arguments["name"] == "level_finish":
            return f"level_finish {arguments['parameters']['result']}"
        if arguments["name"] == "technical":
            return arguments["parameters"]["name"]
        return arguments["name"]
    except (ValueError, KeyError, TypeError):
        return None


def judge_log(log):
    damage = [line for line in log.splitlines() if HEAP_DAMAGE.search(line)]
    return [f"reported damage to its heap: {damage[0][:200]!r}"] if damage else []
