"""Operations on lists of samples."""

import io
import itertools
import math
import struct
import wave

RATE = 44100
Samples = list[float]

_LOUDNESS_WINDOW = RATE // 10
# The ear makes little of what lies below this, and a phone's speaker even less.
_LOUDNESS_FLOOR_HZ = 120


def glide(points: list[float], count: int) -> Samples:
    """Frequencies that pass through evenly spaced points, moving at an even musical pace."""
    if len(points) == 1:
        return points * count
    places = (divmod(i * (len(points) - 1) / count, 1) for i in range(count))
    return [points[int(k)] * (points[int(k) + 1] / points[int(k)]) ** t for k, t in places]


def filtered(samples: Samples, kind: str, cutoffs: Samples, resonance: float = 0.7) -> Samples:
    """A two-pole "lowpass", "bandpass" or "highpass" that stays stable while its cutoff moves."""
    damping = 1 / resonance
    output = ("lowpass", "bandpass", "highpass").index(kind)
    band_state = low_state = 0.0
    result = []
    for sample, cutoff in zip(samples, cutoffs):
        step = math.tan(math.pi * cutoff / RATE)
        high = (sample - (damping + step) * band_state - low_state) / (1 + step * (step + damping))
        band = step * high + band_state
        low = step * band + low_state
        band_state = band + step * high
        low_state = low + step * band
        result.append((low, band, high)[output])
    return result


def ease(share: float) -> float:
    """Rises smoothly from 0 to 1 and stays there."""
    return 1.0 if share >= 1 else 0.5 - 0.5 * math.cos(math.pi * share)


def faded(samples: Samples, attack: float, release: float) -> Samples:
    last = len(samples) - 1
    return [
        sample * ease(i / (attack * RATE)) * ease((last - i) / (release * RATE))
        for i, sample in enumerate(samples)
    ]


def peak(samples: Samples) -> float:
    return max(map(abs, samples), default=0.0)


def loudness(samples: Samples) -> float:
    """The root mean square of the loudest tenth of a second."""
    audible = filtered(samples, "highpass", [_LOUDNESS_FLOOR_HZ] * len(samples))
    padded = audible + [0.0] * _LOUDNESS_WINDOW
    energy = [0.0, *itertools.accumulate(sample * sample for sample in padded)]
    loudest = max(late - early for early, late in zip(energy, energy[_LOUDNESS_WINDOW:]))
    return math.sqrt(loudest / _LOUDNESS_WINDOW)


def to_wav(samples: Samples) -> bytes:
    """Mono, in 16 bits."""
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(s * 32767) for s in samples)))
    return data.getvalue()
