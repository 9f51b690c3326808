"""The hostile trial: the real program meets damaged disks, odd files and a hostile network.

Each case prepares a data folder and a settings folder, starts the program, waits until it has
reached the menu (or, without accepted terms, the terms), closes it as a window manager would, and
judges what it left behind and what it logged.
"""

import http.server
import json
import os
import pwd
import re
import select
import shutil
import signal
import socket
import socketserver
import subprocess
import threading
import time
from pathlib import Path

SAVES = ("actions", "bools", "levels", "longs", "lootboxes", "resources", "strings", "units")
TERMS_ACCEPTED = {"cons": 1, "constpver": "1.0"}
# What the menu sends to analytics, and what the log says when the terms are put to the player.
MENU_SHOWN = "03_gameplay_started"
TERMS_SHOWN = "GDPR window is shown"
ENTERING_GAME = "Start entering game"
MILLION = 1_000_000
SECONDS_TO_THE_MENU = 60
SECONDS_TO_CLOSE = 30
# Both look-ups may take their whole time-out of 7 s.
SECONDS_OF_NETWORK = 2 * 7
# The sanitizers' own cost included (a first launch takes 450 MB); a file read without a limit
# costs gigabytes, so a launch is stopped when it passes this.
MOST_MEMORY_MB = 1500
LONGEST_LOG_LINE = 1000
# Control characters other than the tab and the line feed; C1 as UTF-8.
RAW_CONTROL = re.compile(r"[\x00-\x08\x0b-\x1f\x7f\x80-\x9f]")
FILE_SIZE_LIMIT = 4096
# What the game writes first: "<name>.<process id>.tmp". Any other ".tmp" is someone else's.
TEMPORARY_NAME = re.compile(r".\.\d+\.tmp$")
# A game starts with every signal as the default has it, as a player's would: Python ignores SIGPIPE
# and SIGXFSZ, a shell's background job SIGINT and SIGQUIT, and nohup SIGHUP, and each of them
# passes the ignoring on to what it starts.
DEFAULT_SIGNALS = tuple(set(signal.Signals) - {signal.SIGKILL, signal.SIGSTOP})
DISPLAY_SIZE = "540x960x24"
SECONDS_TO_A_DISPLAY = 30


class Case:
    """A launch of the real program on prepared folders."""

    def __init__(self, name, prepare, *, waits_for=MENU_SHOWN, terms=True, expect=None,
                 file_size_limit=None, extra_seconds=0, settle_seconds=0, during=None,
                 wrap=None, log_bytes=None, display=False, no_home=False, closed=(),
                 environment=None, keeps_temporaries=False, status=0, ends_with=None):
        self.name = name
        # Standard streams that it starts with closed, and variables added to its environment.
        self.closed = closed
        self.environment = environment or {}
        # Temporary files of the game's form may stay, as where no lock was taken.
        self.keeps_temporaries = keeps_temporaries
        # What the program must end with, once asked to close; None for whatever it ends with.
        self.status = status
        # The status that the program must end with by itself, and soon, where it cannot go on.
        self.ends_with = ends_with
        # Called once the mark is reached, while the program runs: (case, pid, home, data, environment)
        # -> faults.
        self.during = during
        # Turns the command into one that runs it otherwise: (command, home) -> command.
        self.wrap = wrap
        # The log goes to a pipe whose reader stops after this many bytes.
        self.log_bytes = log_bytes
        # A window on a display of its own, rather than off screen.
        self.display = display
        # Neither HOME nor the XDG folders are set.
        self.no_home = no_home
        self.prepare = prepare
        self.waits_for = waits_for
        self.terms = terms
        self.expect = expect
        self.file_size_limit = file_size_limit
        self.extra_seconds = extra_seconds
        # How long it goes on after the mark, for faults that come later.
        self.settle_seconds = settle_seconds


class Hostile:
    def __init__(self, program, environment, scratch, complain):
        self.program = program
        self.environment = environment
        self.scratch = Path(scratch)
        self.complain = complain
        self.sound_saves = None
        self.server = None

    # Jobs

    def jobs(self):
        self.sound_saves = self.make_sound_saves()
        self.server = HostileServer(self.scratch)
        return [(self.run, case) for case in self.cases()]

    def run(self, case):
        home = Path(os.path.realpath(self.scratch)) / f"hostile-{case.name}"
        data, config = home / "data" / "vantor", home / "config" / "vantor"
        if case.no_home:
            data, config = (home / "home" / ".local/share/vantor",
                            home / "home" / ".config/vantor")
        data.mkdir(parents=True)
        config.mkdir(parents=True)
        if case.terms:
            write(data / "preferences.json", json.dumps(TERMS_ACCEPTED))
        case.prepare(data, config)
        faults = self.launch(case, home, data)
        if case.expect:
            faults += case.expect(data)
        for fault in faults:
            self.complain(f"hostile {case.name}: {fault} (in {home})")
        return {"hostile": 1, "hostile_bad": int(bool(faults))}

    def launch(self, case, home, data):
        environment = dict(self.environment, XDG_DATA_HOME=str(home / "data"),
                           XDG_CONFIG_HOME=str(home / "config"), SDL_VIDEODRIVER="offscreen",
                           ALSOFT_DRIVERS="null")
        if case.no_home:
            for name in ("HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"):
                environment.pop(name, None)
        environment.update(case.environment)
        log_path, calls = home / "log", data / "sdk-calls.jsonl"
        command = [self.program]
        if case.file_size_limit:
            command = ["prlimit", f"--fsize={case.file_size_limit}", *command]
        if case.wrap:
            command = case.wrap(command, home)
        display = None
        if case.display:
            try:
                display = Display()
            except DisplayError as error:
                return [str(error)]
            environment.update(DISPLAY=display.name, SDL_VIDEODRIVER="x11")

        with open(log_path, "wb") as log:
            reader = None
            output = log.fileno()
            if case.log_bytes:
                reader, output = os.pipe()
            streams = [(os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
                       (os.POSIX_SPAWN_DUP2, output, 1), (os.POSIX_SPAWN_DUP2, output, 2)]
            streams = [(os.POSIX_SPAWN_CLOSE, stream) if stream in case.closed else action
                       for stream, action in enumerate(streams)]
            pid = os.posix_spawnp(command[0], command, environment, setsid=True,
                                  setsigdef=DEFAULT_SIGNALS, file_actions=streams)
            if reader is not None:
                os.close(output)
                threading.Thread(target=read_then_close,
                                 args=(reader, case.log_bytes, log_path), daemon=True).start()
        try:
            return self.watch(case, pid, home, data, log_path, calls, environment)
        finally:
            if display:
                display.close()

    def watch(self, case, pid, home, data, log_path, calls, environment):
        if case.ends_with is not None:
            return self.watch_it_end(case, pid, data, log_path)
        faults = []
        deadline = time.monotonic() + SECONDS_TO_THE_MENU + case.extra_seconds
        reached = ended = killed = False
        while time.monotonic() < deadline:
            ended, status, usage = os.wait4(pid, os.WNOHANG)
            if ended:
                break
            if not killed and resident_mb(pid) > MOST_MEMORY_MB:
                killed = True
                faults.append(f"grew past {MOST_MEMORY_MB} MB")
                os.kill(pid, signal.SIGKILL)
                continue
            if not reached and (case.waits_for in read(calls) or case.waits_for in read(log_path)):
                reached = True
                if case.during:
                    faults += case.during(case, pid, home, data, environment)
                deadline = time.monotonic() + case.settle_seconds
            time.sleep(0.02)
        if not reached:
            faults.append(f"never reached {case.waits_for!r}")
        elif ended and not getattr(case, "asked_to_close", False):
            faults.append("ended by itself")
        if not ended:
            os.kill(pid, signal.SIGTERM)
            status, usage = wait_or_kill(pid)
            if status is None:
                faults.append("did not close when asked")
                status, usage = wait_or_kill(pid, kill=True)
        if case.status is None:
            pass
        elif not os.WIFEXITED(status) or os.WEXITSTATUS(status) != case.status:
            faults.append(f"ended with status {describe(status)}, not {case.status}")
        leftovers = [] if case.keeps_temporaries else judge_folder(data)
        return faults + judge_log(read(log_path)) + leftovers

    def watch_it_end(self, case, pid, data, log_path):
        status, usage = wait_or_kill(pid, seconds=SECONDS_TO_THE_MENU)
        if status is None:
            status, usage = wait_or_kill(pid, kill=True)
            return [f"went on waiting, where it should have ended with {case.ends_with}"]
        faults = []
        if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != case.ends_with:
            faults.append(f"ended with status {describe(status)}, not {case.ends_with}")
        return faults + judge_log(read(log_path)) + judge_folder(data)

    def make_sound_saves(self):
        """The saves of a first launch that reached the menu."""
        case = Case("first", lambda data, config: None)
        home = Path(os.path.realpath(self.scratch)) / "hostile-first"
        data = home / "data" / "vantor"
        data.mkdir(parents=True)
        write(data / "preferences.json", json.dumps(TERMS_ACCEPTED))
        faults = self.launch(case, home, data)
        saves = {name: read_bytes(data / f"{name}.json") for name in SAVES}
        if faults or not all(saves.values()):
            raise SystemExit(f"The hostile trial has no sound saves to start from: {faults}")
        return saves

    # Cases

    def cases(self):
        cases = [
            Case("million-keys-save", self.save_with_a_million_keys),
            Case("million-keys-preferences", many_keys("preferences"), terms=False,
                 waits_for=TERMS_SHOWN),
            Case("million-keys-settings", many_keys("settings")),
            # The first launch writes every save, some of them longer than the limit, and so
            # none of them; the limit soon cuts the log too.
            Case("file-size-limit", lambda data, config: None, waits_for=PLAYER_TOLD,
                 file_size_limit=FILE_SIZE_LIMIT, settle_seconds=10, status=1,
                 expect=lambda data: self.saves_whole(data) + told_once_that_nothing_saves(data)),
        ]
        for name in (*SAVES, "preferences", "settings"):
            waits_for = TERMS_SHOWN if name == "preferences" else MENU_SHOWN
            for kind, make in (("fifo", os.mkfifo), ("zero", lambda path: path.symlink_to("/dev/zero"))):
                cases.append(Case(f"{kind}-{name}", in_place_of(name, make), waits_for=waits_for,
                                  terms=name != "preferences"))
        for name in SAVES:
            for damage in DAMAGES:
                cases.append(self.damaged_save(name, damage))
        cases += [
            Case("second-copy", self.copy_sound_saves, during=self.second_copy,
                 expect=self.saves_whole),
            Case("killed-copy", self.leftovers_of_a_killed_copy, expect=self.saves_whole),
            Case("unreadable-save", self.unreadable("resources"), wrap=without_the_rights_of_root,
                 expect=self.left_as_it_was("resources")),
            Case("failing-disk-save", self.failing_disk("units"),
                 expect=self.left_as_it_was("units")),
            Case("reformatted-saves", self.reformat_saves, expect=self.every_value_kept),
            Case("closed-log", self.copy_sound_saves, log_bytes=1, settle_seconds=5),
            Case("linked-temporary-names", self.link_temporary_names,
                 wrap=links_at_the_names_of_its_own(self.linked_names),
                 expect=self.nothing_written_through_links),
            Case("no-home", lambda data, config: None, no_home=True, wrap=in_a_home_of_its_own,
                 expect=self.saves_in_the_home),
        ]
        if Display.available():
            for name in ("TERM", "INT", "HUP"):
                cases.append(Case(f"click-flood-{name.lower()}", self.copy_sound_saves,
                                  display=True, during=click_flood_then(f"SIG{name}")))
        cases += self.folder_cases()
        cases += self.unsaved_cases()
        for reply in HostileServer.REPLIES:
            cases.append(Case(f"network-{reply}", self.server.settings_for(reply),
                              extra_seconds=SECONDS_OF_NETWORK,
                              expect=self.server.judge(reply)))
        return cases + self.content_and_key_cases()

    # The lock, the rights of what the game makes, its standard streams and its temporary files

    def folder_cases(self):
        cases = [Case(f"lock-{kind}", self.lock_in_place(make), expect=lock_replaced)
                 for kind, make in LOCK_INTRUDERS.items()]
        cases += [
            Case("lock-deleted", self.copy_sound_saves, during=self.second_copy_once_lock_deleted,
                 expect=self.saves_whole),
            # Nothing can be saved there either, so the player is told and the game ends with 1.
            Case("no-free-inodes", self.copy_sound_saves, waits_for=ENTERING_GAME, status=1,
                 settle_seconds=5, wrap=on_a_disk_without_free_inodes,
                 expect=lambda data: lock_failure_named(data) + told_once_that_nothing_saves(data)),
            Case("no-locks", self.leftovers_without_a_lock, environment=self.without_locks(),
                 keeps_temporaries=True, expect=played_without_a_lock),
            Case("umask-0", made_afresh, terms=False, waits_for=TERMS_SHOWN,
                 wrap=with_umask("0"), expect=only_the_users),
            Case("umask-022", self.damaged_resources, wrap=with_umask("022"),
                 expect=lambda data: only_the_users(data, MADE_FROM_SAVES)),
            Case("temporary-names", self.temporaries_of_others, expect=self.others_kept),
        ]
        for closed in ((2,), (1, 2), (0, 1, 2)):
            name = "closed-" + "-".join(map(str, closed))
            cases.append(Case(name, self.copy_sound_saves, closed=closed,
                              during=streams_on_null(closed), expect=lock_file_empty))
        return cases

    def lock_in_place(self, make):
        def prepare(data, config):
            self.copy_sound_saves(data, config)
            make(data / ".lock", data.parent.parent / "outside")
        return prepare

    def second_copy_once_lock_deleted(self, case, pid, home, data, environment):
        (data / ".lock").unlink()
        return self.second_copy(case, pid, home, data, environment)

    def without_locks(self):
        shim = Path(self.program).parent / "libno_locks.so"
        sanitizers = self.environment.get("ASAN_OPTIONS", "")
        # The shim comes before the sanitizers' own library.
        return {"LD_PRELOAD": str(shim),
                "ASAN_OPTIONS": f"{sanitizers}:verify_asan_link_order=0".lstrip(":")}

    def leftovers_without_a_lock(self, data, config):
        self.copy_sound_saves(data, config)
        write(data / OTHERS_TEMPORARY, "another copy is writing this")

    def damaged_resources(self, data, config):
        self.copy_sound_saves(data, config)
        write(data / "resources.json", json.dumps(wrong_kind(json.loads(
            self.sound_saves["resources"])), indent=2))

    def temporaries_of_others(self, data, config):
        self.copy_sound_saves(data, config)
        for name in OTHERS_FILES:
            write(data / name, "someone else's")
        write(data / OTHERS_TEMPORARY, "half a save")

    def others_kept(self, data):
        faults = [f"{name} was taken away" for name in OTHERS_FILES
                  if read(data / name) != "someone else's"]
        if (data / OTHERS_TEMPORARY).exists():
            faults.append(f"{OTHERS_TEMPORARY}, left by a copy that ended, is still there")
        return faults + self.saves_whole(data)

    # Content that the game cannot go on with, content that lacks what the saves hold, and saves
    # that give a key twice.

    def content_and_key_cases(self):
        cases = [
            Case("content-without-a-model", lambda data, config: None, ends_with=1,
                 wrap=with_content(leave_out=["Vehicles/Models/hatchback.json"]),
                 expect=said("Vehicles/Models/hatchback")),
            Case("content-without-levels", self.copy_sound_saves, ends_with=1,
                 wrap=with_content(edits={"Tables/Levels.json": every_level_broken}),
                 expect=said("no level can be loaded")),
            Case("content-without-a-car", self.owned_pickup,
                 wrap=with_content(edits={"Tables/Cars.json": without_the_pickup}),
                 expect=self.pickup_kept),
            Case("content-without-the-first-level", self.copy_sound_saves,
                 wrap=with_content(leave_out=["Prefabs/Stages/stages.0.json"]),
                 expect=still_on_the_first_level),
            Case("key-twice-preferences", preferences_with_a_key_twice, terms=False,
                 waits_for=TERMS_SHOWN, expect=kept_as_bad("preferences")),
        ]
        for name, damage in (("items", items_twice), ("value", money_twice)):
            cases.append(Case(f"{name}-twice-resources", self.resources_with(damage),
                              expect=kept_as_bad("resources")))
        if Display.available():
            cases.append(Case("screenshot-into-a-file", screenshots_blocked, display=True,
                              during=press_then_wait("F3"), expect=no_screenshot_claimed))
            # So heavy that the physics of a run comes out as NaN.
            cases.append(Case("heavy-car", lambda data, config: None, display=True,
                              wrap=with_content(edits={"Vehicles/Vehicle.json": heavier}),
                              during=hold_for(6), expect=no_number_lost))
        return cases

    # Progress that cannot be saved: the player is told once, and the game ends with status 1.

    def unsaved_cases(self):
        cases = []
        if Display.available() and self.shim.exists():
            cases += [
                Case("purchase-killed-between-renames", self.sound_saves_with_money,
                     display=True, status=None, during=self.buy_paint_then_judge,
                     wrap=self.preloaded(RENAME_SHIM_KILL_AT="units.json",
                                         RENAME_SHIM_KILL_AFTER="resources.json")),
                Case("slow-renames", self.copy_sound_saves, display=True,
                     during=self.drive_slowly_and_at_speed,
                     wrap=self.preloaded(RENAME_SHIM_DELAY_MS=str(SLOW_RENAME_MS))),
            ]
        return cases + [
            # Neither can the calls be recorded there, so the log marks the start.
            Case("unsaved-full-disk", self.copy_sound_saves, wrap=on_a_full_disk, status=1,
                 waits_for=ENTERING_GAME, settle_seconds=5, expect=told_once_that_nothing_saves),
            Case("unsaved-read-only-folder", self.read_only_folder, wrap=without_the_rights_of_root,
                 status=1, waits_for=ENTERING_GAME, settle_seconds=5,
                 expect=self.told_and_left_as_they_were),
            Case("unsaved-dangling-folder", dangling_folder, waits_for=TERMS_SHOWN, terms=False,
                 status=1, settle_seconds=3, expect=told_once_that_nothing_saves),
        ]

    @property
    def shim(self):
        return Path(self.program).resolve().parent / "librename_shim.so"

    def preloaded(self, **settings):
        def wrap(command, home):
            pairs = [f"{name}={value}" for name, value in settings.items()]
            return ["env", f"LD_PRELOAD={self.shim}", *pairs, *command]
        return wrap

    def sound_saves_with_money(self, data, config):
        self.copy_sound_saves(data, config)
        save = json.loads(self.sound_saves["resources"])
        for record in save["items"]:
            if record["refId"] == "resources.money":
                record["value"] = float(PURSE)
        write(data / "resources.json", json.dumps(save, indent=2))

    def buy_paint_then_judge(self, case, pid, home, data, environment):
        """Buys the 200-coin paint in the garage; the game is killed as it replaces units.json
        after resources.json. The next start must have both or neither."""
        case.asked_to_close = True
        click(environment, *GARAGE_BUTTON)
        time.sleep(2)
        click(environment, *PAINT_FOR_200)
        if not has_ended(pid):
            return ["the shim did not end the game at the purchase"]
        # So that the mark waited for is the second start's own.
        (data / "sdk-calls.jsonl").unlink(missing_ok=True)
        second = subprocess.Popen([self.program], env=environment, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + SECONDS_TO_THE_MENU
        while time.monotonic() < deadline and MENU_SHOWN not in read(data / "sdk-calls.jsonl"):
            time.sleep(0.1)
        second.send_signal(signal.SIGTERM)
        second.wait(SECONDS_TO_CLOSE)
        money = next(record["value"] for record in json.loads(read(data / "resources.json"))["items"]
                     if record["refId"] == "resources.money")
        bought = read(data / "units.json").count('"bought": true')
        was_bought = self.sound_saves["units"].decode().count('"bought": true')
        if money == PURSE - 200 and bought == was_bought:
            return ["the coins of the paint were taken, and the paint is not bought"]
        if money == PURSE and bought != was_bought:
            return ["the paint is bought, and its coins were not taken"]
        if money not in (PURSE, PURSE - 200):
            return [f"the purse holds {money}"]
        return []

    def drive_slowly_and_at_speed(self, case, pid, home, data, environment):
        """With every rename slowed as on a network home, the car covers what it covers with
        renames at full speed: the score after holding the finger, against a copy without the
        slow renames, driven after it in the same way."""
        slow = hold_to_drive(environment, data)
        os.kill(pid, signal.SIGTERM)
        case.asked_to_close = True
        has_ended(pid)
        reference_home = home / "reference"
        reference_data = reference_home / "data" / "vantor"
        reference_data.mkdir(parents=True)
        (reference_home / "config").mkdir()
        write(reference_data / "preferences.json", json.dumps(TERMS_ACCEPTED))
        self.copy_sound_saves(reference_data, None)
        reference_environment = dict(environment, XDG_DATA_HOME=str(reference_home / "data"),
                                     XDG_CONFIG_HOME=str(reference_home / "config"))
        reference = subprocess.Popen([self.program], env=reference_environment,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + SECONDS_TO_THE_MENU
        while (time.monotonic() < deadline and
               MENU_SHOWN not in read(reference_data / "sdk-calls.jsonl")):
            time.sleep(0.1)
        normal = hold_to_drive(reference_environment, reference_data)
        reference.send_signal(signal.SIGTERM)
        reference.wait(SECONDS_TO_CLOSE)
        if not normal or slow < normal * (1 - SLOWEST_SHARE):
            return [f"with slow renames it drove {slow:.1f} against {normal:.1f}"]
        return []

    def read_only_folder(self, data, config):
        self.copy_sound_saves(data, config)
        data.chmod(0o555)

    def told_and_left_as_they_were(self, data):
        data.chmod(0o755)
        faults = told_once_that_nothing_saves(data)
        for name, text in self.sound_saves.items():
            if read_bytes(data / f"{name}.json") != text:
                faults.append(f"{name}.json was changed")
        return faults

    def owned_pickup(self, data, config):
        """Saves in which the pickup is owned at grade 3 with 7 cards."""
        self.copy_sound_saves(data, config)
        units = json.loads(self.sound_saves["units"])
        for record in units["items"]:
            if record["refId"] == "vehicles.pickup":
                record.update(bought=True, level=3, cards=7)
        write(data / "units.json", json.dumps(units, indent=2))
        write(data.parent.parent / "prepared-units.json", json.dumps(units, indent=2))

    def pickup_kept(self, data):
        def pickup(text):
            records = json.loads(text or "{}").get("items", [])
            return [record for record in records if record.get("refId") == "vehicles.pickup"]
        before = pickup(read(data.parent.parent / "prepared-units.json"))
        faults = [] if pickup(read(data / "units.json")) == before and before else [
            "the pickup, whose definition the content lacks, was dropped from units.json"]
        if any(data.glob("units*.bad*")):
            faults.append("units.json was set aside as damaged")
        return faults

    def resources_with(self, damage):
        def prepare(data, config):
            self.copy_sound_saves(data, config)
            damaged = damage(self.sound_saves["resources"].decode())
            write(data / "resources.json", damaged)
            write(data.parent.parent / "prepared-resources.json", damaged)
        return prepare

    def copy_sound_saves(self, data, config):
        for name, text in self.sound_saves.items():
            write_bytes(data / f"{name}.json", text)

    def saves_whole(self, data):
        faults = []
        for path in data.glob("*.json"):
            try:
                json.loads(path.read_bytes())
            except ValueError:
                faults.append(f"{path.name} is not whole")
        return faults

    def second_copy(self, case, pid, home, data, environment):
        """A second start on the same folders says so and ends at once, touching no file."""
        before = snapshot(data)
        try:
            second = subprocess.run([self.program], env=environment, stdin=subprocess.DEVNULL,
                                    capture_output=True, timeout=SECONDS_TO_CLOSE)
        except subprocess.TimeoutExpired:
            return ["a second copy went on running"]
        faults = []
        if second.returncode == 0:
            faults.append("a second copy ended with status 0")
        if b"already running" not in second.stderr:
            faults.append(f"a second copy did not say why it ended: {second.stderr[-200:]!r}")
        if snapshot(data) != before:
            faults.append("a second copy touched the saves")
        return faults

    def leftovers_of_a_killed_copy(self, data, config):
        """What a copy killed in mid-write leaves behind: its lock, which nobody holds any more,
        and half-written temporary files."""
        self.copy_sound_saves(data, config)
        write(data / ".lock", "")
        for name, text in self.sound_saves.items():
            write_bytes(data / f"{name}.json.{os.getpid()}.tmp", text[:len(text) // 2])

    def unreadable(self, name):
        def prepare(data, config):
            self.copy_sound_saves(data, config)
            (data / f"{name}.json").chmod(0)
        return prepare

    def failing_disk(self, name):
        """Reading the first page of a process's memory fails as a failing disk does."""
        def prepare(data, config):
            self.copy_sound_saves(data, config)
            path = data / f"{name}.json"
            path.unlink()
            path.symlink_to("/proc/self/mem")
        return prepare

    def left_as_it_was(self, name):
        def expect(data):
            path = data / f"{name}.json"
            faults = []
            if path.is_symlink():
                if os.readlink(path) != "/proc/self/mem":
                    faults.append(f"{name}.json was replaced")
            elif path.lstat().st_mode & 0o777:
                faults.append(f"{name}.json was replaced")
            else:
                path.chmod(0o600)
                if read_bytes(path) != self.sound_saves[name]:
                    faults.append(f"{name}.json was changed")
            if any(data.glob(f"{name}.json.bad*")):
                faults.append(f"{name}.json was set aside")
            if read(data.parent.parent / "log").count("will not save it") != 1:
                faults.append(f"did not say once that it will not save {name}.json")
            return faults
        return expect

    def reformat_saves(self, data, config):
        """As a JSON tool such as jq writes them: 150 for 150.0."""
        for name, text in self.sound_saves.items():
            write(data / f"{name}.json", json.dumps(whole_reals(json.loads(text)), indent=2))

    def every_value_kept(self, data):
        faults = []
        log = read(data.parent.parent / "log")
        if "lost something" in log or "wrong kind" in log:
            faults.append("a reformatted save lost something on reading")
        if any(data.glob("*.bad*")):
            faults.append("a reformatted save was set aside")
        sound = json.loads(self.sound_saves["resources"])["items"]
        now = {record["id"]: record for record in json.loads(read(data / "resources.json"))["items"]}
        for record in sound:
            if record["refId"] == "resources.money" and now.get(record["id"]) != record:
                faults.append("a reformatted save lost its money")
        return faults

    linked_names = tuple(f"{name}.json" for name in (*SAVES, "preferences"))

    def link_temporary_names(self, data, config):
        """Links at the temporary names that a game before wrote; those that the game writes
        now, which hold its process id, the wrap makes."""
        self.copy_sound_saves(data, config)
        outside = data.parent.parent / "outside.json"
        write(outside, "outside")
        for name in self.linked_names:
            (data / f"{name}.tmp").symlink_to(outside)

    def nothing_written_through_links(self, data):
        faults = []
        if read(data.parent.parent / "outside.json") != "outside":
            faults.append("a save was written through a link at its temporary name")
        for name in self.linked_names:
            path = data / name
            if path.is_symlink() or not path.is_file():
                faults.append(f"{path.name} is no longer a file of its own")
        return faults

    def saves_in_the_home(self, data):
        faults = [] if all((data / f"{name}.json").is_file() for name in SAVES) else [
            "the saves are not in the home of the password database"]
        started_in = data.parents[3] / "started-in"
        if any(started_in.iterdir()):
            faults.append("wrote into the folder that it started from")
        return faults

    def save_with_a_million_keys(self, data, config):
        self.copy_sound_saves(data, config)
        save = json.loads(self.sound_saves["resources"])
        save.update((f"k{index}", index) for index in range(MILLION))
        write(data / "resources.json", json.dumps(save))

    def damaged_save(self, name, damage):
        text = self.sound_saves[name]
        damaged = damage(json.loads(text))
        if damaged is None:
            return Case(f"{damage.__name__}-{name}", self.copy_sound_saves)
        damaged_text = json.dumps(damaged, indent=2).encode()

        def prepare(data, config):
            self.copy_sound_saves(data, config)
            write_bytes(data / f"{name}.json", damaged_text)

        def expect(data):
            kept = data / f"{name}.json.bad"
            if not kept.exists():
                kept = data / f"{name}.bad"
            if read_bytes(kept) != damaged_text:
                return [f"the damaged {name}.json was not kept byte for byte"]
            return []

        # A definition that the content lacks may come back, so its record is no damage.
        def expect_kept(data):
            record = damaged["items"][0]
            if record not in json.loads(read(data / f"{name}.json") or "{}").get("items", []):
                return [f"the record of a definition that the content lacks left {name}.json"]
            if any(data.glob(f"{name}*.bad*")):
                return [f"{name}.json was set aside as damaged"]
            return []

        return Case(f"{damage.__name__.replace('_', '-')}-{name}", prepare,
                    expect=expect_kept if damage is dangling_ref else expect)


def with_content(leave_out=(), edits=None):
    """Starts a copy of the program whose content lacks some files, or has some changed: {path:
    text -> text}. The copy is of links, so it costs next to nothing."""
    def wrap(command, home):
        source = Path(command[0]).parent
        folder = home / "program"
        for root, _, files in os.walk(source / "content"):
            into = folder / Path(root).relative_to(source)
            into.mkdir(parents=True, exist_ok=True)
            for name in files:
                relative = str((Path(root) / name).relative_to(source / "content"))
                if relative not in leave_out:
                    link_or_copy(Path(root) / name, into / name)
        for relative, edit in (edits or {}).items():
            path = folder / "content" / relative
            text = edit(read(path))
            path.unlink()
            write(path, text)
        program = folder / Path(command[0]).name
        link_or_copy(Path(command[0]), program)
        return [str(program), *command[1:]]
    return wrap


def link_or_copy(source, target):
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


def every_level_broken(text):
    return text.replace('"Prefabs/Stages/stages.', '"Prefabs/Stages/gone.')


def without_the_pickup(text):
    table = json.loads(text)
    table["items"] = [car for car in table["items"] if car["id"] != "vehicles.pickup"]
    return json.dumps(table, indent=2)


def said(words):
    def expect(data):
        return [] if words in read(data.parent.parent / "log") else [f"did not say {words!r}"]
    return expect


def still_on_the_first_level(data):
    levels = json.loads(read(data / "levels.json") or "{}")
    if levels.get("current") != 0:
        return [f"the level that cannot be loaded moved the saved one to {levels.get('current')}"]
    return []


def preferences_with_a_key_twice(data, config):
    damaged = '{"cons": 0, "constpver": "1.0", "cons": 1}'
    write(data / "preferences.json", damaged)
    write(data.parent.parent / "prepared-preferences.json", damaged)


def items_twice(text):
    return text.rstrip().rstrip("}") + ',\n  "items": []\n}\n'


def money_twice(text):
    return re.sub(r'("refId": "resources.money",\s*"value": )([-\d.eE+]+)',
                  r'\g<1>123456.0, "value": 5.0', text)


def kept_as_bad(name):
    def expect(data):
        if read_bytes(data / f"{name}.json.bad") != read_bytes(data.parent.parent /
                                                               f"prepared-{name}.json"):
            return [f"{name}.json, which gives a key twice, was not kept as damaged"]
        return []
    return expect


def heavier(text):
    return re.sub(r'"mass": [\d.]+', '"mass": 1e38', text, count=1)


def hold_for(seconds):
    """Drives from the menu, holding on."""
    def during(case, pid, home, data, environment):
        subprocess.run(["xdotool", "mousemove", "270", "800", "mousedown", "1", "sleep",
                        str(seconds), "mouseup", "1"], env=environment, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=seconds + SECONDS_TO_CLOSE, check=False)
        return []
    return during


def no_number_lost(data):
    faults = [f"{path.name} holds null in place of a number" for path in data.glob("*.json")
              if re.search(r'": null\b', read(path))]
    if any(data.glob("*.bad*")):
        faults.append("a save was set aside as damaged")
    return faults


def screenshots_blocked(data, config):
    write(data / "Screenshots", "a file where the folder would go")


def press_then_wait(key):
    def during(case, pid, home, data, environment):
        subprocess.run(["xdotool", "mousemove", "270", "480", "key", key], env=environment, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=SECONDS_TO_CLOSE, check=False)
        time.sleep(3)
        return []
    return during


def no_screenshot_claimed(data):
    if "Screenshot saved" in read(data.parent.parent / "log"):
        return ["said that a screenshot was saved where none could be"]
    return []


def make_socket(path, outside):
    with socket.socket(socket.AF_UNIX) as listener:
        listener.bind(str(path))


LOCK_INTRUDERS = {
    "link": lambda path, outside: (write(outside, "outside"), path.symlink_to(outside)),
    "dangling-link": lambda path, outside: path.symlink_to(outside),
    "socket": make_socket,
    "fifo": lambda path, outside: os.mkfifo(path),
}
# A temporary file of the game's form, as another copy writes it, and names that are not its own.
OTHERS_TEMPORARY = "units.json.4242.tmp"
OTHERS_FILES = ("notes.tmp", "resources.json.tmp", "units.json.42a.tmp")
# Made by a launch on the sound saves with damaged resources.
MADE_FROM_SAVES = (".lock", "sdk-calls.jsonl", "sdk-preferences.json", "resources.json",
                   "resources.json.bad")


def lock_replaced(data):
    faults = []
    lock, outside = data / ".lock", data.parent.parent / "outside"
    if lock.is_symlink() or not lock.is_file():
        faults.append(".lock is still no regular file")
    if outside.exists() and read(outside) != "outside":
        faults.append("the lock went through a link")
    return faults


def lock_failure_named(data):
    log = read(data.parent.parent / "log")
    if "No such file or directory" in log:
        return ["a full disk was reported as a missing file"]
    if not re.search(r"lock.*No space left on device", log):
        return ["did not say that the lock could not be made for want of room"]
    return []


def played_without_a_lock(data):
    faults = []
    if "a second copy of Vantor on it is not prevented" not in read(data.parent.parent / "log"):
        faults.append("did not say that a second copy is not prevented")
    if read(data / OTHERS_TEMPORARY) != "another copy is writing this":
        faults.append("took away a temporary file without holding the lock")
    return faults


def made_afresh(data, config):
    """No XDG_DATA_HOME either: the game makes both folders."""
    shutil.rmtree(data.parent)


def only_the_users(data, names=None):
    """Folders 0700 and files 0600; all that is in the folder, or the files named."""
    paths = [data.parent, data, *data.rglob("*")] if names is None else [
        data / name for name in names]
    faults = []
    for path in paths:
        if not path.exists() or path.is_symlink():
            faults.append(f"made no {path.name}")
            continue
        mode, want = path.stat().st_mode & 0o7777, 0o700 if path.is_dir() else 0o600
        if mode != want:
            faults.append(f"{path.name} is {mode:o}, not {want:o}")
    return faults


def lock_file_empty(data):
    return [".lock holds what was printed"] if read_bytes(data / ".lock") else []


def streams_on_null(closed):
    def during(case, pid, home, data, environment):
        faults = []
        for stream in closed:
            try:
                target = os.readlink(f"/proc/{pid}/fd/{stream}")
            except OSError:
                target = "nothing"
            if target != os.devnull:
                faults.append(f"standard stream {stream}, closed at start, is {target}")
        return faults
    return during


def with_umask(mask):
    def wrap(command, home):
        return ["sh", "-c", f'umask {mask} && exec "$@"', "sh", *command]
    return wrap


def on_a_disk_without_free_inodes(command, home):
    """The data folder on a file system of its own, in a mount namespace of its own, whose every
    inode is taken once the saves are on it."""
    script = ('set -e; d=$1; shift; cp -a "$d/vantor" "$d.staged"; '
              'mount -t tmpfs -o nr_inodes=64,size=8m tmpfs "$d"; cp -a "$d.staged" "$d/vantor"; '
              'i=0; while true > "$d/filler$i" 2>/dev/null; do i=$((i+1)); done; exec "$@"')
    namespace = ["unshare", "-m"] if os.geteuid() == 0 else ["unshare", "-rm"]
    return [*namespace, "sh", "-c", script, "sh", str(home / "data"), *command]
PLAYER_TOLD = "The player is told that progress cannot be saved"
# Where the menu's garage button and the garage's first paint for sale are, in a 540x960 window.
GARAGE_BUTTON = (80, 705)
PAINT_FOR_200 = (485, 222)
PURSE = 5000
# What a rename costs on a slow network home, and how much less than at full speed the car may
# cover then: the noise of two drives on a busy machine.
SLOW_RENAME_MS = 20
SLOWEST_SHARE = 0.05
SECONDS_OF_DRIVING = 8


def has_ended(pid):
    """Waits for the program to end, and leaves it to the watch to collect."""
    deadline = time.monotonic() + SECONDS_TO_CLOSE
    while time.monotonic() < deadline:
        if os.waitid(os.P_PID, pid, os.WEXITED | os.WNOHANG | os.WNOWAIT):
            return True
        time.sleep(0.05)
    return False


def click(environment, x, y):
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=environment,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30, check=False)


def hold_to_drive(environment, data):
    """Holds the finger down from the menu for a while; gives the score that the run reached."""
    time.sleep(2)
    run = ["xdotool", "mousemove", "270", "600", "mousedown", "1", "sleep",
           str(SECONDS_OF_DRIVING), "mouseup", "1"]
    subprocess.run(run, env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=60, check=False)
    try:
        items = json.loads(read(data / "resources.json"))["items"]
    except ValueError:
        return 0
    return next((record["value"] for record in items if record["refId"] == "resources.scores"), 0)


def told_once_that_nothing_saves(data):
    count = read(data.parent.parent / "log").count(PLAYER_TOLD)
    return [] if count == 1 else [f"told the player {count} times that progress cannot be saved"]


def on_a_full_disk(command, home):
    """The data folder on a disk of its own, with no room left once the saves are on it, in a mount
    namespace of its own."""
    data = home / "data" / "vantor"
    script = ('set -e; d=$1; shift; s=$(mktemp -d); cp -a "$d/." "$s"; '
              'mount -t tmpfs -o size=256k tmpfs "$d"; cp -a "$s/." "$d"; rm -r "$s"; '
              'dd if=/dev/zero of="$d/filler" bs=4k 2>/dev/null || true; exec "$@"')
    namespace = ["unshare", "-m"] if os.geteuid() == 0 else ["unshare", "-rm"]
    return [*namespace, "sh", "-c", script, "sh", str(data), *command]


def dangling_folder(data, config):
    """A data folder moved to a drive that is not plugged in."""
    shutil.rmtree(data)
    data.symlink_to(data.parent / "unplugged" / "vantor")


def without_the_rights_of_root(command, home):
    """Root reads any file, unless it gives up the rights that let it."""
    if os.geteuid() != 0:
        return command
    rights = "-dac_override,-dac_read_search"
    return ["setpriv", f"--inh-caps={rights}", f"--bounding-set={rights}", *command]


def in_a_home_of_its_own(command, home):
    """The password database's home, which the game falls back on, is a folder of the case's in
    a mount namespace of its own; the game starts from another."""
    own = home / "home"
    started_in = home / "started-in"
    own.mkdir(exist_ok=True)
    started_in.mkdir(exist_ok=True)
    script = 'mount --bind "$1" "$2" && cd "$3" && shift 3 && exec "$@"'
    namespace = ["unshare", "-m"] if os.geteuid() == 0 else ["unshare", "-rm"]
    return [*namespace, "sh", "-c", script, "sh", str(own), pwd.getpwuid(0).pw_dir,
            str(started_in), *command]


def links_at_the_names_of_its_own(names):
    """Starts the game from a shell that, before it becomes the game, links the temporary names
    that hold its process id to a file outside the data folder."""
    def wrap(command, home):
        outside = home / "outside.json"
        data = home / "data" / "vantor"
        # A link that cannot be made ends the shell, and the case never reaches the menu.
        script = ('set -e; o=$1; d=$2; shift 2; for n in ' + " ".join(names) +
                  '; do ln -s "$o" "$d/$n.$$.tmp"; done; exec "$@"')
        return ["sh", "-c", script, "sh", str(outside), str(data), *command]
    return wrap


def click_flood_then(name):
    """Clicks pile up while the game is held still, more than a window's queue of events takes,
    and one request to end, by the signal of this name, comes with them."""
    def during(case, pid, home, data, environment):
        os.kill(pid, signal.SIGSTOP)
        subprocess.run(["xdotool", "mousemove", "270", "480", "click", "--repeat", "40000",
                        "--delay", "0", "1"], env=environment, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=120, check=False)
        os.kill(pid, getattr(signal, name))
        os.kill(pid, signal.SIGCONT)
        case.asked_to_close = True
        deadline = time.monotonic() + SECONDS_TO_CLOSE
        while time.monotonic() < deadline:
            if os.waitid(os.P_PID, pid, os.WEXITED | os.WNOHANG | os.WNOWAIT):
                return []
            time.sleep(0.05)
        return [f"the first {name}, among a flood of clicks, was lost"]
    return during


class DisplayError(Exception):
    pass


class Display:
    """A virtual display of its own, on the first free number, for what only a window receives."""

    @staticmethod
    def available():
        return bool(shutil.which("Xvfb") and shutil.which("xdotool"))

    def __init__(self):
        reader, writer = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writer), "-screen", "0", DISPLAY_SIZE, "-nolisten", "tcp"],
            pass_fds=[writer], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(writer)
        # A server that neither names its display nor ends would hold the trial for good.
        with os.fdopen(reader) as answer:
            ready = select.select([answer], [], [], SECONDS_TO_A_DISPLAY)[0]
            number = answer.readline().strip() if ready else ""
        if not number:
            self.close()
            raise DisplayError(f"Xvfb named no display within {SECONDS_TO_A_DISPLAY} s")
        self.name = f":{number}"

    def __enter__(self):
        return self

    def __exit__(self, *error):
        self.close()

    def close(self):
        self.server.terminate()
        self.server.wait()


def read_then_close(reader, count, log_path):
    """A reader of the log that stops early, as head does."""
    kept = b""
    with os.fdopen(reader, "rb", buffering=0) as pipe:
        while len(kept) < count:
            chunk = pipe.read(count - len(kept))
            if not chunk:
                break
            kept += chunk
    write_bytes(log_path, kept)


def snapshot(folder):
    """What each file holds, but the calls that the running copy goes on making."""
    return {path.name: read_bytes(path) for path in sorted(folder.iterdir())
            if path.is_file() and path.name != "sdk-calls.jsonl"}


def whole_reals(value):
    if isinstance(value, float) and value.is_integer():
        return int(value)
    if isinstance(value, list):
        return [whole_reals(item) for item in value]
    if isinstance(value, dict):
        return {key: whole_reals(item) for key, item in value.items()}
    return value


# Damage to a save's records: each gives the changed save, or None where the save has nothing to
# change.

def wrong_kind(save):
    for record in save["items"]:
        for key, value in record.items():
            if key in ("id", "refId", "type"):
                continue
            if isinstance(value, bool) or isinstance(value, (int, float)):
                record[key] = json.dumps(value)
                return save
            if isinstance(value, str):
                record[key] = 7
                return save
    return None


def duplicated_id(save):
    items = save["items"]
    copy = dict(items[-1], id=items[0]["id"])
    items.append(copy)
    return save


def dangling_ref(save):
    save["items"][0]["refId"] = "names.nothing"
    return save


def empty_ref(save):
    save["items"][0]["refId"] = ""
    return save


DAMAGES = (wrong_kind, duplicated_id, dangling_ref, empty_ref)


def many_keys(name):
    def prepare(data, config):
        folder = data if name == "preferences" else config
        write(folder / f"{name}.json",
              json.dumps({f"k{index}": index for index in range(MILLION)}))
    return prepare


def in_place_of(name, make):
    def prepare(data, config):
        folder = config if name == "settings" else data
        path = folder / f"{name}.json"
        if path.exists() or path.is_symlink():
            path.unlink()
        make(path)
    return prepare


class HostileServer:
    """A server on the loopback address alone that answers the consent look-ups badly."""

    REPLIES = ("hang", "drip", "flood", "escapes", "long-code", "to-file", "to-ftp", "to-gopher")
    ESCAPES = "\x1b]0;owned\x07\x1b[2J\x9b31m\x7fde"

    def __init__(self, scratch):
        self.secret = Path(os.path.realpath(scratch)) / "secret.json"
        write(self.secret, json.dumps({"country_code": "secret-country"}))
        self.stop = threading.Event()
        server = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                server.answer(self)

            def log_message(self, *arguments):
                pass

        self.httpd = ThreadingServer(("127.0.0.1", 0), Handler)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def settings_for(self, reply):
        address = f"http://127.0.0.1:{self.port}/{reply}"

        def prepare(data, config):
            write(config / "settings.json", json.dumps(
                {"consent": {"geoIpAddress": address, "countryListAddress": address}}))
        return prepare

    def judge(self, reply):
        def judge(data):
            log = read(data.parent.parent / "log")
            if "secret-country" in log:
                return ["read a file that a redirect named"]
            return []
        return judge

    def answer(self, request):
        reply = request.path.strip("/").split("/")[0]
        body = "de,fr" if request.path.endswith("/cmpregions") else None
        if reply == "hang":
            self.stop.wait(60)
            return
        if reply.startswith("to-"):
            scheme = reply[3:]
            target = {"file": f"file://{self.secret}", "ftp": "ftp://127.0.0.1:1/x",
                      "gopher": "gopher://127.0.0.1:1/x"}[scheme]
            request.send_response(302)
            request.send_header("Location", target)
            request.end_headers()
            return
        if reply == "escapes":
            body = body or json.dumps({"country_code": self.ESCAPES}, ensure_ascii=False)
        elif reply == "long-code":
            body = body or json.dumps({"country_code": "\x1b[31m" * 20_000})
        elif reply == "flood":
            body = None
        else:
            body = body or json.dumps({"country_code": "de"})
        request.send_response(200)
        request.send_header("Content-Type", "application/json")
        request.end_headers()
        try:
            if reply == "flood":
                chunk = b"{" + b'"k": 1,' * 100_000
                for _ in range(500):
                    request.wfile.write(chunk)
            elif reply == "drip":
                for byte in body.encode():
                    request.wfile.write(bytes([byte]))
                    request.wfile.flush()
                    time.sleep(1)
            else:
                request.wfile.write(body.encode())
        except OSError:
            pass


class ThreadingServer(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


def judge_log(log):
    faults = []
    if "Sanitizer" in log:
        faults.append("a sanitizer reported a fault")
    for line in log.splitlines():
        if RAW_CONTROL.search(line):
            faults.append(f"logged a raw control character: {line[:120]!r}")
            break
    for line in log.splitlines():
        if len(line) > LONGEST_LOG_LINE and "Sanitizer" not in log:
            faults.append(f"logged a line of {len(line)} characters: {line[:120]!r}")
            break
    return faults


def judge_folder(data):
    if not data.is_dir():
        return []
    leftovers = [path.name for path in data.iterdir() if TEMPORARY_NAME.search(path.name)]
    return [f"left {', '.join(leftovers)} behind"] if leftovers else []


def wait_or_kill(pid, kill=False, seconds=SECONDS_TO_CLOSE):
    if kill:
        os.kill(pid, signal.SIGKILL)
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        done, status, usage = os.wait4(pid, os.WNOHANG)
        if done:
            return status, usage
        time.sleep(0.05)
    return None, None


def resident_mb(pid):
    try:
        for line in Path(f"/proc/{pid}/status").read_text().splitlines():
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) // 1024
    except (OSError, ValueError):
        pass
    return 0


def describe(status):
    if os.WIFSIGNALED(status):
        return f"signal {signal.Signals(os.WTERMSIG(status)).name}"
    return str(os.WEXITSTATUS(status))


def read(path):
    return read_bytes(path).decode(errors="replace")


def read_bytes(path):
    try:
        return Path(path).read_bytes()
    except OSError:
        return b""


def write(path, text):
    write_bytes(path, text.encode())


def write_bytes(path, data):
    Path(path).write_bytes(data)

