"""The real executables in a real window, on an X server of their own."""
import ctypes
import json
import os
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BIN = Path(__file__).resolve().parents[2] / "build/bin"
PATIENCE_SECONDS = 120
FIND_WINDOW = ("search", "--onlyvisible", "--name", "Skarvel")


class ClientMessage(ctypes.Structure):
    TYPE = 33
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("protocol", ctypes.c_ulong), ("padding", ctypes.c_long * 16)]


def ask_to_close(display_name, window):
    """What a window manager sends at a click on the close button. xdotool can only destroy a window."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(display_name.encode()))
    message = ClientMessage(type=ClientMessage.TYPE, window=window, format=32,
                            message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", False),
                            protocol=x11.XInternAtom(display, b"WM_DELETE_WINDOW", False))
    x11.XSendEvent(display, ctypes.c_ulong(window), False, ctypes.c_long(0), ctypes.byref(message))
    x11.XCloseDisplay(display)


def set_work_area(display_name, x, y, width, height):
    """What a window manager announces when a panel takes part of the display."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    display = ctypes.c_void_p(x11.XOpenDisplay(display_name.encode()))
    area = (ctypes.c_long * 4)(x, y, width, height)
    x11.XChangeProperty(display, ctypes.c_ulong(x11.XDefaultRootWindow(display)),
                        ctypes.c_ulong(x11.XInternAtom(display, b"_NET_WORKAREA", False)),
                        ctypes.c_ulong(x11.XInternAtom(display, b"CARDINAL", False)), 32, 0, area, 4)
    x11.XCloseDisplay(display)


class ExecutableTest(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.log = self.home / "log"
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.home), "XDG_RUNTIME_DIR": str(self.home)}

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, cwd=self.home, env=self.environment, **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self):
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-noreset",
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()

    def start_game(self, edition):
        return self.start(BIN / edition, stderr=self.enterContext(self.log.open("w")))

    def xdotool(self, *words):
        """Whether it succeeded."""
        return subprocess.run(["xdotool", *words], env=self.environment, capture_output=True, timeout=PATIENCE_SECONDS,
                              check=False).returncode == 0

    def find_window(self):
        return subprocess.check_output(["xdotool", *FIND_WINDOW], env=self.environment)

    def window_geometry(self):
        """Where the window lies on the display, and how large it is; nothing while it is not shown."""
        found = subprocess.run(["xdotool", *FIND_WINDOW, "getwindowgeometry", "--shell"], env=self.environment,
                               capture_output=True, text=True, timeout=PATIENCE_SECONDS, check=False)
        values = dict(line.split("=") for line in found.stdout.split())
        return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT")) if values else None

    def saved_preferences(self, edition):
        return self.home / ".local/share" / edition / "preferences.json"

    def keep_trying(self, game, attempt):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not attempt():
            self.assertIsNone(game.poll(), self.log.read_text())
            self.assertLess(time.monotonic(), deadline, self.log.read_text())
            time.sleep(0.25)

    def repeat_until_logged(self, game, text, *xdotool_words):
        self.keep_trying(game, lambda: self.xdotool(*xdotool_words) and text in self.log.read_text())

    def assert_refuses_to_run(self, reason):
        self.assertEqual(self.start_game("skarvel").wait(PATIENCE_SECONDS), 1)
        self.assertRegex(self.log.read_text(), f"Skarvel cannot run: .*{reason}")

    def test_without_a_display_it_says_so(self):
        self.assert_refuses_to_run("no display")

    def test_without_opengl_it_says_so(self):
        self.start_display()
        self.environment["LIBGL_DRIVERS_PATH"] = str(self.home)
        self.assert_refuses_to_run("OpenGL ES 2")

    def test_each_edition_plays_by_real_keys_at_any_size_and_saves_when_it_is_told_to_end(self):
        self.start_display()
        endings = {"skarvel": lambda game: ask_to_close(self.environment["DISPLAY"], int(self.find_window())),
                   "skarvel-mobile": lambda game: game.send_signal(signal.SIGTERM)}
        for edition, end in endings.items():
            with self.subTest(edition):
                game = self.start_game(edition)
                self.keep_trying(game, lambda: self.xdotool(*FIND_WINDOW, "windowfocus"))
                self.repeat_until_logged(game, "InitInGame", "key", "Return")
                for width, height in (("640", "480"), ("1260", "540"), ("1", "1")):
                    self.assertTrue(self.xdotool(*FIND_WINDOW, "windowsize", width, height, "sleep", "0.3"))
                # The first room ends in a step that takes a bomb.
                self.repeat_until_logged(game, "GO TO NEXT LEVEL", "keydown", "Right", "key", "space")
                self.xdotool("keyup", "Right")

                end(game)
                self.assertEqual(game.wait(PATIENCE_SECONDS), 0)
                self.assertNotRegex(self.log.read_text(), "(?m)^error:")
                saved = json.loads(self.saved_preferences(edition).read_text())
                self.assertIn("Progress", saved)

    def test_a_saved_screen_comes_back_inside_the_display_without_a_window_manager(self):
        self.start_display()
        set_work_area(self.environment["DISPLAY"], 0, 40, 1280, 680)  # A panel along the top.
        cases = {"a window too large for it": ({"Fullscreen": 1, "Resolution": 5}, (36, 40, 1208, 680)),
                 "full screen": ({"Fullscreen": 0, "Resolution": 0}, (0, 0, 1280, 720))}
        for case, (saved, geometry) in cases.items():
            with self.subTest(case):
                self.saved_preferences("skarvel").parent.mkdir(parents=True, exist_ok=True)
                self.saved_preferences("skarvel").write_text(json.dumps(saved))
                game = self.start_game("skarvel")
                self.keep_trying(game, lambda: self.window_geometry() == geometry)
                game.send_signal(signal.SIGTERM)
                self.assertEqual(game.wait(PATIENCE_SECONDS), 0)
                kept = json.loads(self.saved_preferences("skarvel").read_text())
                self.assertEqual({key: kept[key] for key in saved}, saved)


if __name__ == "__main__":
    unittest.main()
