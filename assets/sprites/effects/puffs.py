"""Small bursts: dust, the kick's puff, smacks, sparkles and the warning mark."""
from sprites.kit import Canvas, from_grid, phases, polar
from sprites.palette import FIRE, STONE, WHITE

CLOUD = (STONE[2], STONE[3], STONE[3], STONE[4], STONE[4])

WARNING = from_grid("""
    .4443.
    443332
    433332
    433332
    .3332.
    .3332.
    .3322.
    ..32..
    ......
    ......
    ..43..
    .4332.
    .3322.
    ..22..""", FIRE)


def draw_star(canvas, at, reach, colors):
    """A four-pointed twinkle in (outer, inner) colours."""
    x, y = at
    for color, arm in zip(colors, (reach, reach // 2)):
        canvas.line([(x - arm, y), (x + arm, y)], color)
        canvas.line([(x, y - arm), (x, y + arm)], color)
    if reach > 2:
        canvas.box((x // 1 - 1, y // 1 - 1), (3, 3), colors[1])


def spikes(count, inner, outer, turn=0):
    """The corners of a spiky star."""
    return [polar(turn + index * 180 / count, inner if index % 2 else outer) for index in range(2 * count)]


def ease_out(part):
    return 1 - (1 - part)**2


def dust(age):
    canvas = Canvas(12, 12)
    radius = (2.4 + 4 * age) * (1 - age)**0.6
    canvas.ellipse((0, -2 * age), radius, CLOUD)
    canvas.ellipse((-2 - 2 * age, 1), radius * 0.6, CLOUD)
    return canvas


def smoke(age):
    canvas = Canvas(20, 20)
    for degrees, size in ((100, 4.5), (210, 5), (330, 4)):
        canvas.ellipse(polar(degrees + 40 * age, 2 + 4 * age), size * (1 - age)**0.6 * min(1, 0.6 + 3 * age), CLOUD)
    return canvas


def kick(age):
    """Streaks and dust thrown back from a blow that lands to the right."""
    canvas = Canvas(40, 36)
    reach = ease_out(age)
    for degrees in (115, 180, 245):
        canvas.ellipse(polar(degrees, 5 + 9 * reach), 3.6 * (1 - age), CLOUD)
    if age < 0.6:
        for degrees in (-75, -35, 35, 75):
            canvas.capsule(polar(degrees, 3 + 14 * reach), polar(degrees, 9 + 9 * reach), (0.5, 1.4 - age), WHITE)
    if age == 0:
        canvas.polygon(spikes(5, 3, 8), WHITE)
    return canvas


def smack(age):
    canvas = Canvas(44, 44)
    reach = ease_out(age)
    if age < 0.3:
        canvas.polygon(spikes(7, 5 + 14 * age, 12 + 30 * age, 10), FIRE[3])
        canvas.polygon(spikes(7, 4 + 12 * age, 8 + 30 * age, 10), WHITE)
        return canvas
    for index in range(7):
        degrees = 10 + index * 360 / 7
        canvas.capsule(polar(degrees, 21 * reach), polar(degrees, 13 + 8 * reach), (0.5, 2.2 - 1.6 * age), FIRE[4])
    return canvas


def sparkle(reach):
    canvas = Canvas(11, 11)
    draw_star(canvas, (0, 0), reach, (FIRE[4], WHITE))
    return canvas


def warning(scale, lit):
    canvas = Canvas(24, 30)
    with canvas.posed(scale=scale):
        canvas.stamp(WARNING, warp=True)
    return (canvas if lit else canvas.recolored(FIRE[2:], FIRE[1:])).outline().outline(WHITE)


def sprites():
    yield "effects/dust", map(dust, phases(6))
    yield "effects/smoke", map(smoke, phases(8))
    yield "effects/kick", map(kick, phases(6))
    yield "effects/smack", map(smack, phases(6))
    yield "effects/sparkle", map(sparkle, (1, 3, 5, 3, 2, 1))
    scales = [(1.6, 0.5), (0.8, 1.5), (1.2, 1.2), 1, 1, 1, 1, 1, (0.7, 1.3), (1.6, 0.3)]
    yield "effects/warning", [warning(scale, index % 4 < 2) for index, scale in enumerate(scales)]
