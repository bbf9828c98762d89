"""The plumkin in any pose. It faces right, with its feet on the pivot."""
from sprites.kit import Canvas, squash
from sprites.palette import CORAL, EARTH, LEAF, OUTLINE, PLUM, STONE

BODY_CENTER = (0, -13)
BODY_RADII = (10.6, 9.8)
FOOT = (EARTH[1], EARTH[2], EARTH[3], EARTH[4], EARTH[4])
STANDING = ((-5, 0, 0), (5, 0, 0))

FACE_COLORS = {"s": STONE[3], "p": CORAL[3], "r": CORAL[2], "m": PLUM[0]}
FACES = {
    "calm": """
        ..ww...ww..
        .wwww.wwww.
        .ww##.ww##.
        .ww##.ww##.
        .sw##.sw##.
        ..ss...ss..
        pp..m..m..p
        .....mm....
        ...........""",
    "drowsy": """
        ...........
        ...........
        .mmmm.mmmm.
        .ww##.ww##.
        .sw##.sw##.
        ..ss...ss..
        pp..m..m..p
        .....mm....
        ...........""",
    "shut": """
        ...........
        ...........
        ...........
        ...........
        .#..#.#..#.
        ..##...##..
        pp..m..m..p
        .....mm....
        ...........""",
    "glad": """
        ...........
        ...........
        ..##...##..
        .#..#.#..#.
        .#..#.#..#.
        ...........
        pp..####..p
        ....#rr#...
        .....##....""",
    "alarmed": """
        ..ww...ww..
        .wwww.wwww.
        .wwww.wwww.
        .ww#w.w#ww.
        .swww.swww.
        ..ss...ss..
        .....##....
        ....#mm#...
        ....#rr#...""",
    "strained": """
        ...........
        .##......##
        ...##..##..
        ....#..#...
        .###....###
        ...........
        pp.######.p
        ...#wwww#..
        ....####...""",
    "fierce": """
        .##......#.
        .w###..###.
        .wwww.wwww.
        .ww##.ww##.
        .sw##.sw##.
        ..ss...ss..
        pp..####..p
        ....#rr#...
        .....##....""",
    "dazed": """
        ...........
        .w.w...w.w.
        ..w.....w..
        .w.w...w.w.
        ...........
        ...........
        ....####...
        ....#rr#...
        .....rr....""",
}


def plumkin(flat=0.0, rise=0.0, lean=0, feet=STANDING, sprout=0, face="calm", sprout_size=1.0, size=1.0):
    """`flat` squashes the body, `sprout` and `lean` are degrees, and `feet` holds each foot's (x, lift, degrees)."""
    canvas = Canvas(44, 48, pivot=(22, 44))
    with canvas.posed(scale=size):
        draw_foot(canvas, *feet[0], light=-0.2)
        with canvas.posed(move=(0, -rise), scale=squash(flat), about=(0, -3)):
            with canvas.posed(turn=lean, about=BODY_CENTER):
                draw_body(canvas)
                with canvas.posed(turn=sprout, scale=sprout_size, about=(-1, -22)):
                    draw_sprout(canvas)
                if face:
                    canvas.grid((3, -12.5), FACES[face], legend=FACE_COLORS, clip=canvas.mask)
        draw_foot(canvas, *feet[1], edge=OUTLINE)
    return canvas.outline()


def draw_body(canvas):
    """It is lit from further forward than other things, so that the face never lies in shadow."""
    body = canvas.ellipse(BODY_CENTER, BODY_RADII, PLUM[1], edge=OUTLINE)
    canvas.ellipse((-0.8, -14.6), (10.4, 9.4), PLUM[2], clip=body)
    canvas.ellipse((-2, -16.6), (7.8, 6), PLUM[3], clip=body)
    canvas.capsule((-7, -17), (-5, -19.4), 1.2, PLUM[4], clip=body)
    canvas.line([(-1, -22), (-2, -21), (-2, -20)], PLUM[2], clip=body)


def draw_sprout(canvas):
    canvas.capsule((-0.6, -22), (-0.4, -26), 0.9, EARTH[2])
    with canvas.posed(turn=24, about=(-1, -26)):
        canvas.polygon([(-0.5, -26), (-3, -29), (-7, -29), (-9.5, -26), (-6, -24), (-3, -24)], LEAF[1:], bevel=2)
    with canvas.posed(turn=-32, about=(0, -26)):
        canvas.ellipse((3.2, -26), (3, 1.7), LEAF[1:])


def draw_foot(canvas, x, lift, degrees, **options):
    with canvas.posed(move=(x, -lift), turn=degrees, about=(0, -2)):
        canvas.capsule((-1.8, -2.4), (2.2, -2.4), 1.7, FOOT, **options)
