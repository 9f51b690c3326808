"""Builds meshes from the lists of parts that designers write; docs/content.md has the format."""

from __future__ import annotations

from collections.abc import Iterable
from pathlib import Path

from baker.kit import shapes
from baker.kit.mesh import Mesh, mirrored, placed
from baker.kit.palette import Palette
from baker.kit.space import Pose, scaled
from baker.source import Source

_PLACEMENT = ("at", "turn", "scale", "repeat", "mirror")
_OPTIONS = {
    "box": ("colour", "top", "lean", "bevel", "round", "windows"),
    "hull": ("colour", "bevel", "stripe"),
    "lathe": ("colour", "sides", "half"),
    "cylinder": ("colour", "sides", "half"),
    "ball": ("colour", "sides"),
    "disc": ("colour", "sides"),
    "plate": ("colour",),
    "panel": ("colour",),
    "polygon": ("colour",),
    "use": (),
}


class Library:
    """The named shapes of some files, each built on first use."""

    def __init__(self, root: Path, files: Iterable[str]) -> None:
        self.palette = Palette.load(root)
        self._sources: dict[str, Source] = {}
        self._meshes: dict[str, Mesh | None] = {}
        for file in files:
            for name, parts in Source.load(root, file).members():
                if name in self._sources:
                    parts.fail(f"is already in {self._sources[name].file}")
                self._sources[name] = parts

    @property
    def names(self) -> list[str]:
        return list(self._sources)

    def mesh(self, name: str) -> Mesh:
        if name not in self._meshes:
            self._meshes[name] = None
            self._meshes[name] = self.build(self._sources[name])
        mesh = self._meshes[name]
        if mesh is None:
            self._sources[name].fail("uses itself")
        return mesh

    def read_name(self, source: Source) -> str:
        return source.choice(self._sources)

    def build(self, parts: Source) -> Mesh:
        mesh = [face for part in parts for face in _place(self._shape(part), part)]
        if not mesh:
            parts.fail("has nothing to draw")
        return mesh

    def _shape(self, part: Source) -> Mesh:
        kind = part.kind(_OPTIONS)
        part.allow(kind, *_OPTIONS[kind], *_PLACEMENT)
        size = part[kind]
        if kind == "use":
            return self.mesh(self.read_name(size))

        colours = [self.palette.read(colour) for colour in part["colour"].one_or_more()]
        sides = part.get("sides", 6).integer(3, 64)
        half = part.get("half", False).flag()
        match kind:
            case "box":
                return self._box(part, colours)
            case "hull":
                return self._hull(part, colours[0])
            case "lathe":
                profile = [point.numbers(2) for point in size.one_or_more()]
                return shapes.lathe(profile, colours, sides, half)
            case "cylinder":
                radius, height = size.numbers(2)
                return shapes.lathe([(radius, 0), (radius, height)], colours, sides, half)
            case "ball":
                return shapes.ball(size.number(0), colours, sides)
            case "disc":
                return shapes.disc(size.number(0), colours[0], sides)
            case "plate":
                return shapes.plate(*size.numbers(2), colours[0])
            case "polygon":
                corners = [corner.numbers(2) for corner in size]
                if len(corners) < 3:
                    size.fail("needs three or more corners")
                return [shapes.flat(corners, 0, colours[0])]
            case _:
                return shapes.panel(*size.numbers(2), colours[0])

    def _box(self, part: Source, colours: list[str]) -> Mesh:
        size = part["box"].numbers(3)
        if min(size) <= 0:
            part["box"].fail("must be above zero in every direction")
        return shapes.box(
            size,
            colours,
            top=part["top"].numbers(2) if "top" in part else None,
            lean=part.get("lean", 0).number(),
            bevel=part.get("bevel", 0).number(0, size[1]),
            corner=part.get("round", 0).number(0),
            windows=self._windows(part["windows"]) if "windows" in part else None,
        )

    def _windows(self, source: Source) -> shapes.Windows:
        source.allow("colour", "columns", "rows", "fill", "span")
        return shapes.Windows(
            colour=self.palette.read(source.get("colour", "glass")),
            columns=tuple(map(int, source.get("columns", [1, 2, 1]).numbers(3))),
            rows=source.get("rows", 1).integer(1),
            fill=source.get("fill", [0.9, 0.86]).numbers(2),
            span=source.get("span", [0, 1]).numbers(2),
        )

    def _hull(self, part: Source, colour: str) -> Mesh:
        sections = [section.numbers(4) for section in part["hull"]]
        if len(sections) < 2 or sorted(sections, key=lambda section: section[0]) != sections:
            part["hull"].fail("needs two or more sections, from tail to nose")
        stripe = None
        if "stripe" in part:
            part["stripe"].allow("colour", "width")
            stripe = self.palette.read(part["stripe"]["colour"]), part["stripe"]["width"].number(0)
        return shapes.hull(sections, colour, part.get("bevel", 0).number(0), stripe)


def _place(mesh: Mesh, part: Source) -> Mesh:
    scale = part.get("scale", 1)
    factors = scale.numbers(3) if isinstance(scale.value, list) else (scale.number(),) * 3
    if min(factors) <= 0:
        scale.fail("must be above zero")
    at, turn = (part.get(key, [0, 0, 0]).numbers(3) for key in ("at", "turn"))
    mesh = placed(mesh, Pose.of(at, turn, factors))

    if "repeat" in part:
        count, *step = part["repeat"].numbers(4)
        mesh = [f for i in range(int(count)) for f in placed(mesh, Pose(origin=scaled(step, i)))]
    return mesh + mirrored(mesh) if part.get("mirror", False).flag() else mesh
