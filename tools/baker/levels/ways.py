"""The player's way, and the ways and spawners of cars and trains."""

import math
from itertools import pairwise

from baker.kit.space import Vec3, sub
from baker.levels.plane import Areas, Frame, Polygon, band, steps
from baker.levels.site import PLAYER_LINE, Flow, Site, Span
from baker.source import Source
from baker.template import Node, node

# Room for the longest and widest of each, and a little more.
CAR_LENGTH, CAR_WIDTH = 5.6, 2.8
TRAIN_LENGTH, TRAIN_WIDTH = 26, 3.4
# The share of its set speed that a train really covers, the rest going to its body's damping.
TRAIN_TRACTION = 0.92

_WAYPOINT_SPACING = 5
# The last waypoint lies on the finish line, and the run is won within this of it: half the longest
# car and a little more, so that any car has won once its nose is over the line.
FINISH_RADIUS = 3
# More than anyone will wait for, so that a spawner's run never ends.
_ENDLESS = 1_000_000


def swept(flow: Flow) -> list[Polygon]:
    """The ground that the flow's vehicles pass over."""
    half = (TRAIN_WIDTH if flow.is_train else CAR_WIDTH) / 2
    return [band(a, b._replace(heading=a.heading), -half, half) for a, b in pairwise(flow.path)]


def aimed(frames: list[Frame]) -> list[Frame]:
    """Turns each frame towards the next: traffic follows headings, it does not steer at points."""
    headed = [
        a._replace(heading=math.degrees(math.atan2(b.x - a.x, b.z - a.z)))
        for a, b in pairwise(frames)
    ]
    return [*headed, frames[-1]]


def add_road_traffic(site: Site, source: Source, path: list[Frame]) -> None:
    speed = source.get("speed", 10).number(3, 25)
    flow = Flow(source, aimed(path), speed, source.get("every", [2.6, 3.6]).span(1))
    spawner = {"canRotation": len(path) > 2, "spawnDelay": _range(flow.every), "count": _ENDLESS}
    if "group" in source:
        spawner |= {
            "count": source["group"].integer(1),
            "cycles": _ENDLESS,
            "cycleDelay": _range(source.get("pause", 2.5).span(0)),
        }
    elif "pause" in source:
        source["pause"].fail('needs a "group" to come after')
    _add_spawner(site, flow, "SpawnVantor", "spawners", spawner)


def is_clockwork(lane: Source) -> bool:
    """Whether the lane's cars come without any chance, so that it keeps step with another."""
    spans = [lane[key].span(0) for key in ("every", "pause") if key in lane]
    return "every" in lane and all(least == most for least, most in spans)


def train_speed(source: Source) -> float:
    return source.get("speed", 20).number(14, 40)


def train_pause(source: Source) -> float:
    """The least seconds between one train leaving its way and the next setting off."""
    return source.get("pause", 2).number(0.5)


def add_train(site: Site, source: Source, path: list[Frame], pause: float) -> None:
    flow = Flow(source, aimed(path), train_speed(source), (pause, pause), True)
    _add_spawner(site, flow, "TrainSpawner", "trainSpawners", {"cycleDelay": pause})


def player_stops(site: Site) -> list[float]:
    """The distances of the player's waypoints, up to the finish line. A revive may put the car on
    any of them."""
    traffic = Areas(area for flow in site.flows for area in swept(flow))
    distances = sorted({
        round(distance, 3)
        for stretch in site.route.stretches
        if stretch.start < site.finish
        for distance in steps(stretch.start, min(stretch.end, site.finish), _WAYPOINT_SPACING)
    })
    safe = [
        distance
        for distance in distances[1:-1]
        if not any(start < distance < end for start, end in site.hazards)
        and not traffic.meets(parked_at(site, distance))
    ]
    return [distances[0], *safe, distances[-1]]


def parked_at(site: Site, distance: float) -> Polygon:
    return site.route.at(distance).moved(PLAYER_LINE).around(CAR_WIDTH, CAR_LENGTH)


def player_way(site: Site) -> Node:
    stops = player_stops(site)
    way = _way("PlayerWay", [site.route.at(distance).moved(PLAYER_LINE) for distance in stops])
    waypoints = [child["components"]["Waypoint"] for child in way["children"]]
    waypoints[0]["type"] = "Stop"
    waypoints[-1] |= {"type": "Finish", "radius": FINISH_RADIUS}

    # The car takes its cap from the waypoint ahead, so a zone's waypoints lie further on than it.
    lead = 1.5 * _WAYPOINT_SPACING
    for (start, end), car in site.zones:
        for distance, waypoint in zip(stops, waypoints):
            if start < distance - lead <= end:
                waypoint["settingsFromUnit"] = {
                    "referenceType": "Units", "referenceId": f"vehicles.{car}",
                }
    return way


def _add_spawner(site: Site, flow: Flow, component: str, roster: str, fields: dict) -> None:
    site.flows.append(flow)
    fields = {"speed": _range((flow.speed, flow.speed)), "way": "Way", **fields}
    start = flow.path[0]
    site.add_actor(
        component,
        roster,
        position=start.position(),
        components={component: fields},
        children=[_way("Way", flow.path, start.position())],
    )


def _range(span: Span) -> dict:
    return {"min": span[0], "current": span[1], "max": span[1]}


def _way(name: str, frames: list[Frame], origin: Vec3 = (0, 0, 0)) -> Node:
    children, travelled = [], 0.0
    for index, (frame, following) in enumerate(zip(frames, [*frames[1:], frames[-1]])):
        to_next = math.dist(frame.point(), following.point())
        waypoint = {
            "index": index,
            "direction": frame.pose().forward,
            "distanceFromStart": travelled,
            "distanceToNext": to_next,
        }
        position = sub(frame.position(), origin)
        children.append(node(f"Waypoint {index}", position=position,
                             components={"Waypoint": waypoint}))
        travelled += to_next
    return node(name, components={"Way": {}}, children=children)
