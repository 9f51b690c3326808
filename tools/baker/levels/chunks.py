"""Gathers everything that never moves into a few meshes that the renderer can cull."""

import math
from collections import defaultdict

from baker.job import Outputs
from baker.kit.gltf import coloured_glb, textured_glb
from baker.kit.mesh import Face, Mesh, bounds, triangle_count
from baker.kit.palette import Palette
from baker.kit.space import normal_of
from baker.levels.plane import Point
from baker.levels.route import VIEW_AHEAD, VIEW_BEHIND, in_view
from baker.template import PALETTE_MATERIAL, Node, drawn

_CHUNK_LENGTH = 20
_CHUNK_WIDTH = 96
_MATERIALS = {
    "solid": PALETTE_MATERIAL,
    "glow": "Materials/PaletteUnlit",
    "shadow": "Materials/CastShadow",
    "lamplight": "Materials/Lamplight",
}


class Chunks:
    def __init__(self, glowing: frozenset[str]) -> None:
        self._glowing = glowing
        self.meshes: dict[tuple[str, int, int], Mesh] = defaultdict(list)

    def add(self, mesh: Mesh, palette: Palette) -> None:
        """The mesh stays in one chunk, so it should be no larger than a house."""
        cell = _cell_of(mesh)
        for points, colour in mesh:
            if _can_be_seen(points):
                layer = "glow" if colour in self._glowing else "solid"
                self.meshes[layer, *cell].append(Face(points, palette.hex(colour)))

    def add_overlay(self, layer: str, face: Face) -> None:
        """A see-through face on the ground: a "shadow", or a quad of "lamplight"."""
        self.meshes[layer, *_cell_of([face])].append(face)

    def busiest_view(self, cars: list[Point]) -> tuple[int, int]:
        """The most triangles and the most meshes that the camera meets from any of the places."""
        boxes = [(*bounds(mesh), triangle_count(mesh)) for mesh in self.meshes.values()]
        loads = [
            [
                triangles
                for (x0, _, z0), (x1, _, z1), triangles in boxes
                if z0 <= z + VIEW_AHEAD and z1 >= z - VIEW_BEHIND
                and in_view((x, z), (min(max(x, x0), x1), min(z1, z + VIEW_AHEAD)))
            ]
            for x, z in cars
        ]
        return max(map(sum, loads)), max(map(len, loads))

    def bake(self, folder: str) -> tuple[list[Node], Outputs]:
        nodes, outputs, palette = [], {}, Palette({})
        for (layer, row, column), mesh in sorted(self.meshes.items()):
            name = f"{layer}_{row}_{column}"
            # Highest first, so that the depth test spares the pixels of the ground below.
            faces = sorted(mesh, key=lambda face: -max(y for _, y, _ in face.points))
            glb = textured_glb(faces) if layer == "lamplight" else coloured_glb(faces, [palette])
            outputs[f"{folder}/{name}.glb"] = glb
            nodes.append(drawn(name, f"{folder}/{name}", _MATERIALS[layer]))
        return nodes, outputs


def _cell_of(mesh: Mesh) -> tuple[int, int]:
    (x0, _, z0), (x1, _, z1) = bounds(mesh)
    return math.floor((z0 + z1) / 2 / _CHUNK_LENGTH), round((x0 + x1) / 2 / _CHUNK_WIDTH)


def _can_be_seen(points: tuple) -> bool:
    """The camera always looks down and up the road, so it never sees undersides or far sides."""
    _, y, z = normal_of(points)
    return y > -0.6 and z - 3 * max(y, 0) < 0.85
