"""Cars/, Traffic/ and Trains/ become model templates; the player's cars get card pictures too."""

from pathlib import Path

from baker.job import Job, Outputs, matching
from baker.kit.library import Library
from baker.kit.mesh import placed
from baker.kit.palette import PALETTE_FILE
from baker.kit.space import Pose
from baker.source import Source
from baker.steps.sprites import rasterize
from baker.vehicles.card import card_svgs
from baker.vehicles.design import Design
from baker.vehicles.model import player_model, traffic_model, train_model

_SHAPES = ("Shapes/CarParts.json", "Shapes/Figures.json")
_PAINT_COUNT = 5


def jobs(files: list[str]) -> list[Job]:
    kinds = {"Cars": bake_car, "Traffic": bake_traffic, "Trains": bake_train}
    return [
        Job(bake, file, (PALETTE_FILE, *_SHAPES))
        for folder, bake in kinds.items()
        for file in matching(files, folder, ".json")
    ]


def bake_car(root: Path, file: str) -> Outputs:
    source, library = Source.load(root, file), Library(root, _SHAPES)
    design = _read_car(source, library)
    if len(design.palettes) != _PAINT_COUNT:
        source["paints"].fail(f"must list {_PAINT_COUNT} paints")

    mesh = list(design.whole)
    for seat in design.seats:
        mesh += placed(library.mesh(seat.figures[0]), Pose(origin=seat.at))
    cards = [card_svgs(mesh, palette) for palette in design.palettes]
    owned, locked = cards[0]

    name = Path(file).stem
    return player_model(design, name) | {
        f"Sprites/Cars/{name}.png": rasterize(owned, file),
        f"Sprites/Cars/{name}_lock.png": rasterize(locked, file),
        **{
            f"Sprites/Cars/{name}_{paint}.png": rasterize(repainted, file)
            for paint, (repainted, _) in enumerate(cards[1:], start=2)
        },
    }


def bake_traffic(root: Path, file: str) -> Outputs:
    design = _read_car(Source.load(root, file), Library(root, _SHAPES))
    return traffic_model(design, Path(file).stem)


def bake_train(root: Path, file: str) -> Outputs:
    design = Design.read(Source.load(root, file), Library(root, _SHAPES))
    return train_model(design, Path(file).stem)


def _read_car(source: Source, library: Library) -> Design:
    design = Design.read(source, library)
    if not design.wheels:
        source.fail('needs "wheels"')
    return design
