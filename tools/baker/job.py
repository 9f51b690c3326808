"""What a step hands to the build."""

from collections.abc import Callable
from dataclasses import dataclass
from pathlib import Path

# Paths below the output folder, each with its bytes.
Outputs = dict[str, bytes]


@dataclass(frozen=True)
class Job:
    """Bakes one source file. It runs again when that file, one it `reads`, or its code changes.

    Files are named relative to the source folder. `bake` is a module-level function, since it runs
    in another process, and is called with the source folder and `file`.
    """

    bake: Callable[[Path, str], Outputs]
    file: str
    reads: tuple[str, ...] = ()

    @property
    def name(self) -> str:
        return f"{self.bake.__module__}.{self.bake.__name__} {self.file}"


def matching(files: list[str], folder: str, extension: str) -> tuple[str, ...]:
    """The files in and below a folder that have the extension."""
    return tuple(f for f in files if f.startswith(folder + "/") and f.endswith(extension))
