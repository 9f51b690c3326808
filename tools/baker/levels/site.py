"""A level while it is being built."""

import random
from collections import Counter, defaultdict
from collections.abc import Callable
from dataclasses import dataclass, field

from baker.kit.library import Library
from baker.kit.mesh import Mesh, placed
from baker.kit.shapes import flat
from baker.kit.space import Vec3
from baker.levels.chunks import Chunks
from baker.levels.plane import Areas, Frame, Polygon
from baker.levels.route import Route, View
from baker.levels.theme import Theme
from baker.source import Source
from baker.template import Node, node

LANE_WIDTH = 3.8
# From the middle of the road to the player's line.
PLAYER_LINE = LANE_WIDTH / 2

# The lists of LevelVantor.
ROSTERS = (
    "trainSpawners", "spawners", "barriers", "restorableObstacles", "obstaclesWithChasing",
    "rewards", "chasers", "adinmoBanners",
)

Span = tuple[float, float]


class Height:
    """Flat things are stacked a little apart, so that the higher simply covers the lower."""

    GROUND = -0.08
    PAVEMENT = -0.045
    KERB = -0.03
    BALLAST = -0.015
    ROAD = 0.0
    MARKING = 0.02
    SHADOW = 0.045
    LAMPLIGHT = 0.06


@dataclass(frozen=True)
class Street:
    # The middle line, by distance along it.
    at: Callable[[float], Frame]
    # Where it is cut into straight pieces.
    joints: list[float]
    lanes: int = 2
    is_main: bool = False


@dataclass(frozen=True)
class Flow:
    """The way of one spawner's cars or trains."""

    source: Source
    # Each heads for the next.
    path: list[Frame]
    speed: float
    # Seconds between two vehicles.
    every: Span
    is_train: bool = False


@dataclass(frozen=True)
class Crossway:
    """A side street, railway or river, and the stretch of the route that may touch it."""

    source: Source
    area: Polygon
    span: Span


@dataclass
class Site:
    route: Route
    view: View
    theme: Theme
    library: Library
    chunks: Chunks
    chance: random.Random

    streets: list[Street] = field(default_factory=list)
    crossways: list[Crossway] = field(default_factory=list)
    flows: list[Flow] = field(default_factory=list)
    # Spans of z.
    rivers: list[Span] = field(default_factory=list)

    # Spans of the route: without a road, without a safe place to revive, and with a speed zone.
    gaps: list[Span] = field(default_factory=list)
    hazards: list[Span] = field(default_factory=list)
    zones: list[tuple[Span, str]] = field(default_factory=list)
    # The distance of the finish line, where the player's way ends.
    finish: float = 0.0
    # Seconds that a barrier stays down, and that its arm takes to swing.
    barrier_times: Span = (0.0, 0.0)

    # Ground that vehicles use, that people walk on, that something stands on, and without dashes.
    roadways: Areas = field(default_factory=Areas)
    pavements: Areas = field(default_factory=Areas)
    taken: Areas = field(default_factory=Areas)
    unmarked: Areas = field(default_factory=Areas)
    # What stands idle on the level and must be clear of traffic.
    standing: list[tuple[Source, Polygon]] = field(default_factory=list)

    colliders: list[Node] = field(default_factory=list)
    actors: list[Node] = field(default_factory=list)
    rosters: dict[str, list[str]] = field(default_factory=lambda: defaultdict(list))
    _name_counts: Counter = field(default_factory=Counter)

    def paint(self, polygon: Polygon, y: float, colour: str) -> None:
        self.draw([flat(polygon, y, colour)])

    def draw(self, mesh: Mesh) -> None:
        self.chunks.add(mesh, self.theme.base)

    def stamp(self, shape: str, frame: Frame, y: float = 0) -> None:
        self.draw(placed(self.library.mesh(shape), frame.pose(y)))

    def add_actor(self, kind: str, roster: str | None, **keys: object) -> Node:
        """A node with logic, under a name of its own by which others refer to it."""
        self._name_counts[kind] += 1
        actor = node(f"{kind} {self._name_counts[kind]}", **keys)
        self.actors.append(actor)
        if roster:
            self.rosters[roster].append(actor["name"])
        return actor

    def place(self, template: str, roster: str | None, frame: Frame) -> Node:
        kind = template.rpartition("/")[2]
        pose = {"position": frame.position(), "rotation": (0, frame.heading, 0)}
        return self.add_actor(kind, roster, include=template, **pose)

    def add_box(self, name: str, layer: str, centre: Vec3, size: Vec3) -> None:
        """Fixed ground, or on the Death layer a trigger."""
        collider = {"size": size, "isTrigger": layer == "Death"}
        components = {"BoxCollider": collider}
        self.colliders.append(node(name, layer=layer, position=centre, components=components))
