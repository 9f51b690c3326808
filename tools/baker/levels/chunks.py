"""Gathers everything that never moves into a few meshes that the renderer can cull."""

import math
from collections import defaultdict
from pathlib import Path

from baker.job import Outputs
from baker.kit.gltf import coloured_glb, textured_glb
from baker.kit.mesh import Face, Mesh, bounds, triangle_count
from baker.kit.palette import Palette
from baker.kit.space import Vec3, normal_of
from baker.levels.plane import Point
from baker.levels.route import View
from baker.source import Source
from baker.template import PALETTE_MATERIAL, Node, node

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
# Each far in the picture draws without its details; shadows not at all. With the faces that no
# camera sees dropped too, this took the main thread's time a frame on level 26 down by a
# fifteenth (median ratio 0.934 over six interleaved rounds, each faster).
_LIGHTER_FAR = ("solid", "glow", "shadow")
ENVIRONMENT_FILE = "Engine/Environment.json"
# Of the fog's colour, at the depth where details go: too faint there to tell a bush or a cow.
_FOG_FOR_DETAIL = 0.25


def far_from(root: Path) -> float:
    """The depth in front of the camera where the scenery may draw without its details."""
    environment = Source.load(root, ENVIRONMENT_FILE)
    start, end = environment["fogStart"].number(), environment["fogEnd"].number()
    return start + (end - start) * _FOG_FOR_DETAIL if end > start else math.inf


class Chunks:
    """Each chunk also has a lighter far mesh, for where all of it lies at least `far_from`
    metres in front of the camera."""

    def __init__(self, glowing: frozenset[str], far_from: float, view: View) -> None:
        self._glowing = glowing
        self._view = view
        self.far_from = far_from
        self.meshes: dict[tuple[str, int, int], Mesh] = defaultdict(list)
        self.far_meshes: dict[tuple[str, int, int], Mesh] = defaultdict(list)

    def add(self, mesh: Mesh, palette: Palette, is_detail: bool = False) -> None:
        """The mesh stays in one chunk, so it should be no larger than a house. A detail is left
        out of the far meshes."""
        low, high = bounds(mesh)
        middle = (low[0] + high[0]) / 2, (low[2] + high[2]) / 2
        solid, glow = _key("solid", middle), _key("glow", middle)
        for points, colour in mesh:
            if _can_be_seen(points) and self._view.faces_a_camera(points):
                key = glow if colour in self._glowing else solid
                face = Face(points, palette.hex(colour))
                self.meshes[key].append(face)
                if not is_detail:
                    self.far_meshes[key].append(face)

    def is_full_at(self, point: Point) -> bool:
        return triangle_count(self.meshes.get(_key("solid", point), [])) >= _FULL_CHUNK

    def add_overlay(self, layer: str, face: Face) -> None:
        """A see-through face on the ground: a "shadow", or a quad of "lamplight"."""
        x, _, z = face.points[0]
        self.meshes[_key(layer, (x, z))].append(face)

    def busiest_view(self, view: View) -> tuple[int, int]:
        """The most triangles and the most meshes that the camera meets from any of its places."""
        boxes = [
            (*bounds(mesh), triangle_count(mesh), self._far_triangles(key))
            for key, mesh in self.meshes.items()
        ]
        sight = view.sight
        loads = [
            [
                far if sight.nearest_depth(z0 - z, y1) >= self.far_from else triangles
                for (x0, _, z0), (x1, y1, z1), triangles, far in boxes
                if z0 <= z + sight.ahead and z1 >= z - sight.behind
                and view.sees_from((x, z), (min(max(x, x0), x1), min(z1, z + sight.ahead)))
            ]
            for x, z in view.stations
        ]
        return max(map(sum, loads)), max(len([t for t in load if t]) for load in loads)

    def _far_triangles(self, key: tuple[str, int, int]) -> int:
        if key[0] not in _LIGHTER_FAR:
            return triangle_count(self.meshes[key])
        return triangle_count(self.far_meshes.get(key, []))

    def bake(self, folder: str) -> tuple[list[Node], Outputs]:
        nodes, outputs, palette = [], {}, Palette({})
        for (layer, row, column), mesh in sorted(self.meshes.items()):
            name = f"{layer}_{row}_{column}"
            faces = _highest_first(mesh)
            outputs[f"{folder}/{name}.glb"] = self._glb(layer, faces, palette)
            renderer = {"mesh": f"{folder}/{name}", "material": _MATERIALS[layer]}
            far = _highest_first(self.far_meshes.get((layer, row, column), []))
            if layer in _LIGHTER_FAR and math.isfinite(self.far_from) and len(far) < len(faces):
                renderer["farFrom"] = round(self.far_from, 3)
                if far:
                    outputs[f"{folder}/{name}_far.glb"] = self._glb(layer, far, palette)
                    renderer["farMesh"] = f"{folder}/{name}_far"
            nodes.append(node(name, components={"MeshRenderer": renderer}))
        return nodes, outputs

    @staticmethod
    def _glb(layer: str, faces: Mesh, palette: Palette) -> bytes:
        return textured_glb(faces) if layer == "lamplight" else coloured_glb(faces, [palette])


def _highest_first(mesh: Mesh) -> Mesh:
    """So that the depth test spares the pixels of the ground below."""
    return sorted(mesh, key=lambda face: -max(y for _, y, _ in face.points))


def _key(layer: str, point: Point) -> tuple[str, int, int]:
    length, width = _SOLID_CHUNK if layer == "solid" else _OTHER_CHUNK
    return layer, math.floor(point[1] / length), round(point[0] / width)


def _can_be_seen(points: tuple[Vec3, ...]) -> bool:
    """The camera always looks down and up the road, so it never sees undersides or far sides."""
    _, y, z = normal_of(points)
    return y > -0.6 and z - 3 * max(y, 0) < 0.85
