"""A mesh is a list of flat, convex faces, each with the name of its colour."""

from collections.abc import Sequence
from typing import NamedTuple

from baker.kit.space import Pose, Vec3, normal_of


class Face(NamedTuple):
    points: tuple[Vec3, ...]
    colour: str


Mesh = list[Face]


def placed(mesh: Mesh, pose: Pose) -> Mesh:
    return [Face(pose.apply(points), colour) for points, colour in mesh]


def mirrored(mesh: Mesh) -> Mesh:
    """The image on the other side of x = 0."""
    return [
        Face(tuple((-x, y, z) for x, y, z in reversed(points)), colour) for points, colour in mesh
    ]


def bounds(mesh: Mesh) -> tuple[Vec3, Vec3]:
    xs, ys, zs = zip(*(point for face in mesh for point in face.points))
    return (min(xs), min(ys), min(zs)), (max(xs), max(ys), max(zs))


def triangle_count(mesh: Mesh) -> int:
    return sum(len(face.points) - 2 for face in mesh)


def loft(rings: Sequence[Sequence[Vec3]], colours: Sequence[str]) -> Mesh:
    """A closed skin over rings of equally many points, which wind about the way they follow.

    The colours are those of the bands between the rings and then of the last cap; when there are
    fewer, the last one goes on. Points may coincide, as at the tip of a cone.
    """

    def colour(band: int) -> str:
        return colours[min(band, len(colours) - 1)]

    faces = [Face(tuple(reversed(rings[0])), colour(0))]
    for band, (low, high) in enumerate(zip(rings, rings[1:])):
        for i in range(len(low)):
            faces.append(Face((low[i - 1], low[i], high[i], high[i - 1]), colour(band)))
    faces.append(Face(tuple(rings[-1]), colour(len(rings) - 1)))
    return [face for face in map(_without_repeats, faces) if _has_area(face)]


def _without_repeats(face: Face) -> Face:
    points = [tuple(round(value, 5) for value in point) for point in face.points]
    return Face(tuple(dict.fromkeys(points)), face.colour)


def _has_area(face: Face) -> bool:
    return len(face.points) >= 3 and any(normal_of(face.points))
