"""Each x.svg of Sprites/ and Textures/ becomes x.png.

A nine-slice sprite has data-border="left bottom right top" on its root, which goes into x.json.
"""

import subprocess
from pathlib import Path
from xml.etree import ElementTree

from baker.job import Job, Outputs, matching
from baker.source import BakeError, to_json


def jobs(files: list[str]) -> list[Job]:
    folders = ("Sprites", "Textures", "UI/Icons")
    return [Job(bake_sprite, file) for each in folders for file in matching(files, each, ".svg")]


def bake_sprite(root: Path, file: str) -> Outputs:
    svg = (root / file).read_bytes()
    path = file.removesuffix(".svg")
    border = _read_border(svg, file)
    outputs = {f"{path}.png": rasterize(svg, file)}
    if border:
        outputs[f"{path}.json"] = to_json({"border": border})
    return outputs


def rasterize(svg: bytes, file: str) -> bytes:
    try:
        result = subprocess.run(["rsvg-convert", "--format=png"], input=svg, capture_output=True)
    except FileNotFoundError:
        raise BakeError("rsvg-convert is not installed; run scripts/setup") from None
    if result.returncode != 0:
        raise BakeError(f"{file}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def _read_border(svg: bytes, file: str) -> list[float] | None:
    try:
        text = ElementTree.fromstring(svg).get("data-border")
    except ElementTree.ParseError as error:
        raise BakeError(f"{file}: {error}") from None
    if text is None:
        return None

    try:
        left, bottom, right, top = map(float, text.split())
    except ValueError:
        raise BakeError(f"{file}: data-border: must be left, bottom, right and top") from None
    return [int(side) if side.is_integer() else side for side in (left, bottom, right, top)]
