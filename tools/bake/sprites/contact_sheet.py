"""Lays sprites out on one labelled picture."""
import re
from itertools import groupby

from PIL import Image, ImageDraw

GAP = 6
LABEL_HEIGHT = 12
LETTER_WIDTH = 6


def draw_contact_sheet(sprites, zoom, width, background, mark_pivots):
    width = max(width, *(sprite.pixels.shape[1] * zoom + 2 * GAP for sprite in sprites))
    labels, frames, height = _lay_out(sprites, zoom, width)
    sheet = Image.new("RGBA", (width, height), background)
    pen = ImageDraw.Draw(sheet)
    for text, corner in labels:
        pen.text(corner, text, fill="white")
    for sprite, (x, y) in frames:
        picture = Image.fromarray(sprite.pixels.repeat(zoom, axis=0).repeat(zoom, axis=1))
        sheet.alpha_composite(picture, (x, y))
        if mark_pivots:
            pivot_x, pivot_y = x + sprite.pivot[0] * zoom, y + sprite.pivot[1] * zoom
            pen.rectangle((x - 1, y - 1, x + picture.width, y + picture.height), outline="gray")
            pen.rectangle((pivot_x - 2, pivot_y - 2, pivot_x + 1, pivot_y + 1), fill="red")
    return sheet


def _lay_out(sprites, zoom, width):
    """Animations flow like words on a page: one starts a new row when it would not fit on this one."""
    labels, frames = [], []
    x, top, bottom = GAP, GAP, GAP
    for name, group in groupby(sprites, lambda sprite: re.sub(r"_\d+$", "", sprite.name)):
        group = list(group)
        length = max(len(name) * LETTER_WIDTH, sum(sprite.pixels.shape[1] * zoom + GAP for sprite in group))
        if x + length > width:
            x, top = GAP, bottom
        labels.append((name, (x, top)))
        label_end = x + len(name) * LETTER_WIDTH
        for sprite in group:
            frame_height, frame_width = (side * zoom for side in sprite.pixels.shape[:2])
            if x + frame_width > width:
                x, top, label_end = GAP, bottom, 0
            frames.append((sprite, (x, top + LABEL_HEIGHT)))
            x, bottom = x + frame_width + GAP, max(bottom, top + LABEL_HEIGHT + frame_height + GAP)
        x = max(x, label_end) + 2 * GAP
    return labels, frames, bottom
