"""Named colours, and the one texture that every model takes its colours from.

The texture holds the whole colour cube, so a colour's place in it never depends on what other
colours exist, and a theme may bring any it likes.
"""

from __future__ import annotations

import re
from collections.abc import Mapping
from pathlib import Path

from baker.kit.png import encode_png
from baker.source import Source

Rgb = tuple[int, int, int]

PALETTE_FILE = "Palette.json"

_LEVELS = 64
_TILES = 8
_SIZE = _LEVELS * _TILES
_HEX = re.compile(r"#[0-9A-Fa-f]{6}")
_COLOUR = re.compile(r"(#[0-9A-Fa-f]{6}|[a-z_]+)(?:\*(\d+(?:\.\d+)?))?")


class Palette:
    """Resolves "#RRGGBB" and names, either optionally shaded as in "paint*0.8"."""

    def __init__(self, colours: Mapping[str, str]) -> None:
        self._colours = colours
        self._resolved: dict[str, Rgb] = {}

    @staticmethod
    def load(root: Path) -> Palette:
        members = Source.load(root, PALETTE_FILE).members()
        return Palette({name: read_hex(colour) for name, colour in members})

    def overlaid(self, colours: Mapping[str, str]) -> Palette:
        return Palette({**self._colours, **colours})

    def read(self, source: Source) -> str:
        match = _COLOUR.fullmatch(source.text())
        if not match or not (match[1].startswith("#") or match[1] in self._colours):
            source.fail(f'"{source.value}" is neither #RRGGBB nor a colour of {PALETTE_FILE}')
        return source.text()

    def rgb(self, colour: str) -> Rgb:
        if colour not in self._resolved:
            name, _, shade = colour.partition("*")
            channels = bytes.fromhex(self._colours.get(name, name)[1:])
            self._resolved[colour] = tuple(min(255, round(c * float(shade or 1))) for c in channels)
        return self._resolved[colour]

    def hex(self, colour: str) -> str:
        return "#" + bytes(self.rgb(colour)).hex()

    def uv(self, colour: str) -> tuple[float, float]:
        red, green, blue = (round(c * (_LEVELS - 1) / 255) for c in self.rgb(colour))
        column, row = blue % _TILES * _LEVELS + red, blue // _TILES * _LEVELS + green
        return (column + 0.5) / _SIZE, (row + 0.5) / _SIZE


def read_hex(source: Source) -> str:
    if not _HEX.fullmatch(source.text()):
        source.fail("must be #RRGGBB")
    return source.text()


def palette_png() -> bytes:
    ramp = bytes(round(level * 255 / (_LEVELS - 1)) for level in range(_LEVELS))
    rows = []
    for y in range(_SIZE):
        tile_row, green = divmod(y, _LEVELS)
        blues = ramp[tile_row * _TILES : (tile_row + 1) * _TILES]
        row = bytearray(b"\xff" * (_SIZE * 4))
        row[0::4] = ramp * _TILES
        row[1::4] = bytes([ramp[green]]) * _SIZE
        row[2::4] = b"".join(bytes([blue]) * _LEVELS for blue in blues)
        rows.append(row)
    return encode_png(rows)
