"""The middle line of the player's road, and what the camera sees from it."""

import math
from bisect import bisect_left, bisect_right
from dataclasses import dataclass

from baker.levels.plane import Frame, Point, steps

# A little more than the camera ever shows: a trapezoid around the car that widens up the screen.
VIEW_BEHIND = 20
VIEW_AHEAD = 90
_VIEW_HALF_WIDTH = 19
_VIEW_SPREAD = 0.19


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

    def __init__(self, route: Route) -> None:
        # Already in order of z, since the road never turns back.
        self.stations = [route.at(d).point() for d in steps(0, route.length, 8)]
        self._zs = [z for _, z in self.stations]

    def sees(self, point: Point, margin: float = 0) -> bool:
        first = bisect_left(self._zs, point[1] - VIEW_AHEAD - margin)
        last = bisect_right(self._zs, point[1] + VIEW_BEHIND + margin)
        return any(in_view(station, point, margin) for station in self.stations[first:last])

    def reach(self, frame: Frame, margin: float) -> float:
        """How far ahead of the frame something is out of sight for good."""
        seen = [d for d in range(0, 300, 2) if self.sees(frame.point(0, d), margin)]
        return max(seen, default=0) + 2

    def extent(self, margin: float) -> tuple[Point, Point]:
        xs = [x for x, _ in self.stations]
        side = _half_width(VIEW_AHEAD) + margin
        low = min(xs) - side, self._zs[0] - VIEW_BEHIND - margin
        return low, (max(xs) + side, self._zs[-1] + VIEW_AHEAD + margin)


def in_view(car: Point, point: Point, margin: float = 0) -> bool:
    ahead = point[1] - car[1]
    if not -VIEW_BEHIND - margin <= ahead <= VIEW_AHEAD + margin:
        return False
    return abs(point[0] - car[0]) <= _half_width(ahead) + margin


def _half_width(ahead: float) -> float:
    return _VIEW_HALF_WIDTH + _VIEW_SPREAD * ahead
