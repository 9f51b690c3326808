"""The parametric shapes. Each stands on y = 0, centred on the origin, unless it says otherwise."""

import math
from collections.abc import Sequence
from dataclasses import dataclass

from baker.kit.mesh import Face, Mesh, loft
from baker.kit.space import Vec3, add, lerp, normal_of, scaled

# How far a painted-on detail stands off its surface, so that the two never flicker.
DECAL_LIFT = 0.015


@dataclass(frozen=True)
class Windows:
    """A grid of panes on the four walls of a box."""

    colour: str
    # Panes across the front, each side and the back; and rows of them.
    columns: tuple[int, int, int]
    rows: int
    # The share of its cell that a pane fills, across and up.
    fill: tuple[float, float]
    # The part of the walls' height that the grid covers.
    span: tuple[float, float]


def box(
    size: Vec3,
    colours: Sequence[str],
    top: tuple[float, float] | None = None,
    lean: float = 0,
    bevel: float = 0,
    corner: float = 0,
    windows: Windows | None = None,
) -> Mesh:
    """`top` is the width and length of the top, which `lean` moves forward.

    A second colour is that of the top with its bevel. `corner` cuts off the upright edges.
    """
    width, height, length = size
    top_width, top_length = top or (width, length)

    def ring(y: float, inset: float, cut: float) -> list[Vec3]:
        t = y / height
        x = (width + (top_width - width) * t) / 2 - inset
        z = (length + (top_length - length) * t) / 2 - inset
        half = [(x, z - cut), (x, cut - z), (x - cut, -z), (cut - x, -z)]
        return [(a, y, b + lean * t) for a, b in half + [(-a, -b) for a, b in half]]

    rings = [ring(0, 0, corner), ring(height - bevel, 0, corner)]
    if bevel:
        rings.append(ring(height, bevel, corner * 0.6))
    mesh = loft(rings, colours)
    if windows:
        low, high = rings[:2]
        front, side, back = windows.columns
        for i, columns in zip((0, 2, 4, 6), (side, back, side, front)):
            mesh += _panes((low[i], low[i + 1], high[i + 1], high[i]), columns, windows)
    return mesh


def _panes(wall: Sequence[Vec3], columns: int, windows: Windows) -> Mesh:
    lift = scaled(normal_of(wall), DECAL_LIFT)
    bottom, top = windows.span

    def point(u: float, v: float) -> Vec3:
        v = bottom + (top - bottom) * v
        return add(lerp(lerp(wall[0], wall[1], u), lerp(wall[3], wall[2], u), v), lift)

    def cells(count: int, fill: float) -> list[tuple[float, float]]:
        return [((i + 0.5 - fill / 2) / count, (i + 0.5 + fill / 2) / count) for i in range(count)]

    return [
        Face((point(u0, v0), point(u1, v0), point(u1, v1), point(u0, v1)), windows.colour)
        for u0, u1 in cells(columns, windows.fill[0])
        for v0, v1 in cells(windows.rows, windows.fill[1])
    ]


def hull(
    sections: Sequence[Sequence[float]],
    colour: str,
    bevel: float = 0,
    stripe: tuple[str, float] | None = None,
) -> Mesh:
    """A body along z, from sections of z, width, bottom and top listed from tail to nose."""
    rings = []
    for z, width, bottom, top in sections:
        x, edge = width / 2, min(bevel, (top - bottom) / 2, width / 3)
        side = [(x, bottom, z), (x, top - edge, z), (x - edge, top, z)]
        rings.append(side + [(-a, y, z) for a, y, _ in reversed(side)])
    mesh = loft(rings, [colour])

    if stripe:
        x = stripe[1] / 2
        spine = [(top + DECAL_LIFT, z) for z, _, _, top in sections]
        for back, front in zip(spine, spine[1:]):
            mesh.append(Face(((-x, *back), (-x, *front), (x, *front), (x, *back)), stripe[0]))
    return mesh


def lathe(
    profile: Sequence[Sequence[float]], colours: Sequence[str], sides: int, half: bool = False
) -> Mesh:
    """Radius and height pairs, bottom first, spun about y. `half` keeps only the +x half."""
    if half:
        angles = [math.pi * (i / sides - 0.5) for i in range(sides + 1)]
    else:
        angles = [math.tau * (i + 0.5) / sides for i in range(sides)]
    rings = [[(r * math.cos(a), y, -r * math.sin(a)) for a in angles] for r, y in profile]
    return loft(rings, colours)


def ball(radius: float, colours: Sequence[str], sides: int) -> Mesh:
    """Centred on the origin, with flat poles."""
    bands = max(2, sides // 2)
    angles = [math.pi * (i + 0.5) / (bands + 1) for i in range(bands + 1)]
    return lathe([(radius * math.sin(a), -radius * math.cos(a)) for a in angles], colours, sides)


def plate(width: float, length: float, colour: str) -> Mesh:
    """One quad that faces up."""
    x, z = width / 2, length / 2
    return [Face(((-x, 0, -z), (-x, 0, z), (x, 0, z), (x, 0, -z)), colour)]


def flat(corners: Sequence[Sequence[float]], y: float, colour: str) -> Face:
    """A convex polygon in x and z that faces up, whichever way it was wound."""
    points = tuple((x, y, z) for x, z in corners)
    return Face(points if normal_of(points)[1] > 0 else points[::-1], colour)


def panel(width: float, height: float, colour: str) -> Mesh:
    """One upright quad that faces back, towards the camera."""
    x = width / 2
    return [Face(((-x, 0, 0), (-x, height, 0), (x, height, 0), (x, 0, 0)), colour)]


def disc(radius: float, colour: str, sides: int) -> Mesh:
    """One round face that faces up."""
    return lathe([(radius, 0)], [colour], sides)[1:]
