"""Files that the game reads as they were written."""

from pathlib import Path

from baker.job import Job, Outputs
from baker.source import Source


def jobs(files: list[str]) -> list[Job]:
    return [Job(copy, file) for file in files]


def copy(root: Path, file: str) -> Outputs:
    if file.endswith(".json"):
        # A syntax error should stop the build, not the game.
        Source.load(root, file)
    return {file: (root / file).read_bytes()}
