"""The tutorial's speech bubble and its wordless hints. Each shows a deed on the left and, on the right, what does it:
the keys and the gamepad on the desktop, a finger on the phone's screen in the phone's edition."""
from sprites.kit import Canvas, from_grid, lerp
from sprites.palette import CORAL, EARTH, FIRE, GOLD, INK, LEAF, OUTLINE, PLUM, SKY, STONE, WHITE

WIDTH, HEIGHT = 112, 34
FLOOR = 11
# Where the controls stand: the keys and the pad on the desktop, the phone on the phone.
KEYS_X, PAD_X, PHONE_X = 12, 40, 30
# The phone's finger drags this far to either side of the screen's middle (the bubble's own finger does the same, in
# data/animators/hints.yaml), and the arrow stands clear of it there and of the screen's rim, so that it never reads
# as part of the hand.
FINGER_DRAG, ARROW_OUT = 4, 12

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
CROSS = "#...# .#.#. ..#.. .#.#. #...#"
TICK = "....# ...## #.##. ###.. .#..."
GEM = ".#. ### .#."
CHEST_SHUT = """
    .1111111111.
    133333333331
    122222g22221
    111111g11111
    133333333331
    122222222221
    111111111111
"""
CHEST_OPEN = """
    .1111111111.
    133333333331
    .1111111111.
    1llllllllll1
    133333333331
    122222222221
    111111111111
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


def draw_bomb(canvas, x, lift=0, lit=False):
    """A lit bomb is about to go off: its fuse blinks red."""
    fuse = FIRE[4] if lit else FIRE[3]
    canvas.stamp(outlined(SMALL_BOMB, FIRE if lit else STONE, {"f": fuse, "e": EARTH[3]}), (round(x) + 1, FLOOR - 4 - lift))


def draw_blast(canvas, x, y, step, size=10):
    for radius, color in ((size, FIRE[2]), (size - 3, FIRE[3]), (size - 6, FIRE[4])):
        canvas.ellipse((x, y), max(radius - 3 * step, 1), color)


def draw_mark(canvas, x, y, grid, color):
    canvas.stamp(outlined(grid, (color,), {"#": color}), (x, y))


def draw_floor(canvas, left, right):
    canvas.box((left, FLOOR), (right - left, 2), LEAF[1])
    canvas.box((left, FLOOR), (right - left, 1), LEAF[2])


def draw_key(canvas, x, width, mark, pressed, y=0):
    left, top = x - width / 2, y - (3 if pressed else 5)
    canvas.box((left - 1, top - 1), (width + 2, y + 8 - top), OUTLINE, rounding=1.5)
    canvas.box((left, y - 3), (width, 9), STONE[1])
    canvas.box((left, top), (width, 9), GOLD[3] if pressed else STONE[3])
    canvas.grid((x, top + 4.5), mark)


def draw_arrow_keys(canvas, x, going, y=0):
    """`going` is -1, 0 or 1: the arrow held down."""
    draw_key(canvas, x - 5.5, 9, LEFT_ARROW, going < 0, y)
    draw_key(canvas, x + 5.5, 9, RIGHT_ARROW, going > 0, y)


def draw_pad_cross(canvas, going):
    cross = Canvas(20, 20)
    cross.box((-7, -2), (15, 5), STONE[1])
    cross.box((-2, -7), (5, 15), STONE[1])
    if going:
        cross.box((-7 if going < 0 else 3, -2), (5, 5), GOLD[3])
    canvas.stamp(cross.outline(), (PAD_X, 0))


def draw_pad_buttons(canvas, pressed):
    for x, y in ((0, -5), (-5, 0), (5, 0), (0, 5)):
        lit = GOLD[3] if pressed else LEAF[2]
        canvas.stamp(from_grid(".###. #111# #111# #111# .###.", (None, lit if y > 0 else STONE[2])), (PAD_X + x, y))


def draw_phone(canvas, tapped=False):
    """The phone's screen, with a ripple where a finger taps it."""
    canvas.box((PHONE_X - 17, -11), (34, 22), INK[1], rounding=3)
    canvas.box((PHONE_X - 15, -9), (30, 18), SKY[3])
    if tapped:
        canvas.ellipse((PHONE_X + 2, -1), 3, WHITE)


def draw_hand(canvas, x, pressed):
    """The finger, drawn into the picture where the bubble's own finger does not show."""
    canvas.stamp(outlined(HAND, CORAL), (PHONE_X + round(x), 2 if pressed else -1))


def draw_controls(canvas, touch, going=0, pressed=False, hand=None):
    """`hand` is where a drawn finger stands on the phone; without one the bubble's finger shows the touch."""
    if touch:
        draw_phone(canvas, pressed)
        if going:
            arrow = LEFT_ARROW if going < 0 else RIGHT_ARROW
            canvas.grid((PHONE_X + ARROW_OUT * going, -1), arrow)
        if hand is not None:
            draw_hand(canvas, hand, pressed)
    else:
        draw_arrow_keys(canvas, KEYS_X, going)
        draw_pad_cross(canvas, going)


def move(step, touch):
    """Of 16 steps, half go to the right and half back."""
    canvas, going = Canvas(WIDTH, HEIGHT), -1 if step >= 8 else 1
    draw_floor(canvas, -52, -10)
    draw_plumkin(canvas, -20 - 3 * abs(step - 8), step % 2, going < 0)
    draw_controls(canvas, touch, going)
    return canvas


# The laying hint plays twice: the plumkin that stays on its bomb is caught by the blast, the one that walks off it
# onto the step is not.
STAY_STEPS, LAY_STEPS = 20, 24
LAY_AT, FUSE_AT, BLAST_AT = 2, 8, 12
STEP_LEFT, BOMB_X = -36, -46


def lay_scene(canvas, step, walks_off):
    draw_floor(canvas, -54, -6)
    canvas.box((STEP_LEFT, FLOOR - 6), (-6 - STEP_LEFT, 6), STONE[1])
    canvas.box((STEP_LEFT, FLOOR - 6), (-6 - STEP_LEFT, 2), LEAF[2])
    if LAY_AT <= step < BLAST_AT:
        draw_bomb(canvas, BOMB_X, lit=step >= FUSE_AT and step % 2 == 0)
    walked = min(max(step - 4, 0), 4) if walks_off else 0
    x, lift = BOMB_X + 5 * walked, 6 if step >= LAY_AT else 0
    if walks_off and 4 <= step < 8:
        canvas.grid((x, -14), RIGHT_ARROW)
    caught = not walks_off and step >= BLAST_AT + 1
    if not caught:
        draw_plumkin(canvas, x, lift)
    if BLAST_AT <= step < BLAST_AT + 3:
        draw_blast(canvas, BOMB_X + 3, FLOOR - 5, step - BLAST_AT)
    if caught:
        ghost = outlined(SMALL_PLUMKIN, STONE, {"l": STONE[2], "e": STONE[2], "w": STONE[3], "#": STONE[3]})
        canvas.stamp(ghost, (BOMB_X, FLOOR - 12 - (step - BLAST_AT) // 2))
        draw_mark(canvas, BOMB_X + 10, -13, CROSS, FIRE[2])
    elif walks_off and step >= BLAST_AT + 2:
        draw_mark(canvas, x + 4, -14, TICK, LEAF[3])


def lay(step, touch):
    canvas = Canvas(WIDTH, HEIGHT)
    walks_off = step >= STAY_STEPS
    local = step - STAY_STEPS if walks_off else step
    lay_scene(canvas, local, walks_off)
    pressed = local in (LAY_AT, LAY_AT + 1)
    if touch:
        draw_controls(canvas, True, pressed=pressed)
    else:
        draw_key(canvas, KEYS_X, 23, SPACE, pressed)
        draw_pad_buttons(canvas, pressed)
    return canvas


# The kicking hint plays twice too, at a wall of blocks and at a chest: lay, step off backwards two bombs' widths,
# turn round and walk into the bomb, which rolls off and breaks what it meets.
KICK_STEPS = 26
KICK_LAY_AT, BACK_AT, TURN_AT, ROLL_AT, HIT_AT = 2, 4, 10, 13, 19
KICK_X, BACK_X, TARGET_X = -28, -46, -2


def kick_place(step):
    """Where the plumkin stands, and how high."""
    if step < KICK_LAY_AT:
        return KICK_X, 0
    if step < BACK_AT:
        return KICK_X, 6
    if step < TURN_AT:
        part = (step - BACK_AT) / (TURN_AT - 1 - BACK_AT)
        return lerp(KICK_X, BACK_X, part), 6 * (1 - part) if part < 0.5 else 0
    return min(BACK_X + 5 * (step - TURN_AT), KICK_X - 8), 0


def draw_blocks(canvas):
    for top in (FLOOR - 10, FLOOR - 20):
        canvas.box((TARGET_X, top), (10, 10), EARTH[2:], edge=OUTLINE)


def draw_chest(canvas, opened, step):
    """Shut, or open with its gems springing out."""
    chest = outlined(CHEST_OPEN if opened else CHEST_SHUT, EARTH[1:], {"g": GOLD[3], "l": LEAF[3]})
    canvas.stamp(chest, (TARGET_X + 6, FLOOR - 5))
    if opened:
        for index, dx in enumerate((-4, 0, 4)):
            rise = min(step - HIT_AT + 1, 4) * 3 - 3 * (index % 2)
            canvas.stamp(outlined(GEM, (LEAF[3],), {"#": LEAF[3]}), (TARGET_X + 6 + dx, FLOOR - 12 - rise))


def kick_scene(canvas, step, at_chest):
    draw_floor(canvas, -56, 12)
    rolled = max(step - ROLL_AT, 0) / (HIT_AT - ROLL_AT)
    if step < HIT_AT:
        draw_chest(canvas, False, step) if at_chest else draw_blocks(canvas)
        if step >= KICK_LAY_AT:
            draw_bomb(canvas, lerp(KICK_X, TARGET_X - 8, rolled))
    else:
        if at_chest:
            draw_chest(canvas, True, step)
        if step < HIT_AT + 3:
            draw_blast(canvas, TARGET_X + 3, 2 if not at_chest else FLOOR - 6, step - HIT_AT, 11)
    x, lift = kick_place(step)
    if BACK_AT <= step < ROLL_AT:
        canvas.grid((x + 4, -12), LEFT_ARROW if step < TURN_AT else RIGHT_ARROW)
    if BACK_AT + 2 <= step < TURN_AT + 2:
        # The room it needs behind it: two bombs' widths.
        canvas.line([(BACK_X - 4, FLOOR + 4), (KICK_X - 4, FLOOR + 4)], GOLD[3])
        for x in (BACK_X - 4, KICK_X - 4):
            canvas.line([(x, FLOOR + 3), (x, FLOOR + 5)], GOLD[3])
    draw_plumkin(canvas, x, lift, facing_left=BACK_AT <= step < TURN_AT)


def kick(step, touch):
    canvas = Canvas(WIDTH, HEIGHT)
    at_chest = step >= KICK_STEPS
    local = step - KICK_STEPS if at_chest else step
    kick_scene(canvas, local, at_chest)
    pressed = local in (KICK_LAY_AT, KICK_LAY_AT + 1)
    going = -1 if BACK_AT <= local < TURN_AT else 1 if TURN_AT <= local < ROLL_AT else 0
    if touch:
        draw_controls(canvas, True, going, pressed, hand=FINGER_DRAG * going)
    else:
        draw_key(canvas, KEYS_X + 22, 23, SPACE, pressed, y=7)
        draw_arrow_keys(canvas, KEYS_X + 22, going, y=-7)
    return canvas


def sprites():
    yield "hint/bubble", bubble()
    yield "hint/finger", outlined(HAND, CORAL)
    yield from pictures("", touch=False)


def pictures(suffix, touch):
    yield f"hint/move{suffix}", [move(step, touch) for step in range(16)]
    yield f"hint/lay{suffix}", [lay(step, touch) for step in range(STAY_STEPS + LAY_STEPS)]
    yield f"hint/kick{suffix}", [kick(step, touch) for step in range(2 * KICK_STEPS)]
