"""Who plays in the opening: the plumkin in poses that the game never needs, and the Cindermoth far away."""
from sprites.kit import Canvas, from_grid, phases, wave
from sprites.palette import FIRE, GOLD, INK, IRON, LEAF, PLUM, STONE

from ..hero.body import plumkin
from ..hero.moves import DANGLING, SPLAYED
from ..jungle.foliage import draw_leaf

PAGE = "jungle"
TIPTOE = ((-5, 1, 55), (5, 1, 55))


def hanging(**pose):
    """Its pivot is the stalk that it hangs by."""
    return plumkin(feet=DANGLING, **pose).cropped((-22, -44), (44, 48), pivot=(22, 16))


def failed_jump():
    """It crouches, stretches with all its might, and never leaves the ground."""
    crouch = [plumkin(flat=flat, feet=SPLAYED, face="fierce", sprout=-20) for flat in (0.15, 0.3, 0.34)]
    stretch = [plumkin(flat=flat, rise=2, feet=TIPTOE, face="strained", sprout=sprout)
               for flat, sprout in ((-0.24, 10), (-0.3, -12), (-0.26, 14), (-0.3, -12))]
    return [*crouch, *stretch, plumkin(flat=0.16, face="shut", sprout=40), plumkin(flat=0.05, face="drowsy", sprout=55)]


def draw_wing(canvas, side, flap):
    with canvas.posed(scale=(side * (1 - 0.16 * flap), 1), turn=side * 9 * flap):
        for outline in ([(2, 2), (30, 4), (34, 15), (22, 26), (8, 16)],
                        [(2, -6), (22, -22), (50, -27), (54, -15), (42, 3), (4, 4)]):
            canvas.polygon(outline, PLUM[0], edge=FIRE[2])
        for tip in ((46, -24), (50, -14), (38, 0), (28, 14)):
            canvas.line([(4, -1), tip], PLUM[1])
        for radius, color in ((6, FIRE[1]), (4, FIRE[3]), ((1.2, 3), INK[0])):
            canvas.ellipse((34, -13), radius, color)


def far_moth(phase):
    canvas = Canvas(124, 84)
    for side in (-1, 1):
        draw_wing(canvas, side, wave(phase))
        canvas.capsule((3 * side, -16), (13 * side, -29), (0.8, 2), FIRE[2])
    canvas.capsule((0, 0), (0, 20), (7, 2.5), INK[1])
    canvas.ellipse((0, -7), (11, 10), IRON[1:], light=-0.1)
    canvas.ellipse((0, -9), (7.5, 8), IRON[:3], edge=GOLD[1])
    canvas.grid((0, -7), """
        43.......34
        3443...3443
        .344...443.
        ...........
        ...........
        ...3.3.3...
        ...2.2.2...""", FIRE)
    return canvas.outline(FIRE[0])


def leaf():
    canvas = Canvas(14, 10)
    draw_leaf(canvas, (-4, 0), 0, 8, LEAF[1:])
    return canvas.outline(LEAF[0])


def sprites():
    yield "opening/asleep", [hanging(flat=0.04 * wave(phase), face="shut") for phase in phases(8)]
    yield "opening/startled", hanging(flat=-0.08, face="alarmed")
    yield "opening/dazed", [plumkin(flat=0.3 - 0.08 * step, feet=SPLAYED, face="dazed", sprout=30 * (-1)**step)
                            for step in range(4)]
    yield "opening/failed_jump", failed_jump()
    yield "opening/straining", [plumkin(flat=flat, feet=SPLAYED, face="strained", lean=lean, sprout=-4 * lean)
                                for flat, lean in ((0.3, -4), (0.36, 4))]
    yield "opening/amazed", plumkin(lean=18, face="alarmed", sprout=15)
    yield "opening/cheering", [plumkin(flat=-0.1 * wave(phase), face="glad", sprout=20 * wave(phase))
                               for phase in phases(4)]
    yield "opening/moth", map(far_moth, phases(6))
    yield "opening/leaf", leaf()
    yield "opening/snore", from_grid("44444 ...4. ..4.. .4... 44444", STONE).cropped((-4, -4), (9, 9)).outline()
