import json
import struct
import unittest
import zlib
from pathlib import Path

from baker.kit.gltf import coloured_glb
from baker.kit.library import Library
from baker.kit.mesh import bounds
from baker.kit.palette import Palette, palette_png
from baker.kit.space import dot, lerp, normal_of, sub
from baker.source import BakeError, Source

LIBRARY = Library(Path(__file__).resolve().parents[2] / "content", [])


def build(part: dict, colour: str | list[str] = "red") -> list:
    return LIBRARY.build(Source([part | {"colour": colour}], "Shapes/Test.json"))


def read_stream(glb: bytes, accessor: int, layout: str) -> list[tuple]:
    (text_length,) = struct.unpack_from("<I", glb, 12)
    view = json.loads(glb[20 : 20 + text_length])["bufferViews"][accessor]
    start = 28 + text_length + view["byteOffset"]
    return list(struct.iter_unpack(layout, glb[start : start + view["byteLength"]]))


class KitTest(unittest.TestCase):
    def test_every_face_of_a_solid_looks_outwards(self) -> None:
        solids = [
            {"box": [2, 1, 3], "bevel": 0.2, "round": 0.3, "windows": {}},
            {"box": [2, 1, 3], "top": [0, 3], "turn": [20, 30, 40], "lean": 0.2},
            {"hull": [[-1, 2, 0, 1], [1, 1, 0, 0.8]], "bevel": 0.1, "mirror": True},
            {"lathe": [[1, 0], [1, 1], [0, 2]]},
            {"cylinder": [1, 2], "half": True},
            {"ball": 1},
        ]
        for part in solids:
            mesh = build(part)
            middle = lerp(*bounds(mesh), 0.5)
            for points, _ in mesh:
                self.assertGreater(dot(normal_of(points), sub(points[0], middle)), -1e-4, part)

    def test_gltf_reverses_x_and_keeps_its_winding_true_to_its_normals(self) -> None:
        glb = coloured_glb(build({"box": [1, 1, 1], "at": [5, 0, 0]}), [LIBRARY.palette])
        positions, normals = read_stream(glb, 0, "<3f"), read_stream(glb, 1, "<3f")

        self.assertEqual({x for x, _, _ in positions}, {-5.5, -4.5})
        for triangle in read_stream(glb, 3, "<3I"):
            self.assertEqual(normal_of([positions[i] for i in triangle]), normals[triangle[0]])

    def test_a_colours_texel_has_that_colour(self) -> None:
        png, palette = palette_png(), Palette({"sky": "#2F9BFF"})
        (size,) = struct.unpack_from(">I", png, 16)
        pixels = zlib.decompress(png[png.index(b"IDAT") + 4 :])

        for colour in ("sky", "sky*0.5", "#000000", "#FFFFFF", "#F0483E"):
            column, row = (int(value * size) for value in palette.uv(colour))
            start = row * (size * 4 + 1) + 1 + column * 4
            for stored, wanted in zip(pixels[start : start + 3], palette.rgb(colour)):
                self.assertAlmostEqual(stored, wanted, delta=2)

    def test_an_unknown_colour_is_reported_at_its_place(self) -> None:
        with self.assertRaisesRegex(BakeError, r"Shapes/Test.json: \[0\].colour\[1\]"):
            build({"ball": 1}, ["red", "rde"])
