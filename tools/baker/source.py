"""Reading and writing JSON, with errors that name the file and the place in it."""

from __future__ import annotations

import json
from collections.abc import Collection, Iterator
from pathlib import Path
from typing import Any, NoReturn


class BakeError(Exception):
    """A mistake in the content. The message is complete and meant for its author."""


class Source:
    """A JSON value that knows where it was written."""

    def __init__(self, value: Any, file: str = "", place: str = "") -> None:
        self.value = value
        self.file = file
        self.place = place

    @staticmethod
    def load(root: Path, file: str) -> Source:
        try:
            text = (root / file).read_text(encoding="utf-8")
            return Source(json.loads(text), file)
        except json.JSONDecodeError as error:
            raise BakeError(f"{file}:{error.lineno}:{error.colno}: {error.msg}") from None
        except (OSError, UnicodeDecodeError) as error:
            raise BakeError(f"{file}: cannot be read ({error})") from None

    def fail(self, message: str) -> NoReturn:
        raise BakeError(": ".join(part for part in (self.file, self.place, message) if part))

    def __contains__(self, key: str) -> bool:
        return key in self._expect(dict, "an object")

    def __getitem__(self, key: str) -> Source:
        if key not in self:
            self.fail(f'needs "{key}"')
        return self.get(key, None)

    def get(self, key: str, default: Any) -> Source:
        value = self._expect(dict, "an object").get(key, default)
        return Source(value, self.file, f"{self.place}.{key}" if self.place else key)

    def __iter__(self) -> Iterator[Source]:
        for index, value in enumerate(self._expect(list, "a list")):
            yield Source(value, self.file, f"{self.place}[{index}]")

    def members(self) -> list[tuple[str, Source]]:
        return [(key, self[key]) for key in self._expect(dict, "an object")]

    def one_or_more(self) -> list[Source]:
        """The elements of a list, or else the value by itself."""
        if self.value == []:
            self.fail("must not be empty")
        return list(self) if isinstance(self.value, list) else [self]

    def kind(self, kinds: Collection[str]) -> str:
        """The first key of an object, where that says what the object is."""
        first = next(iter(self._expect(dict, "an object")), "")
        if first not in kinds:
            self.fail(f"must begin with one of {', '.join(sorted(kinds))}")
        return first

    def allow(self, *keys: str) -> None:
        """Rejects any other key, so that a misspelt one is not silently ignored."""
        for key, member in self.members():
            if key not in keys:
                member.fail(f"is unknown here; expected one of {', '.join(sorted(keys))}")

    def text(self) -> str:
        return self._expect(str, "a text")

    def choice(self, options: Collection[str]) -> str:
        if self.text() not in options:
            self.fail(f'"{self.value}" is not one of {", ".join(sorted(options))}')
        return self.value

    def flag(self) -> bool:
        return self._expect(bool, "true or false")

    def number(self, low: float = -float("inf"), high: float = float("inf")) -> float:
        if isinstance(self.value, bool) or not isinstance(self.value, (int, float)):
            self.fail("must be a number")
        if not low <= self.value <= high:
            self.fail(f"must be from {low:g} to {high:g}")
        return self.value

    def integer(self, low: float = -float("inf"), high: float = float("inf")) -> int:
        self.number(low, high)
        return self._expect(int, "a whole number")

    def numbers(self, count: int) -> tuple[float, ...]:
        numbers = tuple(element.number() for element in self)
        if len(numbers) != count:
            self.fail(f"must have {count} numbers")
        return numbers

    def span(self, low: float) -> tuple[float, float]:
        """A range written as [least, most], or as the one number that is both."""
        ends = [end.number(low) for end in self.one_or_more()]
        if len(ends) > 2 or ends[0] > ends[-1]:
            self.fail("must be a number or [least, most]")
        return ends[0], ends[-1]

    def _expect(self, kind: type, description: str) -> Any:
        if not isinstance(self.value, kind):
            self.fail(f"must be {description}")
        return self.value


def to_json(value: Any) -> bytes:
    """The bytes of a baked JSON file, with reals cut to the precision that the game can use."""
    return json.dumps(_rounded(value), ensure_ascii=False, separators=(",", ":")).encode()


def _rounded(value: Any) -> Any:
    if isinstance(value, float):
        return round(value, 5) + 0.0
    if isinstance(value, dict):
        return {key: _rounded(item) for key, item in value.items()}
    if isinstance(value, (list, tuple)):
        return [_rounded(item) for item in value]
    return value
