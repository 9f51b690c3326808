import json
import tempfile
import unittest
from pathlib import Path

from baker.build import Report, build
from baker.steps import plan

PANEL = '<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" data-border="{}"/>'


class BuildTest(unittest.TestCase):
    def setUp(self) -> None:
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.output = folder / "source", folder / "output"
        (self.source / "Sprites").mkdir(parents=True)

    def bake(self, files: dict[str, str]) -> Report:
        for file, text in files.items():
            (self.source / file).write_text(text)
        return build(plan(self.source), self.source, self.output)

    def test_redoes_only_what_changed_or_went_missing(self) -> None:
        self.assertEqual(self.bake({"a.json": "1", "b.json": "2", "c.json": "3"}).baked, 3)
        self.assertEqual(self.bake({"a.json": "1"}).baked, 0)

        (self.output / "c.json").unlink()
        self.assertEqual(self.bake({"b.json": "4"}).baked, 2)
        self.assertEqual((self.output / "b.json").read_text(), "4")

    def test_outputs_go_when_their_source_does(self) -> None:
        self.bake({"Sprites/panel.svg": PANEL.format("1 2 3 4")})
        sidecar = json.loads((self.output / "Sprites/panel.json").read_text())
        self.assertEqual(sidecar, {"border": [1, 2, 3, 4]})

        (self.source / "Sprites/panel.svg").unlink()
        self.assertEqual(self.bake({}).removed, 2)
        self.assertEqual(list((self.output / "Sprites").iterdir()), [])

    def test_errors_name_the_place_and_repeat_until_mended(self) -> None:
        files = {"a.json": '{\n"x": }', "Sprites/panel.svg": PANEL.format("1 2")}
        for _ in range(2):
            sprite, table = self.bake(files).errors
            self.assertIn("Sprites/panel.svg: data-border", sprite)
            self.assertIn("a.json:2:6", table)

    def test_two_sources_may_not_make_one_file(self) -> None:
        files = {"Sprites/panel.svg": PANEL.format("1 2 3 4"), "Sprites/panel.json": "{}"}
        self.assertIn("already made", self.bake(files).errors[0])
