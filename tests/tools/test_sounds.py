import unittest
from pathlib import Path

from baker.sound.recipe import synthesise
from baker.sound.signal import RATE, loudness, peak
from baker.source import BakeError, Source

CONTENT = Path(__file__).parents[2] / "content"


def bake(*layers: dict, **recipe) -> list[float]:
    return synthesise(Source({"length": 0.5, "layers": list(layers), **recipe}, "beep.json"))


class SoundsTest(unittest.TestCase):
    def test_no_shipped_clip_clips_or_clicks_at_its_ends(self) -> None:
        files = sorted(CONTENT.glob("Sounds/Clips/*.json"))
        self.assertTrue(files)
        for file in files:
            with self.subTest(file.stem):
                recipe = Source.load(CONTENT, file.relative_to(CONTENT).as_posix())
                samples = synthesise(recipe)
                self.assertLess(peak(samples), 0.9)
                if recipe.get("loop", False).flag():
                    self.assert_joins_smoothly(samples)
                else:
                    self.assertLess(max(abs(samples[0]), abs(samples[-1])), 0.001)

    def assert_joins_smoothly(self, samples: list[float]) -> None:
        bends = [abs(a - 2 * b + c) for a, b, c in zip(samples, samples[1:], samples[2:])]
        self.assertLessEqual(abs(samples[-2] - 2 * samples[-1] + samples[0]), max(bends))

    def test_a_loop_is_tuned_to_come_round(self) -> None:
        layer = {"tone": "bell", "pitch": 333.3, "vibrato": [4.7, 1], "lowpass": 900}
        self.assert_joins_smoothly(bake(layer, loop=True))

    def test_a_note_has_its_pitch_and_the_gain_alone_sets_the_loudness(self) -> None:
        tone = bake({"tone": "sine", "pitch": "A4", "level": 0.1})
        rises = sum(a < 0 <= b for a, b in zip(tone, tone[1:]))
        self.assertAlmostEqual(rises * RATE / len(tone), 440, delta=3)
        self.assertAlmostEqual(loudness(bake({"noise": "white"}, gain=-20)), loudness(tone) / 10)

    def test_a_mistake_is_named_with_its_place(self) -> None:
        for layer, message in (
            ({"tone": "sine", "pitch": "H2"}, r"beep.json: layers\[0\].pitch: must be"),
            ({"noise": "white", "pitch": 100}, r"layers\[0\].pitch: is unknown"),
            ({"tone": "sine", "at": [0, 0.1], "notes": ["A4"]}, "one note for each"),
            ({"noise": "white", "level": 0}, "is silent"),
        ):
            with self.subTest(message), self.assertRaisesRegex(BakeError, message):
                bake(layer)
