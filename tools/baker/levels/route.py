"""The middle line of the player's road, and what the camera sees from it."""

from __future__ import annotations

import math
from bisect import bisect_left, bisect_right
from collections.abc import Sequence
from dataclasses import dataclass
from pathlib import Path

from baker.kit.space import Vec3, normal_of
from baker.levels.plane import Frame, Point, steps
from baker.source import Source

CAMERA_FILE = "Configs/CameraConfig.json"
SCENE_FILE = "Scene/World.json"

# The game draws a 9:16 picture, letterboxed in a window of any shape.
_ASPECT = 9 / 16
# Faster than any car, in metres a second: the rig trails the point that it follows by this over
# its follow rate.
_TOP_SPEED = 50
# The camera's places in its config, besides the one where it starts.
_ZOOMS = ("ZoomInPosition", "ZoomOutPosition")


@dataclass(frozen=True)
class Sight:
    """The ground that the game's camera can show around the point that it follows, as it is set
    in the same content that the game reads: a trapezoid in x and z that widens up the screen,
    whatever its place, pitch or field of view. Distances are in metres along z."""

    behind: float
    ahead: float
    near_half_width: float
    spread: float
    # How far ahead of the car, along its heading, the camera aims.
    offset: float
    # The camera's height and how far ahead it stands, in each of its places; and its pitch.
    places: tuple[tuple[float, float], ...]
    pitch: float

    @staticmethod
    def read(root: Path) -> Sight:
        config = Source.load(root, CAMERA_FILE)
        camera = _camera_of(Source.load(root, SCENE_FILE))
        rotation = camera.get("rotation", [0, 0, 0])
        pitch, yaw, roll = rotation.numbers(3)
        if yaw or roll:
            rotation.fail("must only pitch the camera, since roads run up the screen")
        lens = camera["components"]["Camera"]
        field = lens["fieldOfView"].number(1, 179)
        far = lens["far"].number(1)
        places = [config["DefaultPosition"], *(config[zoom] for zoom in _ZOOMS if zoom in config)]
        corners = [
            corner
            for place in places
            for corner in _ground_seen(place, pitch, field, far)
        ]
        # The least trapezoid that holds every corner, grown by the ground that the rig shows
        # while it trails its point: its near edge lies that much further back, as wide as the
        # near corner.
        trail = _TOP_SPEED / config["Speed"].number(0.1)
        near = min(corners, key=lambda corner: corner[1])
        far = max(corners, key=lambda corner: corner[1])
        spread = (far[0] - near[0]) / (far[1] - near[1])
        base = max(width - spread * (ahead - near[1]) for width, ahead in corners)
        heights = tuple((y, z) for _, y, z in (place.numbers(3) for place in places))
        return Sight(trail - near[1], far[1], base, spread, config["Offset"].number(), heights, pitch)

    def half_width(self, ahead: float) -> float:
        return self.near_half_width + self.spread * (ahead + self.behind)

    def nearest_depth(self, ahead: float, height: float) -> float:
        """How far in front of the camera, at the nearest, a point lies that is `ahead` of the
        point that the camera follows and `height` above the ground."""
        down = math.radians(self.pitch)
        return min(
            (above - height) * math.sin(down) + (ahead - back) * math.cos(down)
            for above, back in self.places
        )

    @property
    def behind_car(self) -> float:
        return self.behind - self.offset

    @property
    def ahead_of_car(self) -> float:
        return self.ahead + self.offset


def _camera_of(scene: Source) -> Source:
    """The node that the scene's gameplay camera names, below the rig."""
    for node in scene.get("children", []):
        components = node.get("components", {})
        if "GameplayCamera" in components:
            name = components["GameplayCamera"]["cameraComponent"].text()
            for child in node.get("children", []):
                if child["name"].text() == name:
                    return child
            components["GameplayCamera"].fail(f'names "{name}", which is not among its children')
    return scene.fail("has no GameplayCamera")


def _ground_seen(place: Source, pitch: float, field: float, far: float) -> list[Point]:
    """The corners of the ground in the picture of a camera at `place` (right, up, ahead of the
    point that it follows), as (half width, ahead); short of the far plane."""
    _, height, back = place.numbers(3)
    if height <= 0:
        place.fail("must be above the ground")
    down, slope = math.radians(pitch), math.tan(math.radians(field / 2))
    corners = []
    for row in (-1, 1):
        # Of a ray through the middle of the row, per metre of depth.
        drop = math.sin(down) - row * slope * math.cos(down)
        depth = far if drop <= 0 else min(far, height / drop)
        ahead = back + depth * (math.cos(down) + row * slope * math.sin(down))
        if drop <= 0 or depth == far:
            # Where the far plane meets the ground.
            ahead = back + (far - height * math.sin(down)) / math.cos(down)
        corners.append((depth * slope * _ASPECT, ahead))
    return corners


@dataclass(frozen=True)
class Stretch:
    """The part of the route that one block covers. Distances count from the start line."""

    start: float
    length: float
    entry: Frame
    turn: float = 0

    @property
    def end(self) -> float:
        return self.start + self.length

    def at(self, along: float) -> Frame:
        if not self.turn or not 0 <= along <= self.length:
            return self.entry.moved(0, along)
        radius = self.length / math.radians(abs(self.turn))
        return self.entry.curved(self.turn * along / self.length, radius)


class Route:
    """It runs on straight before its first stretch and after its last."""

    def __init__(self) -> None:
        self.stretches: list[Stretch] = []
        self.length = 0.0
        self.exit = Frame(0, 0)

    def extend(self, length: float, turn: float = 0) -> Stretch:
        stretch = Stretch(self.length, length, self.exit, turn)
        self.stretches.append(stretch)
        self.length, self.exit = stretch.end, stretch.at(length)
        return stretch

    def at(self, distance: float) -> Frame:
        if distance >= self.length:
            return self.exit.moved(0, distance - self.length)
        index = max(0, bisect_right(self.stretches, distance, key=lambda s: s.start) - 1)
        return self.stretches[index].at(distance - self.stretches[index].start)


class View:
    """All the ground that comes on screen during a drive."""

    def __init__(self, route: Route, sight: Sight) -> None:
        self.sight = sight
        # Where the camera aims along the drive; already in order of z, since the road never
        # turns back.
        self.stations = [route.at(d).point(0, sight.offset) for d in steps(0, route.length, 8)]
        self._zs = [z for _, z in self.stations]

    def sees(self, point: Point, margin: float = 0) -> bool:
        first = bisect_left(self._zs, point[1] - self.sight.ahead - margin)
        last = bisect_right(self._zs, point[1] + self.sight.behind + margin)
        return any(self.sees_from(station, point, margin) for station in self.stations[first:last])

    def sees_from(self, station: Point, point: Point, margin: float = 0) -> bool:
        ahead = point[1] - station[1]
        if not -self.sight.behind - margin <= ahead <= self.sight.ahead + margin:
            return False
        return abs(point[0] - station[0]) <= self.sight.half_width(ahead) + margin

    def faces_a_camera(self, points: Sequence[Vec3]) -> bool:
        """Whether the front of a face turns towards the camera from any place that shows it."""
        nx, ny, nz = normal_of(points)
        x, y, z = (sum(axis) / len(points) for axis in zip(*points))
        first = bisect_left(self._zs, z - self.sight.ahead)
        last = bisect_right(self._zs, z + self.sight.behind)
        return any(
            nx * (sx - x) + ny * (height - y) + nz * (sz + back - z) > 0
            for sx, sz in self.stations[max(0, first - 1) : last + 1]
            for height, back in self.sight.places
        )

    def reach(self, frame: Frame, margin: float) -> float:
        """How far ahead of the frame something is out of sight for good."""
        sight = self.sight
        longest = sight.behind + sight.ahead + sight.half_width(sight.ahead) + margin
        distances = range(0, math.ceil(longest) + 2, 2)
        seen = [d for d in distances if self.sees(frame.point(0, d), margin)]
        return max(seen, default=0) + 2

    def extent(self, margin: float) -> tuple[Point, Point]:
        xs = [x for x, _ in self.stations]
        side = self.sight.half_width(self.sight.ahead) + margin
        low = min(xs) - side, self._zs[0] - self.sight.behind - margin
        return low, (max(xs) + side, self._zs[-1] + self.sight.ahead + margin)
