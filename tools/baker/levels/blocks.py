"""The road blocks. Each says how much of the route it needs, and later builds on that stretch."""

import math
from itertools import pairwise

from baker.kit.mesh import placed
from baker.kit.shapes import hull
from baker.kit.space import Pose, Vec3
from baker.levels import streets, terrain, ways
from baker.levels.plane import Frame, steps
from baker.levels.route import Stretch
from baker.levels.site import LANE_WIDTH, PLAYER_LINE, Crossway, Height, Site, Span
from baker.levels.streets import MAIN_HALF_WIDTH, PAVEMENT_WIDTH
from baker.source import Source
from baker.template import node

_SIDES = {"left": -1, "right": 1}
_TRAFFIC_KEYS = ("from", "speed", "every", "group", "pause")
_FULL_WIDTH = 2 * (MAIN_HALF_WIDTH + PAVEMENT_WIDTH)


class Block:
    # The keys that it takes beside its own name.
    OPTIONS: tuple[str, ...] = ()

    length: float
    turn: float = 0

    def __init__(self, source: Source, value: Source) -> None:
        self.source = source
        self.read(value)

    def read(self, value: Source) -> None:
        raise NotImplementedError

    def build(self, site: Site, stretch: Stretch) -> None:
        """Adds what the block has beside the plain road."""


class Straight(Block):
    OPTIONS = ("with", "boost", "limit")

    def read(self, value: Source) -> None:
        self.length = value.number(5, 500)


class Bend(Block):
    OPTIONS = ("radius", "with", "boost", "limit")

    def read(self, value: Source) -> None:
        self.turn = value.number(-180, 180)
        if abs(self.turn) < 10:
            value.fail("must turn by 10 degrees or more")
        self.length = math.radians(abs(self.turn)) * self.source.get("radius", 28).number(18, 200)


class Crossing(Block):
    """Something that runs over the road, square to it or turned to the right by its slant."""

    def read_slant(self) -> None:
        self.slant = self.source.get("slant", 0).number(-35, 35)

    def road_under(self, width: float) -> float:
        """How much of the road's length a strip of this width covers, from kerb to kerb."""
        slant = math.radians(abs(self.slant))
        return width / math.cos(slant) + 2 * MAIN_HALF_WIDTH * math.tan(slant)


class Junction(Crossing):
    """A street across the road, with its lanes listed from near to far."""

    OPTIONS = ("with", "slant")
    _APRON = 7

    def read(self, value: Source) -> None:
        self.read_slant()
        self._lanes = value.one_or_more()
        self.length = self.road_under(2 * streets.half_width(len(self._lanes))) + 2 * self._APRON

    def build(self, site: Site, stretch: Stretch) -> None:
        middle = stretch.at(self.length / 2).moved(turn=self.slant)
        for turn in (-90, 90):
            mouth = middle.moved(turn=turn)
            streets.add_side_street(site, self.source, stretch, mouth, len(self._lanes), self.slant)
        for along in (self._APRON - 3, self.length - self._APRON + 3):
            streets.paint_zebra(site, stretch.at(along))

        for index, lane in enumerate(self._lanes):
            lane.allow(*_TRAFFIC_KEYS)
            if lane.value:
                ahead = (index + 0.5 - len(self._lanes) / 2) * LANE_WIDTH
                path = _across(site, middle.moved(0, ahead), lane, ways.CAR_LENGTH / 2)
                ways.add_road_traffic(site, lane, path)
        if sum(ways.is_clockwork(lane) for lane in self._lanes) > 1:
            self.source.fail("two lanes of fixed rhythm may never leave a gap; give one a range")


class Merge(Block):
    """Traffic turns in from one side street, shares the road, and turns off into another."""

    OPTIONS = ("traffic", "with")
    _APRON = 9
    _TURN_RADIUS = 5

    def read(self, value: Source) -> None:
        self.length = value.number(16, 200) + 2 * self._APRON

    def build(self, site: Site, stretch: Stretch) -> None:
        mouths = set()
        for flow in self.source["traffic"].one_or_more():
            flow.allow("to", "oncoming", *_TRAFFIC_KEYS)
            is_oncoming = flow.get("oncoming", False).flag()
            near_side = "left" if is_oncoming else "right"
            ends = (self._APRON, self.length - self._APRON)[:: -1 if is_oncoming else 1]
            sides = [_SIDES[flow.get(key, near_side).choice(_SIDES)] for key in ("from", "to")]
            mouths |= set(zip(ends, sides))

            about = 180 if is_oncoming else 0
            lanes = [stretch.at(end).moved(turn=about).moved(PLAYER_LINE) for end in ends]
            turns = [side * (-90 if is_oncoming else 90) for side in sides]
            ways.add_road_traffic(site, flow, self._path(site, lanes, turns))

        for along, side in sorted(mouths):
            mouth = stretch.at(along).moved(turn=90 * side)
            streets.add_side_street(site, self.source, stretch, mouth, 1)

    def _path(self, site: Site, lanes: list[Frame], turns: list[float]) -> list[Frame]:
        radius, hidden = self._TURN_RADIUS, ways.CAR_LENGTH / 2
        inward, outward = (lane.moved(turn=turn) for lane, turn in zip(lanes, turns))
        start = inward.moved(0, site.view.reach(inward, hidden), 180)
        end = outward.moved(0, site.view.reach(outward, hidden))
        corners = (inward.moved(0, radius, 180), lanes[1].moved(0, -radius))
        arcs = [
            corner.curved(turn * part, radius) if part else corner
            for corner, turn in zip(corners, turns)
            for part in steps(0, 1, 1 / 3)
        ]
        return [start, *arcs, end]


class Railroad(Crossing):
    """Tracks across the road, listed from near to far, behind a barrier."""

    OPTIONS = ("slant",)
    _TRACK_WIDTH = 4.6
    _APRON = 9
    _BARRIER_SETBACK = 2.2
    # How long before a train of the railroad's fastest track reaches the road its nose lowers the
    # barrier: enough to see the arm come down, at any speed, and still stop short of the rails.
    _WARNING_SECONDS = 3.2
    # Kept between the last train's tail leaving the road and the arm rising.
    _SPARE_SECONDS = 0.4
    # The least that the arm stays up between two lowerings, long enough to read as open.
    _OPEN_SECONDS = 1.5

    def read(self, value: Source) -> None:
        self.read_slant()
        self._tracks = value.one_or_more()
        self.length = self.road_under(len(self._tracks) * self._TRACK_WIDTH) + 2 * self._APRON

    def build(self, site: Site, stretch: Stretch) -> None:
        post = stretch.at(self._APRON - self._BARRIER_SETBACK).moved(MAIN_HALF_WIDTH + 0.7)
        barrier = site.place("Props/Barrier", "barriers", post)
        site.stamp("crossing_sign", post.moved(-2 * MAIN_HALF_WIDTH - 1.4))
        site.taken.add(stretch.at(self.length / 2).around(_FULL_WIDTH + 2, self.length - 4))
        site.hazards.append((stretch.start + 1, stretch.end - self._APRON + 2))
        site.unmarked.add(stretch.at(self.length / 2).around(1, self.length - self._APRON))
        stop_line = stretch.at(self._APRON - 4.4).rectangle(0.2, MAIN_HALF_WIDTH - 0.3, 0, 0.6)
        site.paint(stop_line, Height.MARKING, "marking")

        for track in self._tracks:
            track.allow("from", "speed", "pause")
        speeds = [ways.train_speed(track) * ways.TRAIN_TRACTION for track in self._tracks]
        warning = self._WARNING_SECONDS * max(speeds)
        sensors, paths, spacing = [], [], self._TRACK_WIDTH / math.cos(math.radians(self.slant))
        for index, track in enumerate(self._tracks):
            along = self.length / 2 + (index + 0.5 - len(self._tracks) / 2) * spacing
            middle = stretch.at(along).moved(turn=self.slant)
            self._lay_track(site, stretch, middle)
            least = warning + ways.TRAIN_LENGTH / 2 + 3
            path = _across(site, middle, track, ways.TRAIN_LENGTH / 2, least)
            paths.append((path, math.dist(middle.point(), path[-1].point())))
            sensor = middle.moved(_SIDES[track["from"].value] * warning)
            sensors.append(post.pose().to_local(sensor.position(1.5)))
        barrier["components"] = {"BoxCollider": self._sensor(sensors)}
        paths = self._in_step(paths, speeds, warning + ways.TRAIN_LENGTH / 2)
        pauses = self._pauses(site.barrier_times, paths, speeds, warning + ways.TRAIN_LENGTH / 2)
        for track, path, pause in zip(self._tracks, paths, pauses):
            ways.add_train(site, track, path, pause)

    @staticmethod
    def _in_step(
        paths: list[tuple[list[Frame], float]], speeds: list[float], lowering: float
    ) -> list[list[Frame]]:
        """Runs each way on out of sight, past how far it goes beyond the middle of its track,
        until every track's train takes as long from lowering the barrier (its middle `lowering`
        before the track's) to leaving its way. Trains that leave their ways together then lower
        the barrier together."""
        leaving = max((lowering + beyond) / speed for (_, beyond), speed in zip(paths, speeds))
        return [
            [*path[:-1], path[-1].moved(0, leaving * speed - lowering - beyond)]
            for (path, beyond), speed in zip(paths, speeds)
        ]

    def _pauses(
        self, barrier_times: Span, paths: list[list[Frame]], speeds: list[float], lowering: float
    ) -> list[float]:
        """Each track's pause, lengthened so that the trains of all tracks keep one rhythm: they
        leave their ways together, and so come by under one lowering of the barrier, which has no
        eye for a train while it is down; and it is up again before the next of them comes."""
        close, swing = barrier_times
        # Past the middle of its track, the train's middle as its tail leaves the road.
        cleared = MAIN_HALF_WIDTH / math.cos(math.radians(self.slant)) + ways.TRAIN_LENGTH / 2
        down = max((lowering + cleared) / speed for speed in speeds)
        if down > close + swing - self._SPARE_SECONDS:
            self.source.fail(
                f"its slowest train is over the road until {down:.1f} s after the barrier is "
                f"lowered, and it rises at {close + swing:.1f} s; bring its speeds closer"
            )
        travels = [math.dist(p[0].point(), p[-1].point()) / v for p, v in zip(paths, speeds)]
        least = [travel + ways.train_pause(track) for travel, track in zip(travels, self._tracks)]
        period = max(*least, close + 2 * swing + self._OPEN_SECONDS)
        return [period - travel for travel in travels]

    def _sensor(self, places: list[Vec3]) -> dict:
        """One box over every track; a barrier has only the one."""
        if len({track["from"].value for track in self._tracks}) > 1:
            self.source.fail("its trains must come from one side, where the barrier's trigger is")
        near, far = places[0], places[-1]
        centre = (near[0], near[1], (near[2] + far[2]) / 2)
        return {"center": centre, "size": (1, 3, far[2] - near[2] + 2)}

    def _lay_track(self, site: Site, stretch: Stretch, middle: Frame) -> None:
        half = self._TRACK_WIDTH / 2
        deck = [
            middle.point(streets.kerb_distance(self.slant, -side * ahead) * side, ahead)
            for side, ahead in ((-1, -half), (-1, half), (1, half), (1, -half))
        ]
        site.paint(deck, Height.ROAD + 0.01, "road*1.35")
        for turn in (-90, 90):
            outward = middle.moved(turn=turn)
            length = site.view.reach(outward, streets.OVERRUN)
            area = outward.rectangle(-half, half, MAIN_HALF_WIDTH, site.view.reach(outward, 0))
            site.crossways.append(Crossway(self.source, area, (stretch.start, stretch.end)))
            site.roadways.add(area)
            for start, end in pairwise(steps(0, length, 12)):
                site.paint(outward.rectangle(-half, half, start, end), Height.BALLAST, "ballast")
                for right in (-0.9, 0.9):
                    rail = hull([(start, 0.2, 0, 0.13), (end, 0.2, 0, 0.13)], "chrome")
                    site.draw(placed(rail, outward.moved(right).pose()))
            first = max(streets.kerb_distance(self.slant, right) for right in (-1.5, 1.5))
            for along in steps(first + 0.7, length, 1.4):
                site.paint(outward.moved(0, along).around(3, 0.55), Height.MARKING, "brown")


class Bridge(Block):
    OPTIONS = ("with",)
    _APRON = 6
    _SPAN = 4

    def read(self, value: Source) -> None:
        self._width = value.number(8, 60)
        self.length = self._width + 2 * self._APRON

    def build(self, site: Site, stretch: Stretch) -> None:
        terrain.add_river(site, self.source, stretch, self._APRON, self._width)
        middle = stretch.at(self.length / 2)
        site.add_box("Deck", "Bridge", middle.position(-0.2), (_FULL_WIDTH, 0.4, self._width + 1))
        site.taken.add(middle.around(_FULL_WIDTH + 1, self._width + 2 * self._SPAN))
        site.place("Props/Boats", None, middle)

        count = math.ceil(self._width / self._SPAN)
        for index in range(count):
            site.stamp("bridge_span", middle.moved(0, (index + 0.5 - count / 2) * self._SPAN))
        for end in (-1, 1):
            site.stamp("bridge_posts", middle.moved(0, end * count * self._SPAN / 2))


class Jump(Block):
    """A run-up, a ramp, a river without a bridge, and room for the fastest car to land."""

    _RUN_UP = 24
    _RAMP_LENGTH, _RAMP_HEIGHT = 9, 1.6
    _LANDING = 30
    _CLEAR_OF_EDGE = 8

    def read(self, value: Source) -> None:
        self._width = value.number(6, 11)
        self.length = self._RUN_UP + self._RAMP_LENGTH + self._width + self._LANDING

    def build(self, site: Site, stretch: Stretch) -> None:
        lip = self._RUN_UP + self._RAMP_LENGTH
        terrain.add_river(site, self.source, stretch, lip, self._width)
        site.gaps.append((stretch.start + lip, stretch.start + lip + self._width))
        site.hazards.append((stretch.start, stretch.end - self._LANDING + self._CLEAR_OF_EDGE))
        site.unmarked.add(stretch.entry.rectangle(-1, 1, self._RUN_UP, lip + self._width + 2))
        site.taken.add(stretch.at(lip - 4).around(_FULL_WIDTH + 1, 12))

        for along in (6, 12, 18):
            site.stamp("boost_arrow", stretch.at(along).moved(PLAYER_LINE), Height.MARKING)
        site.stamp("jump_edges", stretch.at(lip + self._width))
        self._add_ramp(site, stretch.at(lip - self._RAMP_LENGTH / 2))

    def _add_ramp(self, site: Site, middle: Frame) -> None:
        pitch = -math.degrees(math.atan2(self._RAMP_HEIGHT, self._RAMP_LENGTH))
        centre, turn = middle.position(self._RAMP_HEIGHT / 2), (pitch, 0, 0)
        site.draw(placed(site.library.mesh("ramp"), Pose.of(centre, turn)))

        # A bare quad: a box's far end would catch the car's tilt ray and throw its nose down.
        site.colliders.append(node(
            "Ramp", layer="Bridge", position=centre, rotation=turn,
            scale=(2 * MAIN_HALF_WIDTH, 1, math.hypot(self._RAMP_HEIGHT, self._RAMP_LENGTH)),
            components={"MeshCollider": {"mesh": "Models/Props/quad"}},
        ))


class Finish(Block):
    """The run-in, the line under its arch, and the few metres in which the car stops."""

    OPTIONS = ("with",)
    _RUN_OUT = 13

    def read(self, value: Source) -> None:
        self._run_in = value.number(10, 200)
        self.length = self._run_in + self._RUN_OUT

    def build(self, site: Site, stretch: Stretch) -> None:
        line = stretch.at(self._run_in)
        site.finish = stretch.start + self._run_in
        site.stamp("finish", line)
        site.unmarked.add(line.around(1, 4))
        site.taken.add(line.rectangle(-_FULL_WIDTH / 2 - 3, _FULL_WIDTH / 2 + 3, -3, self._RUN_OUT))
        for side in (-1, 1):
            site.stamp("fans", line.moved(side * (MAIN_HALF_WIDTH + 1.6), 7, side * 90))


BLOCKS: dict[str, type[Block]] = {
    kind.__name__.lower(): kind
    for kind in (Straight, Bend, Junction, Merge, Railroad, Bridge, Jump, Finish)
}


def read_block(source: Source) -> Block:
    name = source.kind(BLOCKS)
    source.allow(name, *BLOCKS[name].OPTIONS)
    return BLOCKS[name](source, source[name])


def _across(
    site: Site, middle: Frame, flow: Source, hidden: float, least: float = 0
) -> list[Frame]:
    """A straight way over the road that begins and ends out of sight."""
    upstream = middle.moved(turn=90 * _SIDES[flow["from"].choice(_SIDES)])
    downstream = upstream.moved(turn=180)
    start = downstream.moved(0, -max(least, site.view.reach(upstream, hidden)))
    return [start, downstream.moved(0, site.view.reach(downstream, hidden))]
