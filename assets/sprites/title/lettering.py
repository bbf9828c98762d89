"""The capitals of the logo, cut as if from stone. Each is a list of outlines on a box 44 high; later ones are holes."""
from sprites.palette import CLEAR

HEIGHT = 44
LETTERS = {
    "S": [[(8, 0), (31, 0), (31, 14), (22, 14), (22, 10), (13, 10), (11, 12), (13, 16), (26, 18), (32, 24), (32, 37),
           (25, 44), (0, 44), (0, 30), (9, 30), (9, 34), (19, 34), (21, 31), (19, 28), (6, 26), (0, 20), (0, 8)]],
    "K": [[(0, 0), (12, 0), (12, 16), (21, 0), (35, 0), (23, 20), (36, 44), (22, 44), (14, 28), (12, 31), (12, 44),
           (0, 44)]],
    "A": [[(11, 0), (26, 0), (37, 44), (25, 44), (23, 36), (14, 36), (12, 44), (0, 44)],
          [(18, 12), (19, 12), (22, 27), (15, 27)]],
    "R": [[(0, 0), (25, 0), (32, 7), (32, 20), (26, 26), (35, 44), (22, 44), (15, 29), (12, 29), (12, 44), (0, 44)],
          [(12, 9), (19, 9), (21, 11), (21, 18), (19, 20), (12, 20)]],
    "V": [[(0, 0), (12, 0), (18, 28), (24, 0), (36, 0), (25, 44), (11, 44)]],
    "E": [[(0, 0), (29, 0), (29, 11), (12, 11), (12, 17), (24, 17), (24, 27), (12, 27), (12, 33), (29, 33), (29, 44),
           (0, 44)]],
    "L": [[(0, 0), (12, 0), (12, 33), (21, 33), (21, 28), (30, 28), (30, 44), (0, 44)]],
}


def width_of(letter):
    return max(x for x, _ in LETTERS[letter][0])


def draw_letter(canvas, letter, color):
    """Around the origin of the current pose. Returns its mask."""
    shape, *holes = ([(x - width_of(letter) / 2, y - HEIGHT / 2) for x, y in points] for points in LETTERS[letter])
    mask = canvas.polygon(shape, color)
    for hole in holes:
        mask = mask & ~canvas.polygon(hole, CLEAR)
    return mask
