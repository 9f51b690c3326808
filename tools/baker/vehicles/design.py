"""A vehicle as its file describes it."""

from __future__ import annotations

from dataclasses import dataclass

from baker.kit.library import Library
from baker.kit.mesh import Mesh, bounds, placed
from baker.kit.palette import Palette, read_hex
from baker.kit.space import Pose, Vec3
from baker.source import Source


@dataclass(frozen=True)
class Wheel:
    hub: Vec3
    radius: float
    width: float
    is_front: bool
    # A right-hand wheel about the x axis, of radius and width one.
    shape: str

    @property
    def turn(self) -> Vec3:
        return 0, 180 if self.hub[0] < 0 else 0, 0

    @property
    def scale(self) -> Vec3:
        return self.width, self.radius, self.radius


@dataclass(frozen=True)
class Seat:
    at: Vec3
    figures: list[str]


@dataclass(frozen=True)
class Design:
    body: Mesh
    # The body on its wheels.
    whole: Mesh
    wheels: list[Wheel]
    seats: list[Seat]
    # One for each colour that the vehicle comes in.
    palettes: list[Palette]
    # The nodes under the model's "effects", as a template writes them.
    effects: list[dict]

    @staticmethod
    def read(source: Source, library: Library) -> Design:
        source.allow("paints", "wheels", "seats", "effects", "body")
        body = library.build(source["body"])
        wheels = _read_wheels(source["wheels"], library) if "wheels" in source else []
        tyres = [placed(library.mesh(w.shape), Pose.of(w.hub, w.turn, w.scale)) for w in wheels]
        return Design(
            body=body,
            whole=sum(tyres, body),
            wheels=wheels,
            seats=[_read_seat(seat, library) for seat in source.get("seats", [])],
            palettes=[_read_paint(paint, library) for paint in source["paints"].one_or_more()],
            effects=[effect.value for effect in source.get("effects", [])],
        )

    def bounds(self) -> tuple[Vec3, Vec3]:
        return bounds(self.whole)


def _read_paint(source: Source, library: Library) -> Palette:
    colours = [read_hex(colour) for colour in source]
    if len(colours) != 2:
        source.fail("must be two colours, the paint and the accent")
    return library.palette.overlaid({"paint": colours[0], "accent": colours[1]})


def _read_seat(source: Source, library: Library) -> Seat:
    source.allow("at", "figures")
    figures = [library.read_name(figure) for figure in source["figures"].one_or_more()]
    return Seat(source["at"].numbers(3), figures)


def _read_wheels(source: Source, library: Library) -> list[Wheel]:
    source.allow("shape", "radius", "width", "track", "axles")
    shape = library.read_name(source["shape"])
    radius, width, track = (source[key].number(0.05) for key in ("radius", "width", "track"))
    axles = [axle.number() for axle in source["axles"]]
    if len(axles) < 2:
        source["axles"].fail("needs a front and a rear axle")

    return [
        Wheel((side * track / 2, radius, z), radius, width, z == max(axles), shape)
        for z in axles
        for side in (-1, 1)
    ]
