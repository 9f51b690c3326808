"""What a block can carry: the things of Features.json, and speed zones."""

from pathlib import Path

from baker.levels.plane import steps
from baker.levels.route import Stretch
from baker.levels.site import PLAYER_LINE, ROSTERS, Height, Site
from baker.source import Source
from baker.template import Node

FEATURES_FILE = "Features.json"

_ZONE_MARKS = {"boost": "boost_arrow", "limit": "limit_mark"}
_ZONE_MARK_SPACING = 7


def add_features(site: Site, block: Source, stretch: Stretch, catalogue: Source) -> None:
    """Spreads them evenly along the block, but for those written as "name@metres"."""
    entries = block["with"].one_or_more() if "with" in block else []
    for index, entry in enumerate(entries):
        name, _, metres = entry.text().partition("@")
        Source(name, entry.file, entry.place).choice(catalogue.value)
        along = stretch.length * (index + 0.5) / len(entries)
        if metres:
            if not metres.isdecimal() or int(metres) > stretch.length:
                entry.fail(f"must lie 0 to {stretch.length:.0f} whole metres into its block")
            along = int(metres)
        _add_feature(site, entry, catalogue[name], stretch.start + along)


def add_zone(site: Site, block: Source, stretch: Stretch, root: Path) -> None:
    kinds = [kind for kind in _ZONE_MARKS if kind in block]
    if not kinds:
        return
    if len(kinds) > 1:
        block.fail("cannot be both a boost and a limit")

    car = block[kinds[0]].choice([file.stem for file in root.glob("Cars/*.json")])
    if any(other != car and stretch.start - end < 15 for (_, end), other in site.zones):
        block.fail("needs 15 m of plain road after a different zone, or the game ignores it")
    site.zones.append(((stretch.start, stretch.end), car))
    for along in steps(2, stretch.length - 2, _ZONE_MARK_SPACING):
        site.stamp(_ZONE_MARKS[kinds[0]], stretch.at(along).moved(PLAYER_LINE), Height.MARKING)


def _add_feature(site: Site, entry: Source, pieces: Source, distance: float) -> None:
    actors: dict[str | None, list[Node]] = {}
    for piece in pieces:
        piece.allow("template", "shape", "list", "places", "turn", "size")
        roster = piece["list"].choice(ROSTERS) if "list" in piece else None
        for place in piece["places"]:
            right, ahead = place.numbers(2)
            frame = site.route.at(distance + ahead)
            frame = frame.moved(PLAYER_LINE + right, 0, piece.get("turn", 0).number())
            if "shape" in piece:
                site.stamp(site.library.read_name(piece["shape"]), frame)
            else:
                actor = site.place(piece["template"].text(), roster, frame)
                actors.setdefault(roster, []).append(actor)
            if "size" in piece:
                area = frame.around(*piece["size"].numbers(2))
                site.taken.add(area)
                site.standing.append((entry, area))
            if roster in ("restorableObstacles", "obstaclesWithChasing") and abs(right) < 2:
                site.hazards.append((distance + ahead - 4, distance + ahead + 4))
    _link_pursuit(pieces, actors)


def _link_pursuit(pieces: Source, actors: dict[str | None, list[Node]]) -> None:
    pursuers, triggers = actors.get("chasers", []), actors.get("obstaclesWithChasing", [])
    if len(pursuers) != min(len(triggers), 1):
        pieces.fail("a pursuit takes one of chasers and some obstaclesWithChasing")
    for trigger in triggers:
        trigger["components"] = {"ObstacleWithChasing": {"chaser": pursuers[0]["name"]}}
