"""Each shape of Shapes/X.json becomes the mesh Models/X/<name>, and Palette.json its texture."""

from pathlib import Path

from baker.job import Job, Outputs, matching
from baker.kit.gltf import coloured_glb, textured_glb
from baker.kit.library import Library
from baker.kit.palette import PALETTE_FILE, Palette, palette_png
from baker.kit.shapes import plate


def jobs(files: list[str]) -> list[Job]:
    shapes = [Job(bake_shapes, f, (PALETTE_FILE,)) for f in matching(files, "Shapes", ".json")]
    return shapes + [Job(bake_basics, file) for file in files if file == PALETTE_FILE]


def bake_shapes(root: Path, file: str) -> Outputs:
    library = Library(root, [file])
    folder = "Models" + file.removeprefix("Shapes").removesuffix(".json")
    return {
        f"{folder}/{name}.glb": coloured_glb(library.mesh(name), [library.palette])
        for name in library.names
    }


def bake_basics(root: Path, _file: str) -> Outputs:
    Palette.load(root)
    return {
        "Textures/palette.png": palette_png(),
        "Models/Props/quad.glb": textured_glb(plate(1, 1, "")),
    }
