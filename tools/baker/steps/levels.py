"""Levels/01.json becomes the template Prefabs/Stages/stages.0, and so on, with its meshes."""

from pathlib import Path

from baker.job import Job, Outputs, matching
from baker.kit.palette import PALETTE_FILE
from baker.levels.chunks import ENVIRONMENT_FILE
from baker.levels.features import FEATURES_FILE
from baker.levels.route import CAMERA_FILE, SCENE_FILE
from baker.levels.stage import BARRIERS_FILE, SCENERY_FILE, build_site, write_stage
from baker.source import Source


# Read here, for the camera's view, its fog and the barriers' timing, and by the game as they are.
GAME_READS = (CAMERA_FILE, SCENE_FILE, ENVIRONMENT_FILE, BARRIERS_FILE)


def jobs(files: list[str]) -> list[Job]:
    shared = (PALETTE_FILE, SCENERY_FILE, FEATURES_FILE, *GAME_READS,
              *matching(files, "Themes", ".json"))
    return [Job(bake_level, file, shared) for file in matching(files, "Levels", ".json")]


def bake_level(root: Path, file: str) -> Outputs:
    level, number = Source.load(root, file), Path(file).stem
    if not number.isdecimal() or int(number) < 1:
        level.fail("must be named after the level's number, from 01.json up")
    return write_stage(build_site(root, level), f"stages.{int(number) - 1}")
