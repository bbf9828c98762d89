"""Chains, for the worlds that hang things from them."""
from sprites.kit import Canvas

LINK_SPACING = 8


def draw_chain(canvas, x, length, shades, sway=0.0):
    """Hangs from y = 0 in a dark, a middle and a lit shade; gives the point at its end."""
    def x_at(y):
        return round(x + sway * (y / length)**1.3)

    for y in range(0, length, LINK_SPACING):
        canvas.grid((x_at(y), y + 3), ".11. 2..0 2..0 1..0 1..0 .00.", shades)
        canvas.grid((x_at(y + 4), y + 7), "21 10 10 10", shades)
    return x_at(length), length


def chain_support(shades):
    """One cell of a chain that goes on above and below."""
    canvas = Canvas(16, 16, "top_left")
    with canvas.posed(move=(0, -LINK_SPACING)):
        draw_chain(canvas, 8, 3 * LINK_SPACING, shades)
    return canvas
