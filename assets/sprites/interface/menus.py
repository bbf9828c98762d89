"""The boards and controls of the menus."""
from sprites.kit import Canvas
from sprites.palette import EARTH, FIRE, GOLD, INK, LEAF, MIST, OUTLINE, STONE, WHITE, faded

from ..effects.puffs import draw_star
from ..jungle.foliage import draw_leaf

NOTE = """
    ...444444
    ...444444
    ...4....4
    ...4....4
    ...4....4
    .444..444
    4444.4444
    .44...44.
"""
SPEAKER = """
    ....4....4.
    ...44..4..4
    44444...4.4
    44444...4.4
    44444...4.4
    ...44..4..4
    ....4....4.
"""
CROSS = "ww...ww www.www .wwwww. ..www.. .wwwww. www.www ww...ww"
BACK = "...w..... ..ww..... .wwwwwwww wwwwwwwww .wwwwwwww ..ww..... ...w....."


def board():
    """A frame of logs that stretches to any size; 16 pixels at each side keep their shape."""
    canvas = Canvas(48, 48)
    canvas.box((-20, -20), (40, 40), INK[1])
    for side in (-1, 1):
        canvas.capsule((19 * side, -20), (19 * side, 20), 2.4, EARTH[:4])
    for side in (-1, 1):
        canvas.capsule((-21, 19 * side), (21, 19 * side), 2.4, EARTH[:4], edge=OUTLINE)
    for x in (-19, 19):
        for y in (-19, 19):
            for slant in (-2, 2):
                canvas.line([(x - 2, y - slant), (x + 2, y + slant)], EARTH[4])
    for stem, degrees in (((-18, -18), 5), ((-19, -17), 75), ((18, 19), 185)):
        draw_leaf(canvas, stem, degrees, 9, LEAF[1:], edge=LEAF[0])
    return canvas.outline()


def shade():
    canvas = Canvas(4, 4)
    canvas.fill(True, faded(INK[0], 0.6))
    return canvas


def round_button(mark, ramp):
    canvas = Canvas(20, 20)
    canvas.ellipse((0.5, 0.5), 8.5, ramp)
    canvas.grid((0.5, 0.5), mark)
    return canvas.outline()


def arrow(ramp):
    canvas = Canvas(12, 14)
    canvas.polygon([(-3, -5.5), (4, 0), (-3, 5.5)], ramp, bevel=1)
    return canvas.outline()


def pip(ramp):
    canvas = Canvas(8, 12)
    canvas.box((-3, -5), (6, 10), ramp, bevel=1)
    return canvas.outline()


def toggle(picture, is_on):
    canvas = Canvas(18, 16)
    canvas.grid((0, 0), picture, LEAF if is_on else (STONE[1],) * 5)
    if not is_on:
        canvas.capsule((-5, 5), (5, -5), 0.9, FIRE[2], edge=OUTLINE)
    return canvas.outline()


def medal(is_won):
    canvas = Canvas(14, 14)
    canvas.ellipse((0.5, 0.5), 5.5, GOLD[1:] if is_won else (INK[2], STONE[0]))
    draw_star(canvas, (0, 0), 3, (GOLD[4], WHITE) if is_won else (INK[1], INK[1]))
    return canvas.outline()


def player_badge(ramp):
    canvas = Canvas(14, 14)
    canvas.ellipse((0, 6), (5.5, 5), ramp, clip=canvas.y < 6)
    canvas.ellipse((0, -2.5), 3.2, ramp, edge=OUTLINE)
    return canvas.outline()


def sprites():
    yield "menu/board", board()
    yield "menu/shade", shade()
    for name, mark in (("close", CROSS), ("back", BACK)):
        yield f"menu/{name}", round_button(mark, EARTH[:4])
        yield f"menu/{name}_lit", round_button(mark, FIRE[1:4])
    yield "menu/arrow", arrow(STONE[:3])
    yield "menu/arrow_lit", arrow(GOLD[2:])
    yield "menu/pip_lit", pip(GOLD[2:])
    yield "menu/pip_full", pip(MIST[3:])
    yield "menu/pip_empty", pip((INK[2], STONE[0]))
    for name, picture in (("music", NOTE), ("sound", SPEAKER)):
        yield f"menu/{name}_on", toggle(picture, True)
        yield f"menu/{name}_off", toggle(picture, False)
    yield "menu/medal_won", medal(True)
    yield "menu/medal_blank", medal(False)
    yield "menu/signed_in", player_badge(LEAF[2:])
    yield "menu/signed_out", player_badge(STONE[:3])
