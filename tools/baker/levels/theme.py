"""A theme: the colours, light and scenery that a level is dressed in."""

from __future__ import annotations

import random
from dataclasses import dataclass

from baker.kit.library import Library
from baker.kit.palette import Palette, read_hex
from baker.kit.space import Pose, Vec3
from baker.source import Source

_LIGHT_COLOURS = ("fogColor", "skyColor", "equatorColor", "groundColor")


@dataclass(frozen=True)
class Row:
    """Shapes that line both sides of the streets and face them."""

    shapes: list[str]
    # From the outer edge of the pavement to a shape's front; below zero it stands on the pavement.
    setback: float
    gap: tuple[float, float]
    is_main_only: bool


@dataclass(frozen=True)
class Scatter:
    """Shapes strewn over the free ground."""

    shapes: list[str]
    # Tries for each thousand square metres.
    density: float
    # Lined up with the grid and of one size, rather than turned and sized by chance.
    is_square: bool


@dataclass(frozen=True)
class Theme:
    # LevelSettings, as a template writes it.
    light: dict
    base: Palette
    # The colours that each piece of scenery draws for itself.
    choices: dict[str, list[str]]
    # Colours that shine by themselves.
    glowing: frozenset[str]
    scenery: list[Row | Scatter]

    @staticmethod
    def read(source: Source, library: Library, mood: Source | None = None) -> Theme:
        """A mood, one of the theme's own, changes its light and some of its colours."""
        source.allow("light", "colours", "glow", "scenery", "moods")
        layers = [source]
        if mood:
            moods = source.get("moods", {})
            layers.append(moods[mood.choice(moods.value)])
            layers[-1].allow("light", "colours", "glow")

        choices = {
            library.palette.read(Source(name, colours.file, colours.place)):
                [read_hex(colour) for colour in colours.one_or_more()]
            for layer in layers
            for name, colours in layer["colours"].members()
        }
        return Theme(
            light=_read_light(layers[-1]["light"]),
            base=library.palette.overlaid({name: options[0] for name, options in choices.items()}),
            choices={name: options for name, options in choices.items() if len(options) > 1},
            glowing=frozenset(library.palette.read(name) for name in layers[-1].get("glow", [])),
            scenery=[_read_rule(rule, library) for rule in source["scenery"]],
        )

    def draw_palette(self, chance: random.Random) -> Palette:
        return self.base.overlaid({name: chance.choice(c) for name, c in self.choices.items()})

    @property
    def sunlight(self) -> Vec3:
        return Pose.of(turn=(*self.light["sunRotation"], 0)).forward


def _read_light(source: Source) -> dict:
    source.allow("sunRotation", *_LIGHT_COLOURS)
    light = {key: read_hex(source[key]) for key in _LIGHT_COLOURS}
    if light["fogColor"].lower() == light["groundColor"].lower():
        source["groundColor"].fail("must differ from fogColor, or the game ignores this light")
    pitch, yaw = source["sunRotation"].numbers(2)
    if not 15 <= pitch <= 90:
        source["sunRotation"].fail("the sun must stand 15 to 90 degrees high")
    return light | {"sunRotation": (pitch, yaw)}


def _read_rule(source: Source, library: Library) -> Row | Scatter:
    kind = source.kind(("row", "scatter"))
    shapes = [library.read_name(name) for name in source[kind].one_or_more()]
    if kind == "scatter":
        source.allow("scatter", "density", "square")
        return Scatter(shapes, source["density"].number(0), source.get("square", False).flag())

    source.allow("row", "setback", "gap", "mainOnly")
    is_main_only = source.get("mainOnly", False).flag()
    return Row(shapes, source["setback"].number(), source["gap"].span(0), is_main_only)
