"""Who plays in the opening: the plumkin, in poses that the game never needs."""
from sprites.kit import Canvas, from_grid, phases, wave
from sprites.palette import LEAF, STONE

from ..hero.body import plumkin
from ..hero.moves import DANGLING, SPLAYED
from ..jungle.foliage import draw_leaf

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
    yield "opening/leaf", leaf()
    yield "opening/snore", from_grid("44444 ...4. ..4.. .4... 44444", STONE).cropped((-4, -4), (9, 9)).outline()
