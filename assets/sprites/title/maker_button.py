"""The title menu's button to the maker's intro, on the title's page, since the title shows it."""
from .maker import WARM, button


def sprites():
    yield "maker/button", button(WARM)
    yield "maker/button_pressed", button(WARM, pressed=True)
