import json
import math
import tempfile
import unittest
from itertools import pairwise
from pathlib import Path

from baker.levels import ways
from baker.levels.route import CAMERA_FILE, SCENE_FILE, Route, Sight, View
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


# Places, pitch and field of view: today's, straight down, and one so shallow that the far plane
# ends the ground before the top of the picture.
FRAMINGS = {
    "today": None,
    "wide": ([0, 60, -24], 60, 80),
    "down": ([0, 60, 0], 90, 40),
    "shallow": ([0, 8, -20], 5, 60),
}


def framed(folder: Path, framing: tuple | None) -> Path:
    """Content that is the game's, but for the camera's framing."""
    for entry in CONTENT.iterdir():
        if entry.name not in ("Configs", "Scene"):
            (folder / entry.name).symlink_to(entry)
    for name in ("Configs", "Scene"):
        (folder / name).mkdir()
        for entry in (CONTENT / name).iterdir():
            (folder / name / entry.name).symlink_to(entry)
    if framing is None:
        return folder
    place, pitch, field = framing
    config = json.loads((CONTENT / CAMERA_FILE).read_text())
    config.update(DefaultPosition=place, ZoomInPosition=place, ZoomOutPosition=place)
    scene = json.loads((CONTENT / SCENE_FILE).read_text())
    rig = next(node for node in scene["children"] if node["name"] == "CameraRig")
    rig["children"][0]["rotation"] = [pitch, 0, 0]
    rig["children"][0]["components"]["Camera"]["fieldOfView"] = field
    for file, value in ((CAMERA_FILE, config), (SCENE_FILE, scene)):
        (folder / file).unlink()
        (folder / file).write_text(json.dumps(value))
    return folder


class Picture:
    """The game's camera, worked out apart from the baker: its place, pitch and lens as the
    content sets them, and a 9:16 picture."""

    def __init__(self, root: Path) -> None:
        config = json.loads((root / CAMERA_FILE).read_text())
        scene = json.loads((root / SCENE_FILE).read_text())
        camera = next(node for node in scene["children"] if node["name"] == "CameraRig")
        camera = camera["children"][0]
        lens = camera["components"]["Camera"]
        self.places = [config[key] for key in ("DefaultPosition", "ZoomInPosition")]
        self.offset = config["Offset"]
        self.pitch = math.radians(camera["rotation"][0])
        self.slope = math.tan(math.radians(lens["fieldOfView"] / 2))
        self.near, self.far = lens["near"], lens["far"]

    def shows(self, rig: tuple[float, float], point: tuple[float, float]) -> bool:
        """Whether a point on the ground is in the picture of a camera whose rig is at `rig`."""
        sin, cos = math.sin(self.pitch), math.cos(self.pitch)
        for x, y, z in self.places:
            right, down, ahead = point[0] - rig[0] - x, y, point[1] - rig[1] - z
            depth = down * sin + ahead * cos
            up = -down * cos + ahead * sin
            if (self.near <= depth <= self.far and abs(up) <= depth * self.slope
                    and abs(right) <= depth * self.slope * 9 / 16):
                return True
        return False


class SightTest(unittest.TestCase):
    def test_the_sight_holds_all_that_the_camera_shows_and_little_more(self) -> None:
        for name, framing in FRAMINGS.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                root = framed(Path(folder), framing)
                sight, picture = Sight.read(root), Picture(root)
                shown = [
                    (x, z)
                    for x in range(-150, 151, 3)
                    for z in range(-100, 251, 3)
                    if picture.shows((0, 0), (x, z))
                ]
                self.assertTrue(shown)
                for x, z in shown:
                    self.assertTrue(-sight.behind <= z <= sight.ahead, (x, z))
                    self.assertLessEqual(abs(x), sight.half_width(z), (x, z))
                farthest = max(z for _, z in shown)
                widest = max(abs(x) for x, _ in shown)
                self.assertLess(sight.ahead - farthest, 4)
                self.assertLess(sight.half_width(sight.ahead) - widest, 4)

    def test_cross_traffic_starts_and_ends_out_of_the_picture_for_any_framing(self) -> None:
        road = ({"straight": 60}, {"junction": [{"from": "left"}, {"from": "right"}]},
                {"railroad": {"from": "left"}}, {"bend": 30}, {"straight": 40}, FINISH)
        for name in ("today", "wide"):
            with self.subTest(name), tempfile.TemporaryDirectory() as folder:
                root = framed(Path(folder), FRAMINGS[name])
                level = Source({"theme": "desert", "road": list(road)}, "Levels/01.json")
                site, picture = build_site(root, level), Picture(root)
                rigs = [site.route.at(d).point(0, picture.offset)
                        for d in range(0, round(site.route.length) + 1)]
                self.assertEqual(len(site.flows), 3)
                for flow in site.flows:
                    for end in (flow.path[0], flow.path[-1]):
                        for rig in rigs:
                            shown = picture.shows(rig, end.point())
                            self.assertFalse(shown, (flow.source.place, rig))

    def test_scenery_keeps_the_faces_that_turn_to_the_camera_and_its_details_near(self) -> None:
        route = Route()
        route.extend(100)
        view = View(route, Sight.read(CONTENT))
        # A wall 30 m right of the road, facing away from it and towards it, and a roof.
        away = ((30, 0, 50), (30, 4, 50), (30, 4, 54), (30, 0, 54))
        towards = tuple(reversed(away))
        roof = tuple(reversed(((30, 4, 50), (34, 4, 50), (34, 4, 54), (30, 4, 54))))
        faced = [view.faces_a_camera(face) for face in (towards, away, roof)]
        self.assertEqual(faced, [True, False, True])

        stage = bake({"straight": 200}, FINISH)
        chunks = child(stage, "Static")["children"]
        renderers = [node["components"]["MeshRenderer"] for node in chunks]
        lighter = [r for r in renderers if "farFrom" in r]
        self.assertTrue(lighter)
        for renderer in renderers:
            shadow = renderer["material"] == "Materials/CastShadow"
            self.assertEqual("farFrom" in renderer, shadow or "farMesh" in renderer, renderer)
            self.assertEqual(shadow and "farMesh" in renderer, False, renderer)
            if "farFrom" in renderer:
                self.assertAlmostEqual(renderer["farFrom"], 95)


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
