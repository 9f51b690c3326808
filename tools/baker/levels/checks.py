"""Mistakes that would break a level without any error in the game."""

import math
from itertools import combinations, pairwise

from baker.levels import ways
from baker.levels.plane import Areas, Frame, overlap, steps
from baker.levels.site import Flow, Site
from baker.levels.streets import MAIN_HALF_WIDTH
from baker.source import Source

# The scenery's share of a frame; the rest is for vehicles, effects and the interface.
_MOST_TRIANGLES = 13000
_MOST_MESHES = 50

# How road vehicles drive: the fixed step, their turn rate, and when a waypoint counts as reached.
_STEP = 0.02
_TURN_RATE = 6
_POINT_DISTANCE = 2


def check_layout(site: Site, level: Source) -> None:
    _check_crossways(site)
    for flow in site.flows:
        _check_spacing(flow)
        _check_followed(flow)

    ends = (("start", 0), ("finish", site.finish))
    for flow in site.flows:
        lane = Areas(ways.swept(flow))
        for name, distance in ends:
            if lane.meets(ways.parked_at(site, distance)):
                flow.source.fail(f"runs over the {name}; put more road between them")
        for source, area in site.standing:
            if lane.meets(area):
                source.fail(f"stands in the way of {flow.source.place}")

    for first, second in combinations(site.flows, 2):
        if any(overlap(a, b) for a in ways.swept(first) for b in ways.swept(second)):
            second.source.fail(f"meets {first.source.place}, and traffic gives way to nothing")
    _check_line(site, level)
    _check_finish(site, level)


def check_budget(site: Site, level: Source) -> None:
    triangles, meshes = site.chunks.busiest_view(site.view)
    if triangles > _MOST_TRIANGLES or meshes > _MOST_MESHES:
        level.fail(
            f"shows {triangles} triangles in {meshes} meshes at once, and may show "
            f"{_MOST_TRIANGLES} in {_MOST_MESHES}; spread its blocks out or thin its theme"
        )


def _check_crossways(site: Site) -> None:
    for first, second in combinations(site.crossways, 2):
        if first.source is not second.source and overlap(first.area, second.area):
            second.source.fail(f"runs into {first.source.place}; put more road between them")

    sight = site.view.sight
    for distance in steps(-sight.behind_car, site.route.length + sight.ahead_of_car, 4):
        road = site.route.at(distance).around(2 * MAIN_HALF_WIDTH, 0.1)
        for crossway in site.crossways:
            start, end = crossway.span
            if not start <= distance <= end and overlap(road, crossway.area):
                crossway.source.fail(f"crosses the road again {distance:.0f} m from the start")


def _check_spacing(flow: Flow) -> None:
    if not flow.is_train and flow.speed * flow.every[0] < ways.CAR_LENGTH + 1:
        flow.source.fail("its cars would touch; raise speed or every")


def _check_followed(flow: Flow) -> None:
    """Drives the way as a road vehicle does; one that misses a waypoint never finds it again."""
    car = flow.path[0]
    for last, target in pairwise(flow.path):
        patience = math.dist(car.point(), target.point()) / (flow.speed * _STEP) + 50
        while math.dist(car.point(), target.point()) >= _POINT_DISTANCE:
            car = car.moved(0, flow.speed * _STEP, _shortest_turn(car, last) * _TURN_RATE * _STEP)
            patience -= 1
            if patience < 0:
                flow.source.fail("its cars are too fast for the corners; lower speed")


def _shortest_turn(car: Frame, target: Frame) -> float:
    return (target.heading - car.heading + 180) % 360 - 180


def _check_finish(site: Site, level: Source) -> None:
    """A car that lets go with its nose on the line may stop there at once, since it may be rolling
    as slowly as it likes. So even the longest must have come within the last waypoint's radius."""
    if ways.player_stops(site)[-1] - ways.FINISH_RADIUS > site.finish - ways.CAR_LENGTH / 2:
        level.fail("a car could stop on the finish line without winning; move its last waypoint")


def _check_line(site: Site, level: Source) -> None:
    """Waypoints are left out where a revive would be unsafe, which must not cut a bend."""
    for start, end in pairwise(ways.player_stops(site)):
        a, middle, b = (site.route.at(d).point() for d in (start, (start + end) / 2, end))
        if math.dist(middle, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)) > 1.5:
            level.fail(f"the car would cut the bend {start:.0f} m from the start; clear it")
