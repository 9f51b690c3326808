"""One voice of a recipe: a tone, noise or a train of pulses, filtered and shaped."""

import itertools
import math
import random
import re

from baker.sound.signal import RATE, Samples, faded, filtered, glide, peak
from baker.source import Source

_HIGHEST_HZ = 12000
_FILTERS = ("lowpass", "bandpass", "highpass")
_NOTE = re.compile(r"([A-G])(#?)(\d)")

# Each timbre's partials, as multiples of the pitch with their levels.
_TIMBRES = {
    "sine": [(1, 1)],
    "soft": [(1, 1), (2, 0.3), (3, 0.1)],
    "triangle": [(n, 1 / n**2) for n in range(1, 12, 2)],
    "square": [(n, 1 / n) for n in range(1, 16, 2)],
    "saw": [(n, 1 / n) for n in range(1, 17)],
    "wood": [(1, 1), (3.9, 0.25), (9.2, 0.04)],
    "chime": [(1, 1), (2, 0.35), (3.01, 0.16), (4.2, 0.07)],
    "bell": [(1, 1), (1.51, 0.3), (2.01, 0.5), (2.76, 0.3), (4.07, 0.12), (5.4, 0.05)],
    "metal": [(1, 1), (1.47, 0.8), (2.09, 0.7), (2.56, 0.5), (3.39, 0.4), (4.43, 0.25)],
}


class Layer:
    """In a loop a layer fills the whole length, and all that it does comes round evenly."""

    def __init__(self, source: Source, recipe_length: float, is_loop: bool) -> None:
        self._source = source
        self._recipe_length = recipe_length
        self._is_loop = is_loop
        self._kind = source.kind(("tone", "noise", "pulses"))
        # Seeded by the layer's place, so that a recipe always bakes to the same bytes.
        self._random = random.Random(source.file + source.place)

        keys = [self._kind, "level", "tremolo", "resonance", *_FILTERS]
        keys += {"tone": ["pitch", "vibrato"], "noise": [], "pulses": ["pitch", "rough"]}[self._kind]
        keys += [] if is_loop else ["at", "length", "attack", "decay", "release", "notes"]
        source.allow(*keys)

    def hits(self) -> list[tuple[int, Samples]]:
        """Each time that the layer sounds: its first sample's index, and its samples."""
        starts = [at.number(0, self._recipe_length - 0.01) for at in self._get("at", 0).one_or_more()]
        notes = [None] * len(starts)
        if "notes" in self._source:
            notes = [_frequency(note) for note in self._source["notes"]]
            if len(notes) != len(starts):
                self._source["notes"].fail('must have one note for each time in "at"')
        return [(round(at * RATE), self._hit(at, note)) for at, note in zip(starts, notes)]

    def _get(self, key: str, default) -> Source:
        return self._source.get(key, default)

    def _hit(self, start: float, note: float | None) -> Samples:
        length = min(self._get("length", 60).number(0.005), self._recipe_length - start)
        count = round(length * RATE)
        if self._kind == "noise":
            samples = self._noise(count)
        else:
            pitch = glide([note] if note else _frequencies(self._source["pitch"]), count)
            samples = self._tone(pitch) if self._kind == "tone" else self._pulses(pitch)

        for kind in _FILTERS:
            if kind in self._source:
                samples = self._filter(samples, kind)
        scale = self._get("level", 1).number(0, 1) / (peak(samples) or 1)
        tremolo = self._wobble("tremolo", count)
        samples = [sample * scale * (1 + wobble) for sample, wobble in zip(samples, tremolo)]
        return samples if self._is_loop else self._shape(samples)

    def _noise(self, count: int) -> Samples:
        white = [self._random.uniform(-1, 1) for _ in range(count)]
        if self._source["noise"].choice(("white", "crackle")) == "white":
            return white
        return [sample**9 for sample in white]

    def _tone(self, pitch: Samples) -> Samples:
        vibrato = self._wobble("vibrato", len(pitch))
        pitch = [hz * 2 ** (semitones / 12) for hz, semitones in zip(pitch, vibrato)]
        cycles = list(itertools.accumulate(hz / RATE for hz in pitch))
        highest = max(pitch)

        samples = [0.0] * len(pitch)
        for ratio, level in _TIMBRES[self._source["tone"].choice(_TIMBRES)]:
            if highest * ratio > _HIGHEST_HZ:
                break
            turn = math.tau * self._whole(cycles[-1] * ratio) / cycles[-1]
            # Upper partials die away sooner, as those of anything struck do.
            fade = self._decay_rate() * (math.sqrt(ratio) - 1)
            samples = [
                sample + level * math.sin(turn * cycle) * math.exp(-fade * i)
                for i, (sample, cycle) in enumerate(zip(samples, cycles))
            ]
        return samples

    def _pulses(self, pitch: Samples) -> Samples:
        """An engine's firings: the pitch is their rate, and the list their strengths in turn."""
        strengths = [strength.number(0, 1) for strength in self._source["pulses"].one_or_more()]
        rough = self._get("rough", 0).number(0, 1)
        firings = list(itertools.accumulate(hz / RATE for hz in pitch))
        scale = self._whole(firings[-1] / len(strengths)) * len(strengths) / firings[-1]
        levels = [
            strength * (1 - rough * self._random.random())
            for strength in strengths * math.ceil(firings[-1] * scale / len(strengths) + 1)
        ]

        places = (divmod(firing * scale, 1) for firing in firings)
        samples = [levels[int(k)] * t * math.exp(-14 * t) for k, t in places]
        mean = sum(samples) / len(samples)
        return [sample - mean for sample in samples]

    def _filter(self, samples: Samples, kind: str) -> Samples:
        cutoffs = glide(_frequencies(self._source[kind]), len(samples))
        resonance = self._get("resonance", 0.7).number(0.3, 30)
        # A loop is filtered twice round, so that its start already carries the ring of its end.
        rounds = 2 if self._is_loop else 1
        return filtered(samples * rounds, kind, cutoffs * rounds, resonance)[-len(samples) :]

    def _wobble(self, key: str, count: int) -> Samples:
        rate, depth = self._get(key, [0, 0]).numbers(2)
        turn = math.tau * self._whole(rate * count / RATE) / count
        return [depth * math.sin(turn * i) for i in range(count)]

    def _shape(self, samples: Samples) -> Samples:
        rate = self._decay_rate()
        return faded(
            [sample * math.exp(-rate * i) for i, sample in enumerate(samples)],
            self._get("attack", 0.004).number(0.0005),
            self._get("release", 0.02).number(0.0005),
        )

    def _decay_rate(self) -> float:
        """For each sample. The "decay" is the time in which a sound falls to a tenth."""
        if "decay" not in self._source:
            return 0
        return math.log(10) / (self._source["decay"].number(0.001) * RATE)

    def _whole(self, cycles: float) -> float:
        return max(round(cycles), 1) if self._is_loop else cycles


def _frequencies(source: Source) -> list[float]:
    return [_frequency(point) for point in source.one_or_more()]


def _frequency(source: Source) -> float:
    if not isinstance(source.value, str):
        return source.number(1, _HIGHEST_HZ)
    note = _NOTE.fullmatch(source.value)
    if not note:
        source.fail('must be a number of hertz or a note such as "F#5"')
    semitone = "C D EF G A B".index(note[1]) + len(note[2]) + 12 * int(note[3])
    return 440 * 2 ** ((semitone - 57) / 12)
