"""The Cindermoth without its mask and its stolen fire, shrunk to the size of a large cushion. It stands on the pivot."""
from sprites.kit import Canvas, phases, polar, squash, wave
from sprites.palette import CORAL, DEEP, FIRE, GOLD, OUTLINE, PLUM, SAND, SKY, STONE, TEAL, WHITE

HEAD = (0, -19)
FUR = (SAND[1], SAND[2], SAND[3], SAND[4], WHITE)
VELVET = (PLUM[0], PLUM[1], CORAL[1], CORAL[2])
# What each colour turns into when the moth is cold.
CHILLS = ((FUR[:4], STONE[:4]), (TEAL, SKY), (VELVET, DEEP[1:]), (FIRE[1:], STONE[:4]))


def draw_wing(canvas):
    for outline, spot, size in (([(4, 0), (30, 2), (34, 11), (26, 18), (10, 13)], (24, 9), 2.6),
                                ([(2, -4), (18, -19), (42, -24), (46, -17), (38, -2), (26, 4), (4, 4)], (32, -12), 4.6)):
        blade = canvas.polygon(outline, FIRE[2], edge=OUTLINE)
        with canvas.posed(scale=0.9):
            canvas.polygon(outline, VELVET, bevel=5, clip=blade, light=0.1)
        for corner in outline[2:-1]:
            canvas.line([outline[0], (corner[0] * 0.86, corner[1] * 0.86)], PLUM[0], clip=blade)
        canvas.ellipse(spot, size, FIRE[4], edge=PLUM[0])
        canvas.ellipse(spot, size * 0.55, FIRE[1])


def draw_feeler(canvas):
    quill = [(4 + 16 * part**1.5, -12 - 32 * part + 10 * part**2) for part in phases(8)]
    for index, point in enumerate(quill[2:]):
        for degrees in (-125 + 12 * index, -5 + 12 * index):
            canvas.capsule(point, polar(degrees, 4.5, point), (1.1, 0.5), FIRE[3])
    canvas.line(quill, FIRE[4])


def draw_eye(canvas, mood):
    if mood in ("glad", "asleep"):
        bend = -2 if mood == "glad" else 2
        for start, end in (((3, -1 - bend / 2), (6, -1 + bend / 2)), ((6, -1 + bend / 2), (9, -1 - bend / 2))):
            canvas.capsule(start, end, 0.9, OUTLINE)
        canvas.ellipse((9, 4), (2.4, 1.3), CORAL[3])
        return
    canvas.ellipse((6, -1), 4.2, GOLD[2:], edge=OUTLINE, light=0.1)
    canvas.ellipse((5.5, -1), 2.2, OUTLINE)
    canvas.dot((4.5, -2.5), WHITE)
    if mood == "sad":
        canvas.capsule((3, -7.5), (10, -4.5), 1.1, WHITE, edge=TEAL[1])


def draw_head(canvas, mood, ruffle):
    for radius, light in ((19, -0.15), (15.5, 0.1)):
        for degrees in sorted(range(-90, 270, 24), key=lambda angle: abs(angle - 90)):
            tip = polar(degrees + radius * 3, radius + 0.7 * wave(ruffle + degrees / 120))
            canvas.capsule((tip[0] / 2, tip[1] / 2), (tip[0] * 1.1, tip[1] * 0.88), (5.5, 1.8), FUR, light=light,
                           edge=FUR[0])
    canvas.ellipse((0, 0), (12.5, 10), TEAL[1:], edge=TEAL[0], light=0.12)
    smile = -1 if mood == "sad" else 1
    canvas.line([(-2, 5), (-1, 5 + smile), (0, 5 + smile), (1, 5)], OUTLINE)


def moth(wings, mood, droop=0, ruffle=0.0, flat=0.0, shift=0):
    """`wings` and `droop` are the degrees by which the wings are raised and the feelers hang."""
    canvas = Canvas(120, 92, (60, 76))
    with canvas.posed(move=(shift, 0), scale=squash(flat)), canvas.posed(move=HEAD):
        for side in (-1, 1):
            with canvas.posed(scale=(side * (1 - abs(wings) / 160), 1)), canvas.posed(turn=-wings):
                draw_wing(canvas)
            canvas.capsule((side * 6, 14), (side * 8, 17), 2, FUR[:3], edge=OUTLINE)
        draw_head(canvas, mood, ruffle)
        for side in (-1, 1):
            with canvas.posed(scale=(side, 1)):
                draw_eye(canvas, mood)
                with canvas.posed(turn=droop, about=(5, -12)):
                    draw_feeler(canvas)
    return canvas.outline()


def chilled(canvas):
    for warm, cold in CHILLS:
        canvas = canvas.recolored(warm, cold)
    return canvas


def sprites():
    yield "ending/moth_fly", [chilled(moth(32 * wave(phase), "sad", 12 - 10 * wave(phase))) for phase in phases(6)]
    yield "ending/moth_shiver", [chilled(moth(-12, "sad", 26, shift=shift)) for shift in (0, 1)]
    yield "ending/moth_wonder", chilled(moth(0, "awake", 8))
    yield "ending/moth_glad", [moth(14 + 14 * wave(phase), "glad", -8 * wave(phase), phase, 0.04 * wave(phase))
                               for phase in phases(8)]
    yield "ending/moth_asleep", [moth(-10 + 3 * wave(phase), "asleep", 10, phase, -0.025 * wave(phase))
                                 for phase in phases(8)]
