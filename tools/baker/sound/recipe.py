"""Mixes a recipe's layers and brings the result to the common loudness."""

from baker.sound.layer import Layer
from baker.sound.signal import RATE, Samples, faded, loudness, peak
from baker.source import Source

# Decibels below full scale.
_LOUDNESS = -16
_CEILING = -2


def synthesise(recipe: Source) -> Samples:
    is_loop = recipe.get("loop", False).flag()
    recipe.allow("length", "loop", "gain", "layers", *(() if is_loop else ("echo",)))
    length = recipe["length"].number(0.02, 10)

    mix = [0.0] * round(length * RATE)
    for layer in recipe["layers"].one_or_more():
        for start, samples in Layer(layer, length, is_loop).hits():
            for i, sample in zip(range(start, len(mix)), samples):
                mix[i] += sample
    if peak(mix) == 0:
        recipe.fail("is silent")

    if "echo" in recipe:
        mix = _with_echo(mix, recipe["echo"])
    wanted = _to_gain(_LOUDNESS + recipe.get("gain", 0).number(-40, 12)) / loudness(mix)
    scale = min(wanted, _to_gain(_CEILING) / peak(mix))
    return [sample * scale for sample in mix]


def _with_echo(mix: Samples, echo: Source) -> Samples:
    echo.allow("delay", "level")
    delay = round(echo["delay"].number(0.001, 1) * RATE)
    level = echo["level"].number(0, 0.9)
    echoed = list(mix)
    for i in range(delay, len(echoed)):
        echoed[i] += echoed[i - delay] * level
    return faded(echoed, 0.0005, len(echoed) / RATE / 5)


def _to_gain(decibels: float) -> float:
    return 10 ** (decibels / 20)
