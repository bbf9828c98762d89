"""The plumkin's animations."""
import math

from sprites.kit import Canvas, phases, polar, wave
from sprites.palette import EARTH, FIRE, LEAF, PLUM, WHITE

from ..effects.puffs import draw_star
from .body import BODY_CENTER, plumkin

SPLAYED = ((-8, 0, 0), (8, 0, 0))
DANGLING = ((-5, 1, 35), (5, 1, 35))


def idle():
    """Three breaths, with a blink in the last."""
    blink = {19: "drowsy", 20: "shut", 21: "drowsy"}
    return [plumkin(flat=0.045 * wave(i / 8), sprout=9 * wave(i / 8 - 0.2), face=blink.get(i, "calm"))
            for i in range(24)]


def run(phase):
    def foot(step):
        return -6 * math.cos(step * math.tau), 3.5 * max(0, wave(step)), 30 * math.cos(step * math.tau)

    bounce = abs(wave(phase))
    return plumkin(flat=0.07 - 0.12 * bounce, rise=2 * bounce, lean=7, feet=(foot(phase), foot(phase + 0.5)),
                   sprout=-24 + 14 * wave(2 * phase))


def fall(phase):
    paddle = wave(phase)
    feet = ((-7, 1.5 + paddle, -35), (7, 1.5 - paddle, 35))
    return plumkin(flat=-0.09, rise=1, lean=-5, feet=feet, sprout=14 * paddle, sprout_size=1.1, face="alarmed")


def lay():
    return [plumkin(flat=0.3, feet=SPLAYED, face="strained", sprout=-20),
            plumkin(flat=-0.2, rise=2, feet=DANGLING, face="strained", sprout=10),
            plumkin(flat=-0.1, rise=2, feet=DANGLING, face="glad", sprout=22),
            plumkin(flat=0.12, face="glad", sprout=-14),
            plumkin(flat=0.03, face="drowsy", sprout=5)]


def push():
    return [plumkin(flat=0.1, lean=-16, feet=((-4, 0, 0), (12, 6, -65)), face="fierce", sprout=25),
            plumkin(flat=-0.05, rise=1, lean=-22, feet=((-4, 0, 0), (12, 8, -80)), face="fierce", sprout=10),
            plumkin(lean=-10, feet=((-4, 0, 0), (10, 3, -35)), face="fierce", sprout=-20),
            plumkin(flat=0.06, lean=3, sprout=-6)]


def head_bounce():
    return [plumkin(flat=flat, rise=rise, face=face, sprout=sprout, sprout_size=0.8, feet=SPLAYED)
            for flat, rise, face, sprout in [(0.3, 3, "strained", -75), (0.38, 2, "strained", -85),
                                             (0.15, 0, "dazed", -50), (-0.08, 0, "dazed", 20), (0.03, 0, "drowsy", -8)]]


def seed(phase, size=1.0):
    """The stone that the plumkin grows back from."""
    canvas = Canvas(44, 48, pivot=(22, 44))
    with canvas.posed(turn=12 * wave(phase), scale=size):
        canvas.polygon([(0, -12), (4, -7), (4, -3), (2, -1), (-2, -1), (-4, -3), (-4, -7)], EARTH, bevel=3, light=0.15)
        canvas.line([(0, -9), (1, -6), (0, -3)], FIRE[4])
        canvas.ellipse((2, -13), (2.5, 1.4), LEAF[2:])
    return canvas.outline()


def with_sparkles(canvas, spread, size):
    for index in range(6):
        draw_star(canvas, polar(index * 60 + spread * 3, spread, (0, -20)), size - index % 2, (FIRE[4], WHITE))
    return canvas


def respawn():
    """The stone swells, bursts into a plumkin, which wakes and hops for joy."""
    asleep = {"face": "shut", "sprout_size": 0.6}
    return [seed(0.25, 1.15), seed(0.75, 1.3), seed(0, 1.5).silhouette(),
            with_sparkles(plumkin(size=0.7, flat=-0.3).silhouette(), 10, 3),
            with_sparkles(plumkin(size=1.1, flat=-0.15).silhouette(PLUM[4]), 15, 4),
            with_sparkles(plumkin(flat=0.25, feet=SPLAYED, **asleep), 18, 3),
            with_sparkles(plumkin(flat=-0.08, **asleep), 19, 2),
            plumkin(flat=0.05, face="shut", sprout_size=0.9), plumkin(face="shut", sprout_size=1.25),
            plumkin(face="drowsy"), plumkin(), plumkin(face="shut"), plumkin(),
            plumkin(flat=0.2, face="glad", feet=SPLAYED),
            plumkin(flat=-0.12, rise=4, face="glad", feet=((-5, 3, 35), (5, 3, 35)), sprout=-15),
            plumkin(rise=6, face="glad", feet=((-7, 6, -25), (7, 6, 25)), sprout=15),
            plumkin(flat=0.14, face="glad", sprout=20), plumkin(flat=0.03, sprout=-6)]


def splash(age):
    """Drops of juice fly out and sag while the sprout flutters down."""
    canvas = Canvas(88, 88, pivot=(44, 56))
    reach = 1 - (1 - age)**2
    for index in range(11):
        x, y = polar(index * 32.7, (10 + 26 * reach) * (0.6 + 0.2 * (index % 3)), BODY_CENTER)
        canvas.ellipse((x, y + 12 * age**2), (5.5 - index % 3) * (1 - age) + 0.3, PLUM[1:])
    with canvas.posed(move=(7 * wave(age), -30 - 14 * wave(age * 0.6)), turn=50 * wave(age * 1.5)):
        canvas.ellipse((0, 0), (4.5, 2.2), LEAF[1:])
    canvas.outline()
    if age < 0.3:
        radius = (canvas.x**2 + (canvas.y - BODY_CENTER[1])**2)**0.5
        canvas.fill(abs(radius - 17 - 60 * age) < 2 - 5 * age, WHITE)
    return canvas


def death():
    stricken = plumkin(flat=-0.12, rise=2, face="dazed", feet=((-9, 3, -40), (9, 3, 40)), sprout=30)
    swollen = plumkin(flat=0.15, size=1.2, face="dazed", feet=SPLAYED)
    return [stricken.silhouette(), stricken, swollen, swollen.silhouette(), *map(splash, phases(8))]


def sprites():
    yield "hero/idle", idle()
    yield "hero/run", map(run, phases(8))
    yield "hero/fall", map(fall, phases(4))
    yield "hero/land", [plumkin(flat=0.25, feet=SPLAYED, face="shut", sprout=25), plumkin(flat=0.1, sprout=-12)]
    yield "hero/lay", lay()
    yield "hero/push", push()
    yield "hero/head_bounce", head_bounce()
    yield "hero/respawn_ready", map(seed, phases(6))
    yield "hero/respawn", respawn()
    yield "hero/death", death()
