import io
import json
import sys
import tempfile
import unittest
from contextlib import redirect_stdout
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "bench"))
import record  # noqa: E402


def run(figures, load=1.0, cores=15):
    return {"commit": "abc", "when": "now", "cores": cores, "load": {"before": load},
            "figures": figures}


class RecordTest(unittest.TestCase):
    def test_names_what_got_worse_beyond_its_noise(self) -> None:
        last = run({"fair_levels": 30, "fair_attempts_most": 2, "frame_median_ms": 10,
                    "step_ms": 1.0, "threat_view_s": 0.5, "busiest_level": 26})
        cases = [
            ({"fair_levels": 29}, ["fair_levels 30 -> 29"]),
            ({"fair_levels": 31}, []),
            ({"fair_attempts_most": 3}, ["fair_attempts_most 2 -> 3"]),
            ({"frame_median_ms": 12}, []),
            ({"frame_median_ms": 13}, ["frame_median_ms 10 -> 13"]),
            ({"step_ms": 0.5}, []),
            ({"threat_view_s": 0.45}, ["threat_view_s 0.5 -> 0.45"]),
            ({"threat_view_s": float("nan")}, ["threat_view_s 0.5 -> nan"]),
            ({"busiest_level": 3}, []),
            ({"car_width_px": 20}, []),
        ]
        for figures, expected in cases:
            with self.subTest(figures):
                self.assertEqual(record.worse(last, run(figures)), expected)

    def test_sets_timings_beside_a_run_of_like_load_only(self) -> None:
        last = run({"frame_median_ms": 10, "fair_levels": 30}, load=1.0)
        busy = run({"frame_median_ms": 30, "fair_levels": 29}, load=40.0)
        self.assertEqual(record.worse(last, busy), ["fair_levels 30 -> 29"])
        unknown = {"commit": "old", "when": "then", "figures": {"frame_median_ms": 1}}
        self.assertEqual(record.worse(unknown, run({"frame_median_ms": 30})), [])

    def test_leaves_out_lines_that_are_not_a_name_and_a_value(self) -> None:
        with mock.patch("sys.stderr", io.StringIO()) as errors:
            figures = record.read_figures(["a 1", "warning: slow", "", "b x", "c 2.5"])
        self.assertEqual(figures, {"a": 1.0, "c": 2.5})
        self.assertEqual(errors.getvalue().count("left out"), 2)

    def test_a_run_prints_its_worse_line_after_adding_itself(self) -> None:
        with tempfile.TemporaryDirectory() as folder:
            results = Path(folder)
            (results / "here.jsonl").write_text(json.dumps(run({"fair_levels": 30})) + "\n")
            output = io.StringIO()
            with (mock.patch.object(record, "RESULTS", results),
                  mock.patch.object(record, "machine", return_value="here"),
                  mock.patch.object(record, "commit", return_value="def"),
                  mock.patch("sys.stdin", io.StringIO("fair_levels 29\n")),
                  mock.patch("sys.argv", ["record.py", "1.0"]), redirect_stdout(output)):
                record.main()
            lines = (results / "here.jsonl").read_text().splitlines()
            self.assertEqual(json.loads(lines[-1])["figures"], {"fair_levels": 29.0})
            self.assertEqual(output.getvalue().splitlines()[-1], "worse: fair_levels 30 -> 29")
