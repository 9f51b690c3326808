"""One module for each kind of source.

A step has `jobs(files)`, which picks its own from the sorted source files. To add a step, write
such a module and list it here. Files that no job bakes or reads, or that the game reads too, are
copied as they are.
"""

from pathlib import Path

from baker.job import Job
from baker.steps import levels, models, plain, sounds, sprites, vehicles

_STEPS = (
    levels,
    models,
    sounds,
    sprites,
    vehicles,
)


def plan(source: Path) -> list[Job]:
    files = sorted(
        path.relative_to(source).as_posix()
        for path in source.rglob("[!.]*")
        if path.is_file()
    )
    jobs = [job for step in _STEPS for job in step.jobs(files)]
    taken = {file for job in jobs for file in (job.file, *job.reads)} - set(levels.GAME_READS)
    return jobs + plain.jobs([file for file in files if file not in taken])
