"""Lays out side streets, and draws every street with its kerbs, pavements and markings."""

import math
from itertools import pairwise

from baker.levels.plane import Frame, band, steps
from baker.levels.route import Stretch
from baker.levels.site import LANE_WIDTH, Crossway, Height, Site, Street
from baker.source import Source

PAVEMENT_WIDTH = 1.9
# Streets and rails go on this far out of sight, for a camera that follows a flying wreck.
OVERRUN = 16

_KERB_WIDTH = 0.35
_PIECE_LENGTH = 12
_BEND_PIECE_LENGTH = 4
_SLAB_LENGTH = 3
_DASH_LENGTH, _DASH_PERIOD = 2.2, 5
_ZEBRA_DEPTH = 2.2
_CORNER_CUT = 1.8


def half_width(lanes: int) -> float:
    return lanes * LANE_WIDTH / 2 + 0.2


MAIN_HALF_WIDTH = half_width(2)


def add_main_street(site: Site) -> None:
    route, sight = site.route, site.view.sight
    joints = steps(-sight.behind_car - OVERRUN, 0, _PIECE_LENGTH)
    for stretch in route.stretches:
        longest = _BEND_PIECE_LENGTH if stretch.turn else _PIECE_LENGTH
        joints += steps(stretch.start, stretch.end, longest)
    joints += steps(route.length, route.length + sight.ahead_of_car + OVERRUN, _PIECE_LENGTH)
    joints += [edge for gap in site.gaps for edge in gap]
    site.streets.insert(0, Street(route.at, sorted({round(j, 3) for j in joints}), is_main=True))


def kerb_distance(slant: float, right: float) -> float:
    """How far a crossway runs from the middle of the road to its kerb, `right` of its own middle."""
    angle = math.radians(slant)
    return MAIN_HALF_WIDTH / math.cos(angle) + right * math.tan(angle)


def add_side_street(
    site: Site, source: Source, stretch: Stretch, mouth: Frame, lanes: int, slant: float = 0
) -> None:
    """It leaves the middle of the road at `mouth` and runs straight out of sight."""
    half = half_width(lanes)
    length = site.view.reach(mouth, OVERRUN)
    outer = half + PAVEMENT_WIDTH
    first = min(kerb_distance(slant, right) for right in (-outer, outer))
    clear = max(kerb_distance(slant, right) for right in (-half, half))
    joints = steps(first, length, _PIECE_LENGTH)
    site.streets.append(Street(lambda along: mouth.moved(0, along), joints, lanes))
    area = mouth.rectangle(-half, half, clear, site.view.reach(mouth, 0))
    site.crossways.append(Crossway(source, area, (stretch.start, stretch.end)))

    for side in (-1, 1):
        corner = mouth.moved(side * half, kerb_distance(slant, side * half))
        for cut, y, colour in ((0, Height.ROAD, "road"), (0.85, Height.KERB, "kerb")):
            size = _CORNER_CUT + cut
            along_kerb = corner.moved(turn=-slant).point(side * size)
            wedge = [corner.point(), along_kerb, corner.point(0, size)]
            site.paint(wedge, y, colour)
            site.taken.add(wedge)
    paint_zebra(site, mouth.moved(0, clear + _CORNER_CUT + _ZEBRA_DEPTH / 2), lanes)
    site.unmarked.add(mouth.rectangle(-half, half, -outer, clear + _CORNER_CUT))


def paint_zebra(site: Site, middle: Frame, lanes: int = 2) -> None:
    edge = half_width(lanes) - 0.75
    for right in steps(-edge, edge, 1.2):
        site.paint(middle.moved(right).around(0.6, _ZEBRA_DEPTH), Height.MARKING, "marking")
    site.unmarked.add(middle.around(2 * edge, _ZEBRA_DEPTH + 1.5))


def draw_streets(site: Site) -> None:
    for street in site.streets:
        gaps = site.gaps if street.is_main else []
        for start, end in pairwise(street.joints):
            if not any(low < (start + end) / 2 < high for low, high in gaps):
                _draw_piece(site, street, street.at(start), street.at(end))
        _draw_dashes(site, street)


def _draw_piece(site: Site, street: Street, start: Frame, end: Frame) -> None:
    half = half_width(street.lanes)
    kerb, outer = half + _KERB_WIDTH, half + PAVEMENT_WIDTH
    road = band(start, end, -half, half)
    site.paint(road, Height.ROAD, "road")
    site.roadways.add(road)
    site.pavements.add(band(start, end, -outer, outer))
    for side in (-1, 1):
        site.paint(band(start, end, side * half, side * kerb), Height.KERB, "kerb")

    length = math.dist(start.point(), end.point())
    cuts = steps(0, 1, 1 / (2 * math.ceil(length / 2 / _SLAB_LENGTH)))
    for index, (a, b) in enumerate(pairwise(start.towards(end, cut) for cut in cuts)):
        colour = "pavement" if index % 2 else "pavement*0.955"
        for side in (-1, 1):
            site.paint(band(a, b, side * kerb, side * outer), Height.PAVEMENT, colour)


def _draw_dashes(site: Site, street: Street) -> None:
    lines = [(lane - street.lanes / 2) * LANE_WIDTH for lane in range(1, street.lanes)]
    for along in range(int(street.joints[0]) + 2, int(street.joints[-1]) - 2, _DASH_PERIOD):
        for right in lines:
            dash = street.at(along).moved(right).around(0.24, _DASH_LENGTH)
            if not site.unmarked.meets(dash):
                site.paint(dash, Height.MARKING, "marking")
