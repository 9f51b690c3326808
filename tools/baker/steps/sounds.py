"""Each recipe x.json of Sounds/Clips/ becomes x.wav."""

from pathlib import Path

from baker.job import Job, Outputs, matching
from baker.sound.recipe import synthesise
from baker.sound.signal import to_wav
from baker.source import Source


def jobs(files: list[str]) -> list[Job]:
    return [Job(bake_sound, file) for file in matching(files, "Sounds/Clips", ".json")]


def bake_sound(root: Path, file: str) -> Outputs:
    return {file.removesuffix(".json") + ".wav": to_wav(synthesise(Source.load(root, file)))}
