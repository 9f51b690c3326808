"""Turns content/ into what the game loads: bake.py SOURCE OUTPUT."""

import argparse
import sys
from pathlib import Path

from baker.build import build
from baker.source import BakeError
from baker.steps import plan


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="the folder that designers edit")
    parser.add_argument("output", type=Path, help="the folder that the game loads")
    arguments = parser.parse_args()

    try:
        report = build(plan(arguments.source), arguments.source, arguments.output)
    except BakeError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1

    for message in report.errors:
        print(f"error: {message}", file=sys.stderr)
    if report.baked or report.removed:
        print(f"Baked {report.baked} item(s), removed {report.removed} stale file(s)")
    return 1 if report.errors else 0


if __name__ == "__main__":
    sys.exit(main())
