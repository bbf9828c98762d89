"""Shades between the palette's own, for scenery that must stay low in contrast."""
from sprites.kit import lerp


def mixed(first, second, part=0.5):
    return tuple(round(lerp(a, b, part)) for a, b in zip(first, second))


def finer(ramp):
    """The ramp with a shade added between each two."""
    return (*(shade for pair in zip(ramp, ramp[1:]) for shade in (pair[0], mixed(*pair))), ramp[-1])


def veiled(ramp, color, part):
    return tuple(mixed(shade, color, part) for shade in ramp)
