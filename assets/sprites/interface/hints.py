"""The tutorial's speech bubble and its wordless hints. Each shows a deed, and the key, button and touch that do it."""
from sprites.kit import Canvas, from_grid, lerp
from sprites.palette import CORAL, EARTH, FIRE, GOLD, INK, LEAF, OUTLINE, PLUM, SKY, STONE, WHITE

WIDTH, HEIGHT = 112, 34
FLOOR = 11
KEYS_X, PAD_X, PHONE_X = -8, 17, 41

LEFT_ARROW = "..# .## ### .## ..#"
RIGHT_ARROW = "#.. ##. ### ##. #.."
SPACE = """
    .##.##...#...##.###
    #...#.#.#.#.#...#..
    .#..##..###.#...##.
    ..#.#...#.#.#...#..
    ##..#...#.#..##.###
"""
SMALL_PLUMKIN = """
    ..ll.l...
    ....e....
    ..33332..
    .3433322.
    333w#2w#1
    332w#2w#1
    222222221
    .2222211.
    ..11111..
    .ee...ee.
"""
SMALL_BOMB = """
    ......f
    .111.e.
    13111..
    11111..
    11110..
    .110...
"""
HAND = """
    .44....
    .44....
    .44....
    .44343.
    4444443
    4444443
    .44443.
    ..333..
"""


def bubble():
    """Its pivot is the tip of its tail."""
    canvas = Canvas(WIDTH + 4, HEIGHT + 10, "bottom")
    canvas.box((-WIDTH / 2, -HEIGHT - 6), (WIDTH, HEIGHT), STONE[3], rounding=6)
    canvas.box((-WIDTH / 2, -HEIGHT - 6), (WIDTH, HEIGHT - 1), WHITE, rounding=6)
    canvas.polygon([(-5, -8), (5, -8), (0, -1)], WHITE)
    return canvas.outline()


def outlined(grid, ramp, legend=None):
    canvas = Canvas(16, 16)
    canvas.grid((0, 0), grid, ramp, legend)
    return canvas.outline()


def draw_plumkin(canvas, x, lift=0, facing_left=False):
    figure = outlined(SMALL_PLUMKIN, PLUM, {"l": LEAF[2], "e": EARTH[2]})
    canvas.stamp(figure.flipped() if facing_left else figure, (round(x), FLOOR - 6 - round(lift)))


def draw_bomb(canvas, x, lift=0):
    canvas.stamp(outlined(SMALL_BOMB, STONE, {"f": FIRE[3], "e": EARTH[3]}), (round(x) + 1, FLOOR - 4 - lift))


def draw_floor(canvas, left, right):
    canvas.box((left, FLOOR), (right - left, 2), LEAF[1])
    canvas.box((left, FLOOR), (right - left, 1), LEAF[2])


def draw_key(canvas, x, width, mark, pressed):
    left, top = x - width / 2, -3 if pressed else -5
    canvas.box((left - 1, top - 1), (width + 2, 8 - top), OUTLINE, rounding=1.5)
    canvas.box((left, -3), (width, 9), STONE[1])
    canvas.box((left, top), (width, 9), GOLD[3] if pressed else STONE[3])
    canvas.grid((x, top + 4.5), mark)


def draw_phone(canvas):
    canvas.box((PHONE_X - 11, -7), (22, 14), INK[1], rounding=2)
    canvas.box((PHONE_X - 9, -6), (18, 12), SKY[3])


def move(step):
    """Of 16 steps, half go to the right and half back."""
    canvas, going_left = Canvas(WIDTH, HEIGHT), step >= 8
    draw_floor(canvas, -52, -23)
    draw_plumkin(canvas, -30 - 2 * abs(step - 8), step % 2, going_left)
    draw_key(canvas, KEYS_X - 5.5, 9, LEFT_ARROW, going_left)
    draw_key(canvas, KEYS_X + 5.5, 9, RIGHT_ARROW, not going_left)
    cross = Canvas(20, 20)
    cross.box((-7, -2), (15, 5), STONE[1])
    cross.box((-2, -7), (5, 15), STONE[1])
    cross.box((-7 if going_left else 3, -2), (5, 5), GOLD[3])
    canvas.stamp(cross.outline(), (PAD_X, 0))
    draw_phone(canvas)
    canvas.grid((PHONE_X + (-5.5 if going_left else 5.5), -1.5), LEFT_ARROW if going_left else RIGHT_ARROW)
    return canvas


LAY_STEP_HEIGHT, LAY_BLAST_STEP = 12, 18


def lay(step):
    """Two presses, two bombs, a walk onto the step, and the bombs going off behind the plumkin, which is clear of them."""
    canvas, pressed = Canvas(WIDTH, HEIGHT), step in (2, 3, 6, 7)
    bombs = 0 if step >= LAY_BLAST_STEP else (step >= 2) + (step >= 6)
    draw_floor(canvas, -52, -23)
    canvas.box((-36, FLOOR - LAY_STEP_HEIGHT), (13, LAY_STEP_HEIGHT), STONE[1])
    canvas.box((-36, FLOOR - LAY_STEP_HEIGHT), (13, 2), LEAF[2])
    for index in range(bombs):
        draw_bomb(canvas, -43, 6 * index)
    if LAY_BLAST_STEP <= step < LAY_BLAST_STEP + 3:
        for radius, color in ((10, FIRE[2]), (7, FIRE[3]), (4, FIRE[4])):
            canvas.ellipse((-40, FLOOR - 7), radius - 3 * (step - LAY_BLAST_STEP), color)
    draw_plumkin(canvas, -43 + 3.5 * min(max(step - 9, 0), 4), LAY_STEP_HEIGHT if step >= 9 else 6 * bombs)
    draw_key(canvas, KEYS_X, 23, SPACE, pressed)
    for x, y in ((0, -5), (-5, 0), (5, 0), (0, 5)):
        lit = GOLD[3] if pressed else LEAF[2]
        canvas.stamp(from_grid(".###. #111# #111# #111# .###.", (None, lit if y > 0 else STONE[2])), (PAD_X + x, y))
    draw_phone(canvas)
    if pressed:
        canvas.ellipse((PHONE_X, -1), 2 + 2 * (step % 2), WHITE)
    return canvas


def kick(step):
    """Lay, step off backwards, turn round and walk into the bomb, which rolls off and breaks a block."""
    canvas = Canvas(WIDTH, HEIGHT)
    draw_floor(canvas, -52, 52)
    places = [(-26, 0)] * 3 + [(-26, 6)] * 3 + [(-30, 6), (-34, 6), (-38, 4), (-42, 0), (-44, 0), (-44, 0)]
    places += [(-44, 0), (-41, 1), (-38, 0), (-35, 1)]
    x, lift = places[step] if step < len(places) else (-34, 0)
    rolled = max(step - 15, 0) / 7
    if rolled <= 1:
        for top in (FLOOR - 10, FLOOR - 20):
            canvas.box((38, top), (10, 10), EARTH[2:], edge=OUTLINE)
        if step >= 3:
            draw_bomb(canvas, lerp(-26, 33, rolled))
    elif step < 26:
        for radius, color in ((11, FIRE[2]), (8, FIRE[3]), (5, FIRE[4])):
            canvas.ellipse((40, 2), radius - 2 * (step - 23), color)
    if 6 <= step < 17:
        canvas.grid((-36, -12), LEFT_ARROW if step < 12 else RIGHT_ARROW)
    draw_plumkin(canvas, x, lift, facing_left=6 <= step < 12)
    return canvas


def sprites():
    yield "hint/bubble", bubble()
    yield "hint/move", map(move, range(16))
    yield "hint/lay", map(lay, range(24))
    yield "hint/kick", map(kick, range(30))
    yield "hint/finger", outlined(HAND, CORAL)
