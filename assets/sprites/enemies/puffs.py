"""Small clouds and sparks that enemies and their shots leave behind."""
from sprites.kit import Canvas, phases, polar
from sprites.palette import FIRE, SAND, STONE, WHITE


def defeat(part):
    canvas = Canvas(48, 48)
    reach = 1 - (1 - part)**2
    for angle in range(20, 380, 60):
        canvas.ellipse(polar(angle, 6 + 11 * reach), 6.5 * (1 - part), STONE[2:], light=0.25)
    if part < 0.4:
        canvas.polygon([polar(22.5 * i, (7 if i % 2 else 15) * (1 + part)) for i in range(16)], FIRE[4])
        canvas.ellipse((0, 0), 8 - 8 * part, WHITE)
    return canvas


def dust(part):
    canvas = Canvas(48, 12, pivot="bottom")
    for side in (-1, 1):
        canvas.ellipse((side * (9 + 11 * part), -2.5 - 3 * part), 3.8 * (1 - part), SAND[3:])
        canvas.ellipse((side * (6 + 6 * part), -1.5), 2.6 * (1 - part), SAND[3:])
    return canvas


def spark(part):
    canvas = Canvas(20, 20)
    for angle in range(15, 375, 60):
        canvas.line([polar(angle, 1 + 8 * part), polar(angle, 4 + 5 * part)], FIRE[4 - int(3 * part)])
    canvas.ellipse((0, 0), max(0, 4 - 10 * part), WHITE)
    return canvas


def steam(part):
    canvas = Canvas(14, 14)
    canvas.ellipse((0, 0), 2 + 4.5 * part, STONE[3:], light=0.15)
    return canvas.dissolve(1.6 * part - 0.6)


def sprites():
    for name, draw, count in (("defeat", defeat, 7), ("dust", dust, 5), ("spark", spark, 4), ("steam", steam, 6)):
        yield f"enemies/puffs/{name}", [draw(p) for p in phases(count)]
