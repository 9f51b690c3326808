import json
import math
import unittest
from itertools import pairwise
from pathlib import Path

from baker.levels import ways
from baker.levels.stage import build_site, write_stage
from baker.source import BakeError, Source

CONTENT = Path(__file__).resolve().parents[2] / "content"

PLAIN = {"straight": 40}
FINISH = {"finish": 20}


def bake(*road: dict) -> dict:
    level = Source({"theme": "desert", "road": list(road)}, "Levels/01.json")
    outputs = write_stage(build_site(CONTENT, level), "stages.0")
    return json.loads(outputs["Prefabs/Stages/stages.0.json"])


def child(node: dict, name: str) -> dict:
    return next(child for child in node["children"] if child["name"] == name)


def waypoints(way: dict) -> list[dict]:
    return [{"at": node["position"], **node["components"]["Waypoint"]} for node in way["children"]]


class WaysTest(unittest.TestCase):
    def test_the_way_carries_index_heading_and_distance_between_two_stops(self) -> None:
        way = waypoints(child(bake(PLAIN, {"bend": 90, "radius": 20}, FINISH), "PlayerWay"))

        self.assertEqual([point["index"] for point in way], list(range(len(way))))
        self.assertEqual([(p["index"], p["type"]) for p in way if "type" in p],
                         [(0, "Stop"), (len(way) - 1, "Finish")])
        self.assertEqual((way[0]["direction"], way[-1]["direction"]), ([0, 0, 1], [1, 0, 0]))
        for a, b in pairwise(way):
            step = b["distanceFromStart"] - a["distanceFromStart"]
            self.assertAlmostEqual(step, math.dist(a["at"], b["at"]), places=3)

    def test_the_way_ends_on_the_finish_line_where_any_car_has_won(self) -> None:
        way = waypoints(child(bake(PLAIN, FINISH), "PlayerWay"))

        line = PLAIN["straight"] + FINISH["finish"]
        self.assertEqual((way[-1]["at"][2], way[-1]["distanceFromStart"]), (line, line))
        self.assertGreaterEqual(way[-1]["radius"], ways.CAR_LENGTH / 2)

    def test_no_revive_spot_lies_in_traffic_or_short_of_a_ramp(self) -> None:
        stage = bake(PLAIN, {"junction": {"from": "left"}}, {"jump": 8}, FINISH)
        lane = child(stage, "SpawnVantor 1")["position"][2]
        river = child(child(stage, "Colliders"), "Water")["position"][2]

        for point in waypoints(child(stage, "PlayerWay")):
            self.assertGreater(abs(point["at"][2] - lane), 4)
            self.assertFalse(river - 30 < point["at"][2] < river + 8, point)

    def test_a_slant_lays_crossings_level_on_a_road_that_is_not(self) -> None:
        lane, track = {"from": "left"}, {"from": "right"}
        stage = bake(
            {"bend": 30}, PLAIN, {"junction": lane, "slant": -30},
            {"railroad": track, "slant": -30}, FINISH,
        )

        for spawner, heading in (("SpawnVantor 1", [1, 0, 0]), ("TrainSpawner 1", [-1, 0, 0])):
            self.assertEqual(waypoints(child(child(stage, spawner), "Way"))[0]["direction"], heading)

    def test_a_zone_ends_before_the_finish_and_a_roadblock_knows_its_pursuer(self) -> None:
        stage = bake({"straight": 40, "boost": "formula", "with": "police"}, PLAIN, FINISH)

        way = waypoints(child(stage, "PlayerWay"))
        zone = [point["at"][2] for point in way if "settingsFromUnit" in point]
        self.assertEqual((zone[0], zone[-1]), (10, 45))
        link = child(stage, "Roadblock 1")["components"]["ObstacleWithChasing"]["chaser"]
        self.assertEqual(stage["components"]["LevelVantor"]["chasers"], [link])


class MistakesTest(unittest.TestCase):
    def test_a_mistake_is_reported_at_its_block(self) -> None:
        crossing = {"junction": {"from": "left"}}
        cases = {
            r"road\[0\]: must begin with one of": [{"stright": 40}, FINISH],
            r"road\[0\].radius: is unknown": [{"straight": 40, "radius": 3}, FINISH],
            r"road\[0\].with: \"cash\" is not": [{"straight": 40, "with": "cash"}, FINISH],
            r"road\[0\]: the road must end": [PLAIN],
            r"road\[1\]: turns the road down": [{"bend": 60}, {"bend": 60}, FINISH],
            r"road\[1\]: must head straight up": [{"bend": 30}, {"jump": 8}, FINISH],
            r"road\[1\]: two lanes of fixed rhythm": [
                PLAIN, {"junction": [{"from": "left", "every": 3}] * 2}, FINISH,
            ],
            r"road\[3\]: runs into road\[1\]": [
                {"bend": 45}, crossing, {"bend": -45}, {"bridge": 10}, FINISH,
            ],
            r"road\[0\].junction: its cars would touch": [
                {"junction": {"from": "left", "speed": 4, "every": 1}}, FINISH,
            ],
            r"traffic\[1\]: meets road\[0\].traffic\[0\]": [
                {"merge": 30, "traffic": [{"from": "left"}, {"oncoming": True}]}, FINISH,
            ],
            r"road\[0\].with: stands in the way": [
                {"merge": 40, "traffic": {}, "with": "police"}, FINISH,
            ],
            r"road\[1\]: needs 15 m of plain road": [
                {"straight": 30, "boost": "formula"}, {"straight": 30, "limit": "van"}, FINISH,
            ],
        }
        for message, road in cases.items():
            with self.subTest(message), self.assertRaisesRegex(BakeError, "01.json: .*" + message):
                bake(*road)
