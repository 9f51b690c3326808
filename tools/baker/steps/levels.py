"""Levels/01.json becomes the template Prefabs/Stages/stages.0, and so on, with its meshes."""

from pathlib import Path

from baker.job import Job, Outputs, matching
from baker.kit.palette import PALETTE_FILE
from baker.levels.features import FEATURES_FILE
from baker.levels.stage import BARRIERS_FILE, SCENERY_FILE, build_site, write_stage
from baker.source import Source
from baker.steps.plain import copy


def jobs(files: list[str]) -> list[Job]:
    themes = matching(files, "Themes", ".json")
    shared = (PALETTE_FILE, SCENERY_FILE, FEATURES_FILE, BARRIERS_FILE, *themes)
    # The barriers' timing, which the levels are laid out for, is read by the game as it is.
    levels = [Job(bake_level, file, shared) for file in matching(files, "Levels", ".json")]
    return [*levels, Job(copy, BARRIERS_FILE)]


def bake_level(root: Path, file: str) -> Outputs:
    level, number = Source.load(root, file), Path(file).stem
    if not number.isdecimal() or int(number) < 1:
        level.fail("must be named after the level's number, from 01.json up")
    return write_stage(build_site(root, level), f"stages.{int(number) - 1}")
