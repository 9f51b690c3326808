"""Draws a mesh into a picture without a graphics card."""

import math
from collections.abc import Sequence
from dataclasses import dataclass

from baker.kit.mesh import Mesh
from baker.kit.palette import Palette, Rgb
from baker.kit.png import encode_png
from baker.kit.space import Pose, Vec3, dot, normal_of, sub, unit

_TO_SUN = unit((0.35, 0.8, 0.55))
_SUN = (0.44, 0.41, 0.34)
_AMBIENT = (0.7, 0.71, 0.78)


@dataclass(frozen=True)
class Camera:
    pose: Pose
    # In pixels.
    focal_length: float
    centre: tuple[float, float]

    def project(self, point: Vec3) -> Vec3:
        """Pixel column and row, and the reciprocal of the depth."""
        x, y, z = self.pose.to_local(point)
        zoom = self.focal_length / z
        return self.centre[0] + x * zoom, self.centre[1] - y * zoom, 1 / z

    def faces(self, points: Sequence[Vec3]) -> bool:
        return dot(normal_of(points), sub(self.pose.origin, points[0])) > 0


def draw(mesh: Mesh, palette: Palette, camera: Camera, width: int, height: int) -> bytes:
    """A PNG with a clear background. The whole mesh must lie in front of the camera."""
    canvas = _Canvas(width, height)
    for points, colour in mesh:
        if camera.faces(points):
            pixel = _lit(palette.rgb(colour), normal_of(points))
            corners = [camera.project(point) for point in points]
            for i in range(1, len(corners) - 1):
                canvas.fill((corners[0], corners[i], corners[i + 1]), pixel)
    return encode_png([b"".join(row) for row in canvas.pixels])


def _lit(rgb: Rgb, normal: Vec3) -> bytes:
    sun = max(0.0, dot(normal, _TO_SUN))
    light = (ambient + sun * direct for ambient, direct in zip(_AMBIENT, _SUN))
    return bytes([*(min(255, round(c * level)) for c, level in zip(rgb, light)), 255])


class _Canvas:
    def __init__(self, width: int, height: int) -> None:
        self.width = width
        self.pixels = [[bytes(4)] * width for _ in range(height)]
        self.nearness = [[0.0] * width for _ in range(height)]

    def fill(self, corners: Sequence[Vec3], pixel: bytes) -> None:
        top, middle, bottom = sorted(corners, key=lambda corner: corner[1])
        for y in range(max(0, math.ceil(top[1])), min(len(self.pixels), math.ceil(bottom[1]))):
            short_edge = (top, middle) if y < middle[1] else (middle, bottom)
            ends = sorted((_cross_row(top, bottom, y), _cross_row(*short_edge, y)))
            self._fill_span(y, *ends[0], *ends[1], pixel)

    def _fill_span(self, y: int, x0: float, w0: float, x1: float, w1: float, pixel: bytes) -> None:
        pixels, nearness = self.pixels[y], self.nearness[y]
        slope = (w1 - w0) / ((x1 - x0) or 1)
        for x in range(max(0, math.ceil(x0)), min(self.width, math.ceil(x1))):
            w = w0 + (x - x0) * slope
            if w > nearness[x]:
                nearness[x] = w
                pixels[x] = pixel


def _cross_row(a: Vec3, b: Vec3, y: float) -> tuple[float, float]:
    t = (y - a[1]) / (b[1] - a[1])
    return a[0] + (b[0] - a[0]) * t, a[2] + (b[2] - a[2]) * t
