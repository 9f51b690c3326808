"""Gathers everything that never moves into a few meshes that the renderer can cull."""

import math
from collections import defaultdict

from baker.job import Outputs
from baker.kit.gltf import coloured_glb, textured_glb
from baker.kit.mesh import Face, Mesh, bounds, triangle_count
from baker.kit.palette import Palette
from baker.kit.space import Vec3, normal_of
from baker.levels.plane import Point
from baker.levels.route import VIEW_AHEAD, VIEW_BEHIND, in_view
from baker.template import PALETTE_MATERIAL, Node, drawn

# Length and width. The other layers have so few triangles that draw calls matter more.
_SOLID_CHUNK = (20, 40)
_OTHER_CHUNK = (40, 80)
# Scenery stops at this many triangles in a chunk, which keeps any view within the budget.
_FULL_CHUNK = 900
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
        low, high = bounds(mesh)
        middle = (low[0] + high[0]) / 2, (low[2] + high[2]) / 2
        solid, glow = _key("solid", middle), _key("glow", middle)
        for points, colour in mesh:
            if _can_be_seen(points):
                key = glow if colour in self._glowing else solid
                self.meshes[key].append(Face(points, palette.hex(colour)))

    def is_full_at(self, point: Point) -> bool:
        return triangle_count(self.meshes.get(_key("solid", point), [])) >= _FULL_CHUNK

    def add_overlay(self, layer: str, face: Face) -> None:
        """A see-through face on the ground: a "shadow", or a quad of "lamplight"."""
        x, _, z = face.points[0]
        self.meshes[_key(layer, (x, z))].append(face)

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


def _key(layer: str, point: Point) -> tuple[str, int, int]:
    length, width = _SOLID_CHUNK if layer == "solid" else _OTHER_CHUNK
    return layer, math.floor(point[1] / length), round(point[0] / width)


def _can_be_seen(points: tuple[Vec3, ...]) -> bool:
    """The camera always looks down and up the road, so it never sees undersides or far sides."""
    _, y, z = normal_of(points)
    return y > -0.6 and z - 3 * max(y, 0) < 0.85
