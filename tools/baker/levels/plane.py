"""Geometry on the ground, in x and z."""

from __future__ import annotations

import math
from collections import defaultdict
from collections.abc import Iterable, Iterator, Sequence
from typing import NamedTuple

from baker.kit.space import Pose, Vec3

Point = tuple[float, float]
# Always convex.
Polygon = Sequence[Point]


class Frame(NamedTuple):
    """A place and a heading, in degrees to the right of +z."""

    x: float
    z: float
    heading: float = 0

    def point(self, right: float = 0, ahead: float = 0) -> Point:
        sin, cos = math.sin(math.radians(self.heading)), math.cos(math.radians(self.heading))
        return self.x + right * cos + ahead * sin, self.z - right * sin + ahead * cos

    def moved(self, right: float = 0, ahead: float = 0, turn: float = 0) -> Frame:
        return Frame(*self.point(right, ahead), self.heading + turn)

    def towards(self, other: Frame, share: float) -> Frame:
        return Frame(*(a + (b - a) * share for a, b in zip(self, other)))

    def curved(self, turn: float, radius: float) -> Frame:
        """The end of an arc that starts here."""
        side = math.copysign(radius, turn)
        return self.moved(side, 0, turn).moved(-side)

    def rectangle(self, left: float, right: float, back: float, front: float) -> Polygon:
        corners = ((left, back), (left, front), (right, front), (right, back))
        return [self.point(*corner) for corner in corners]

    def around(self, width: float, length: float) -> Polygon:
        return self.rectangle(-width / 2, width / 2, -length / 2, length / 2)

    def position(self, y: float = 0) -> Vec3:
        return self.x, y, self.z

    def pose(self, y: float = 0, scale: float = 1) -> Pose:
        return Pose.of(self.position(y), (0, self.heading, 0), (scale, scale, scale))


def band(start: Frame, end: Frame, left: float, right: float) -> Polygon:
    return [start.point(left), end.point(left), end.point(right), start.point(right)]


def steps(start: float, end: float, longest: float) -> list[float]:
    """Evenly spaced values from `start` to `end`, both included."""
    count = max(1, math.ceil((end - start) / longest - 1e-6))
    return [start + (end - start) * i / count for i in range(count + 1)]


def convex_hull(points: Iterable[Point], most_corners: int) -> Polygon:
    ordered = sorted(set(points))
    hull: list[Point] = []
    for sweep in (ordered, ordered[::-1]):
        floor = len(hull)
        for point in sweep:
            while len(hull) > floor + 1 and _turn(hull[-2], hull[-1], point) <= 1e-6:
                hull.pop()
            hull.append(point)
        hull.pop()

    while len(hull) > most_corners:
        areas = [_turn(hull[i - 2], hull[i - 1], hull[i]) for i in range(len(hull))]
        del hull[areas.index(min(areas)) - 1]
    return hull


def overlap(a: Polygon, b: Polygon) -> bool:
    """Polygons that only touch do not overlap."""
    for polygon in (a, b):
        for i, (x, z) in enumerate(polygon):
            nx, nz = z - polygon[i - 1][1], polygon[i - 1][0] - x
            along_a = [px * nx + pz * nz for px, pz in a]
            along_b = [px * nx + pz * nz for px, pz in b]
            if min(max(along_a) - min(along_b), max(along_b) - min(along_a)) < 1e-3:
                return False
    return True


class Areas:
    """Polygons, filed by grid cell so that asking what overlaps them is quick."""

    _CELL = 10

    def __init__(self, polygons: Iterable[Polygon] = ()) -> None:
        self._cells: dict[tuple[int, int], list[Polygon]] = defaultdict(list)
        for polygon in polygons:
            self.add(polygon)

    def add(self, polygon: Polygon) -> None:
        for cell in self._cells_under(polygon):
            self._cells[cell].append(polygon)

    def meets(self, polygon: Polygon) -> bool:
        cells = self._cells_under(polygon)
        nearby = {id(other): other for cell in cells for other in self._cells.get(cell, ())}
        return any(overlap(polygon, other) for other in nearby.values())

    def _cells_under(self, polygon: Polygon) -> Iterator[tuple[int, int]]:
        xs, zs = ([math.floor(value / self._CELL) for value in axis] for axis in zip(*polygon))
        return ((x, z) for x in range(min(xs), max(xs) + 1) for z in range(min(zs), max(zs) + 1))


def _turn(a: Point, b: Point, c: Point) -> float:
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
