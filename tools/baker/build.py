"""Runs the jobs that are out of date and keeps the output folder free of anything else."""

import functools
import hashlib
import json
import re
from collections.abc import Iterator
from dataclasses import dataclass, field
from pathlib import Path

from baker.job import Job, Outputs
from baker.source import BakeError

MANIFEST = ".manifest"

_TOOLS = Path(__file__).resolve().parent.parent
_IMPORT = re.compile(r"^\s*from (baker[\w.]*) import (\([^)]*\)|.*)", re.MULTILINE)


@dataclass
class Report:
    baked: int = 0
    removed: int = 0
    errors: list[str] = field(default_factory=list)


def build(jobs: list[Job], source: Path, output: Path) -> Report:
    previous = _read_manifest(output)
    digests = _digests(jobs, source)
    manifest = {
        job.name: previous[job.name]
        for job in jobs
        if _is_current(previous.get(job.name), digests[job.name], output)
    }
    if len(manifest) == len(jobs) == len(previous):
        return Report()

    # Forget the stale jobs first: an interrupted run must not leave them looking current.
    _write(output / MANIFEST, json.dumps(manifest).encode())
    report = Report()
    owners = {path: name for name, entry in manifest.items() for path in entry["outputs"]}
    for job, result in _run_all([job for job in jobs if job.name not in manifest], source):
        if isinstance(result, BakeError):
            if str(result) not in report.errors:
                report.errors.append(str(result))
        elif clash := next((path for path in result if path in owners), None):
            report.errors.append(f"{job.file}: {clash} is already made by {owners[clash]}")
        else:
            for path, data in result.items():
                _write(output / path, data)
                owners[path] = job.name
            manifest[job.name] = {"digest": digests[job.name], "outputs": sorted(result)}
            report.baked += 1

    for path in {path for entry in previous.values() for path in entry["outputs"]} - set(owners):
        (output / path).unlink(missing_ok=True)
        report.removed += 1
    _write(output / MANIFEST, json.dumps(manifest).encode())
    return report


def _run_all(jobs: list[Job], source: Path) -> Iterator[tuple[Job, Outputs | BakeError]]:
    # Imported here because it would double the time of a run that has nothing to do.
    from concurrent.futures import ProcessPoolExecutor

    with ProcessPoolExecutor() as pool:
        yield from zip(jobs, pool.map(functools.partial(_run, source), jobs))


def _run(source: Path, job: Job) -> Outputs | BakeError:
    try:
        return job.bake(source, job.file)
    except BakeError as error:
        return error


def _is_current(entry: dict | None, digest: str, output: Path) -> bool:
    if entry is None or entry["digest"] != digest:
        return False
    return all((output / path).is_file() for path in entry["outputs"])


def _digests(jobs: list[Job], source: Path) -> dict[str, str]:
    @functools.cache
    def of_file(file: str) -> bytes:
        path = source / file
        return hashlib.sha1(file.encode() + (path.read_bytes() if path.is_file() else b"")).digest()

    def of_job(job: Job) -> str:
        files = b"".join(map(of_file, (job.file, *job.reads)))
        return hashlib.sha1(_code_digest(job.bake.__module__) + files).hexdigest()

    return {job.name: of_job(job) for job in jobs}


@functools.cache
def _code_digest(module: str) -> bytes:
    """Covers a module and whatever it takes with `from baker... import`, however indirectly."""
    texts: dict[str, str] = {}
    pending = [module]
    while pending:
        name = pending.pop()
        path = _TOOLS / (name.replace(".", "/") + ".py")
        if name in texts or not path.is_file():
            continue
        texts[name] = path.read_text(encoding="utf-8")
        for parent, members in _IMPORT.findall(texts[name]):
            pending += [parent, *(f"{parent}.{member}" for member in re.findall(r"\w+", members))]
    return hashlib.sha1("".join(texts[name] for name in sorted(texts)).encode()).digest()


def _read_manifest(output: Path) -> dict[str, dict]:
    try:
        return json.loads((output / MANIFEST).read_bytes())
    except (OSError, ValueError):
        return {}


def _write(path: Path, data: bytes) -> None:
    """Replaces the file in one move, so that a running game never reads half of it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    partial = path.with_name(path.name + ".partial")
    partial.write_bytes(data)
    partial.replace(path)
