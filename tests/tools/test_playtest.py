"""The playtest tool as other checks rely on it: its exit code, its messages and its report."""
import json
import subprocess
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
ROOM = PROJECT / "tests/routes/hand_written/room.xml"


class PlaytestTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def play(self, route, *options):
        """Gives the finished process and the report."""
        (self.folder / "test.route").write_text(route)
        result = subprocess.run([PROJECT / "build/bin/playtest", "test.route", "--report", "report.json", *options],
                                cwd=self.folder, capture_output=True, text=True, timeout=240, check=False)
        return result, json.loads((self.folder / "report.json").read_text())

    def test_the_trace_follows_the_seed_and_not_the_drawing(self):
        def trace(*options):
            result, report = self.play("start\nmonkey 240\n", "--room", ROOM, *options)
            self.assertEqual(result.returncode, 0, result.stderr)
            return report["trace"]

        first = trace("--seed", "5")
        self.assertEqual(trace("--seed", "5", "--draw"), first)
        self.assertNotEqual(trace("--seed", "6"), first)

    def test_every_device_walks_and_lays(self):
        for device in ("keys", "gamepad", "touch", "mouse"):
            with self.subTest(device):
                result, report = self.play(f"device {device}\nstart\nwalk 6\nlay 2\n", "--room", ROOM)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertAlmostEqual(report["x"], 6.5 * 16, delta=2)
                self.assertAlmostEqual(report["y"], -9 * 16, delta=2)

    def test_conditions_see_the_cells_of_the_room_and_the_states_of_its_objects(self):
        # The room's floor is rows 11 and 12, and a block stands on it at columns 18 to 23, from row 7.
        route = ("start\n"
                 "expect solid 20 8 and solid 5 11 and not solid 5 9 and not solid 17 10\n"
                 "expect object Barrel in Idle and not object Barrel in Roll\n"
                 "hold right until object Barrel in Roll within 3\n")
        result, _ = self.play(route, "--room", ROOM)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_a_failure_names_its_line_and_still_reports(self):
        (self.folder / "inner.steps").write_text("# Nothing was picked up.\nexpect gems >= 1\n")
        failures = {
            "start\ninclude inner.steps\n": r"inner.steps:2, included from test.route:2(.|\n)*room test, column 2.5",
            "start\nuntil dead within 1\n": "test.route:2.*gave up",
            "start\nlay 1\nwait 170\nwalk 9\n": "test.route:4.*the hero died",
            "start\nsave Language 1\n": "test.route:2.*before the first frame",
            "jump 3\n": 'test.route:1.*"jump" is none of',
            "wait 1 2\n": 'test.route:1.*"2" is left over',
            "include test.route\n": "includes itself",
        }
        for route, message in failures.items():
            with self.subTest(route):
                result, report = self.play(route, "--room", ROOM)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, message)
                self.assertIn("frames", report)

    def test_any_holds_when_one_object_meets_all_its_measures(self):
        # The floor dart is the only one right of column 16, and the ceiling's fall left of it.
        darts = PROJECT / "tests/rooms/enemies/darts.xml"
        two_darts = "start\nuntil any DartShot column > 16 and any DartShot row < 4 within 3\n"
        result, _ = self.play(two_darts, "--room", darts)
        self.assertEqual(result.returncode, 0, result.stderr)
        result, _ = self.play("start\nuntil any DartShot column > 16 row < 4 within 3\n", "--room", darts)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, "gave up")

    def test_near_looks_from_a_cell_in_place_of_the_hero(self):
        # Traps in cells 13 1 and 15 1 of the ceiling and 22 5 of the right wall; the hero starts at 3 5.
        darts = PROJECT / "tests/rooms/enemies/darts.xml"
        route = ("start\n"
                 "expect object DartTrap column 13 and object DartTrap distance > 9\n"
                 "expect object DartTrap near 15 1 column 15 and object DartTrap near 21 4 column 22\n"
                 "expect object DartTrap near 15 3 distance 2 and not object DartTrap near 15 3 distance 3\n")
        result, _ = self.play(route, "--room", darts)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_floor_sees_a_crumbling_ledge_give_way_and_form_again(self):
        floors = PROJECT / "tests/rooms/mechanisms/floors.xml"
        clear_the_blocks = "walk 15\nlay 1\nhold left until column < 7\nuntil not floor 16 6 within 5\n"
        route = ("start\nexpect floor 3 7 and floor 20 7 and floor 16 6 and not floor 10 5\n" + clear_the_blocks +
                 "walk 20\nuntil not floor 20 7 within 3\nexpect not dead\nuntil dead within 3\n"
                 "expect floor 3 7 and not floor 20 7\nuntil floor 20 7 within 10\n")
        result, _ = self.play(route, "--room", floors)
        self.assertEqual(result.returncode, 0, result.stderr)

    def test_late_waits_after_each_until_and_nowhere_else(self):
        def frames(route, *options):
            result, report = self.play(route, "--room", ROOM, *options)
            self.assertEqual(result.returncode, 0, result.stderr)
            return report["frames"]

        route = "start\nuntil playing\nuntil seconds 0.5\nwait 10\n"
        on_time = frames(route)
        self.assertEqual(frames(route, "--late", "0.25"), on_time + 2 * 15)
        self.assertEqual(frames("use late 1\n" + route), on_time + 2 * 60)
        result, _ = self.play(route, "--late", "-1")
        self.assertIn("--late wants", result.stderr)

    def test_an_error_in_the_log_fails_a_route_whose_lines_all_hold(self):
        result, report = self.play("save Language 1\nrestart\n", "--saves", "/dev/null/saves")
        self.assertEqual(result.returncode, 1)
        self.assertEqual(report["errors"], 1)


if __name__ == "__main__":
    unittest.main()
