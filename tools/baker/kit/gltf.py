"""Writes a mesh as binary glTF. Its x axis is the game's reversed, and so is the winding."""

import json
import struct
from array import array
from collections.abc import Sequence

from baker.kit.mesh import Mesh
from baker.kit.palette import Palette
from baker.kit.space import normal_of

_FLOAT, _UNSIGNED_INT = 5126, 5125
_ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3"}
_CORNER_UVS = (0, 1, 0, 0, 1, 0, 1, 1)


def coloured_glb(mesh: Mesh, palettes: Sequence[Palette]) -> bytes:
    """With one UV set into the palette texture for each palette."""
    uv_sets = []
    for palette in palettes:
        uvs = {colour: palette.uv(colour) for colour in {face.colour for face in mesh}}
        uv_sets.append([value for points, colour in mesh for value in uvs[colour] * len(points)])
    return _encode(mesh, uv_sets)


def textured_glb(quads: Mesh) -> bytes:
    """Stretches a whole texture over each quad, whose points go clockwise from the lower left."""
    return _encode(quads, [_CORNER_UVS * len(quads)])


def _encode(mesh: Mesh, uv_sets: Sequence[Sequence[float]]) -> bytes:
    positions, normals, indices = array("f"), array("f"), array("I")
    for points, _ in mesh:
        first = len(positions) // 3
        nx, ny, nz = normal_of(points)
        normals.extend((-nx, ny, nz) * len(points))
        for x, y, z in points:
            positions.extend((-x, y, z))
        for i in range(first + 1, first + len(points) - 1):
            indices.extend((first, i + 1, i))

    streams = {"POSITION": (positions, 3), "NORMAL": (normals, 3)}
    streams |= {f"TEXCOORD_{i}": (array("f", uvs), 2) for i, uvs in enumerate(uv_sets)}
    binary, views, accessors = b"", [], []
    for values, width in (*streams.values(), (indices, 1)):
        accessors.append({
            "bufferView": len(views),
            "componentType": _UNSIGNED_INT if values is indices else _FLOAT,
            "count": len(values) // width,
            "type": _ELEMENT_TYPES[width],
        })
        views.append({"buffer": 0, "byteOffset": len(binary), "byteLength": len(values) * 4})
        binary += values.tobytes()
    accessors[0]["min"] = [min(positions[axis::3]) for axis in range(3)]
    accessors[0]["max"] = [max(positions[axis::3]) for axis in range(3)]

    attributes = {name: index for index, name in enumerate(streams)}
    document = {
        "asset": {"version": "2.0"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"mesh": 0}],
        "meshes": [{"primitives": [{"attributes": attributes, "indices": len(streams)}]}],
        "accessors": accessors,
        "bufferViews": views,
        "buffers": [{"byteLength": len(binary)}],
    }
    return _container(json.dumps(document, separators=(",", ":")).encode(), binary)


def _container(text: bytes, binary: bytes) -> bytes:
    text += b" " * (-len(text) % 4)
    body = struct.pack("<I4s", len(text), b"JSON") + text
    body += struct.pack("<I4s", len(binary), b"BIN\0") + binary
    return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body
