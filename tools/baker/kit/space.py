"""Vectors and poses in the game's space: +x right, +y up, +z forward, angles in degrees."""

from __future__ import annotations

import math
from collections.abc import Sequence
from typing import NamedTuple

Vec3 = tuple[float, float, float]


def add(a: Vec3, b: Vec3) -> Vec3:
    return a[0] + b[0], a[1] + b[1], a[2] + b[2]


def sub(a: Vec3, b: Vec3) -> Vec3:
    return a[0] - b[0], a[1] - b[1], a[2] - b[2]


def scaled(a: Vec3, factor: float) -> Vec3:
    return a[0] * factor, a[1] * factor, a[2] * factor


def dot(a: Vec3, b: Vec3) -> float:
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def lerp(a: Vec3, b: Vec3, t: float) -> Vec3:
    return add(a, scaled(sub(b, a), t))


def unit(a: Vec3) -> Vec3:
    """The vector with length one, or the zero vector when it has no direction."""
    length = math.hypot(*a)
    return scaled(a, 1 / length) if length > 1e-9 else (0, 0, 0)


def normal_of(points: Sequence[Vec3]) -> Vec3:
    """A polygon's outward direction, by Newell's method, which tolerates a slight warp."""
    x = y = z = 0.0
    ax, ay, az = points[-1]
    for bx, by, bz in points:
        x += (ay - by) * (az + bz)
        y += (az - bz) * (ax + bx)
        z += (ax - bx) * (ay + by)
        ax, ay, az = bx, by, bz
    return unit((x, y, z))


class Pose(NamedTuple):
    """Where the axes and the origin of a local space lie in its parent's."""

    right: Vec3 = (1, 0, 0)
    up: Vec3 = (0, 1, 0)
    forward: Vec3 = (0, 0, 1)
    origin: Vec3 = (0, 0, 0)

    @staticmethod
    def of(at: Vec3 = (0, 0, 0), turn: Vec3 = (0, 0, 0), scale: Vec3 = (1, 1, 1)) -> Pose:
        """`turn` is pitch, yaw and roll, as in a template."""
        sp, sy, sr = (math.sin(math.radians(angle)) for angle in turn)
        cp, cy, cr = (math.cos(math.radians(angle)) for angle in turn)
        right = (cy * cr + sy * sp * sr, cp * sr, cy * sp * sr - sy * cr)
        up = (sy * sp * cr - cy * sr, cp * cr, sy * sr + cy * sp * cr)
        forward = (sy * cp, -sp, cy * cp)
        return Pose(scaled(right, scale[0]), scaled(up, scale[1]), scaled(forward, scale[2]), at)

    def apply(self, points: Sequence[Vec3]) -> tuple[Vec3, ...]:
        (a, b, c), (d, e, f), (g, h, i), (u, v, w) = self
        return tuple(
            [(a * x + d * y + g * z + u, b * x + e * y + h * z + v, c * x + f * y + i * z + w)
             for x, y, z in points]
        )

    def to_local(self, point: Vec3) -> Vec3:
        """Only for a pose without scale."""
        offset = sub(point, self.origin)
        return dot(offset, self.right), dot(offset, self.up), dot(offset, self.forward)
