"""The ground, and the rivers that cut it from side to side."""

from itertools import pairwise
from random import Random

from baker.kit.mesh import Face
from baker.levels.plane import Frame, Point, steps
from baker.levels.route import Stretch
from baker.levels.site import Crossway, Height, Site
from baker.source import Source

WATER_LEVEL = -1.7

_TILE = 10
_FACET_JITTER = 2.2
_GROUND_SHADES = ("ground", "ground*0.98", "ground*0.96")
# The ground goes on this far out of sight, for a camera that follows a flying wreck.
_MARGIN = 30
_BANK_WIDTH = 0.9
_SOLID_DEPTH = 6
_SOLID_MARGIN = 150
# A wheel may dip this far over the edge before the car counts as lost.
_DEATH_DEPTH = 0.45


def add_river(site: Site, source: Source, stretch: Stretch, start: float, width: float) -> None:
    near = stretch.at(start)
    if abs(near.heading) > 0.01:
        source.fail("must head straight up the screen; undo the bends before it")

    (left, _), (right, _) = site.view.extent(_MARGIN)
    area = Frame(0, near.z).rectangle(left, right, 0, width)
    site.rivers.append((near.z, near.z + width))
    site.crossways.append(Crossway(source, area, (stretch.start, stretch.end)))
    site.taken.add(area)

    for x0, x1 in pairwise(steps(left, right, _TILE)):
        if site.view.sees((x0, near.z), _MARGIN):
            _draw_river(site, x0, x1, near.z, near.z + width)

    middle = near.z + width / 2
    _add_slab(site, "River bed", "Default", middle, width, WATER_LEVEL - 0.6)
    _add_slab(site, "Water", "Death", middle, width, -_DEATH_DEPTH)


def draw_ground(site: Site) -> None:
    (left, near), (right, far) = site.view.extent(_MARGIN)
    edges = [near, *(edge for river in site.rivers for edge in river), far]
    for start, end in zip(edges[0::2], edges[1::2]):
        _add_slab(site, "Ground", "Default", (start + end) / 2, end - start, 0)
        _draw_facets(site, steps(left, right, _TILE), steps(start, end, _TILE))


def _draw_facets(site: Site, columns: list[float], rows: list[float]) -> None:
    """Uneven triangles in faintly different shades, which make speed felt on open ground."""
    # A chance of its own, so that a change here leaves the scenery where it is.
    chance = Random(len(rows))

    def corner(x: float, z: float) -> Point:
        dx, dz = (chance.uniform(-_FACET_JITTER, _FACET_JITTER) for _ in range(2))
        # The first and last rows may be a river's edge, which is straight.
        return x + dx, z if z in (rows[0], rows[-1]) else z + dz

    grid = [[corner(x, z) for x in columns] for z in rows]
    for near, far in pairwise(grid):
        for (a, d), (b, c) in zip(pairwise(near), pairwise(far)):
            if not site.view.sees(a, _MARGIN):
                continue
            for facet in chance.choice((([a, b, c], [a, c, d]), ([a, b, d], [b, c, d]))):
                site.paint(facet, Height.GROUND, chance.choice(_GROUND_SHADES))


def _add_slab(site: Site, name: str, layer: str, z: float, length: float, top: float) -> None:
    (left, _), (right, _) = site.view.extent(_SOLID_MARGIN)
    centre = ((left + right) / 2, top - _SOLID_DEPTH / 2, z)
    site.add_box(name, layer, centre, (right - left, _SOLID_DEPTH, length))


def _draw_river(site: Site, x0: float, x1: float, near: float, far: float) -> None:
    shore = far - _BANK_WIDTH
    profile = (
        (Height.GROUND, near, "bank"),
        (WATER_LEVEL, near + _BANK_WIDTH, "water"),
        (WATER_LEVEL, shore - 1.6, "water*1.08"),
        (WATER_LEVEL, shore - 0.35, "white"),
        (WATER_LEVEL, shore, "bank"),
        (Height.GROUND - 0.35, far - 0.1, "ground*0.8"),
        (Height.GROUND, far, ""),
    )
    site.draw([
        Face(((x0, y0, z0), (x0, y1, z1), (x1, y1, z1), (x1, y0, z0)), colour)
        for (y0, z0, colour), (y1, z1, _) in pairwise(profile)
    ])
    for _ in range(int((far - near) / 4)):
        ripple = Frame(site.chance.uniform(x0, x1), site.chance.uniform(near + 2, shore - 2))
        size = site.chance.uniform(1, 2.6)
        site.paint(ripple.around(size, 0.22), WATER_LEVEL + 0.03, "water*1.35")
