"""The room bake, on small drawings with the game's own legends and looks."""

import sys
import tempfile
import textwrap
import unittest
from pathlib import Path
from xml.etree import ElementTree

import yaml

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "bake"))
from levels import Project, RoomError
from levels.picture import Painter

CELLAR = """
    group 0
    map
    #####
    #....
    #.P..
    #####
    """
ANNEX = """
    group 0
    right_of cellar
    map
    ##..#
    #...#
    ....#
    ..P.#
    #####
    """
ATTIC = """
    group 0
    above annex
    map
    ######
    #....#
    #.P..#
    ###..#
    """
WIRED = """
    group 0
    legend s Plank
    legend d +Plank
    legend 1
    connect s d
    path s 1 4,1 s
    map
    ######
    #..dd#
    #.Ps1#
    ######
    """


def cells_of(level, layer):
    """The layer's tokens with their runs spelt out, by cell."""
    runs = (token.partition(":") for token in level.find(layer).text.split(","))
    tiles = [tile for tile, _, count in runs for _ in range(int(count or 1))]
    width = int(level.get("w"))
    return {(index % width, index // width): tile for index, tile in enumerate(tiles) if tile != "-"}


class RoomBakeTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.drawings, self.levels = Path(folder.name) / "rooms" / "jungle", Path(folder.name) / "levels"
        self.drawings.mkdir(parents=True)
        self.project = Project(self.drawings.parent, self.levels)

    def draw(self, **rooms):
        for file in self.drawings.iterdir():
            file.unlink()
        for name, text in rooms.items():
            (self.drawings / f"{name}.room").write_text(textwrap.dedent(text).lstrip())

    def baked(self, name):
        return ElementTree.fromstring(self.project.changes()[self.levels / "jungle" / f"{name}.xml"])

    def test_rooms_meet_at_their_openings_and_the_first_is_listed_first(self):
        self.draw(cellar=CELLAR, annex=ANNEX, attic=ATTIC)
        places = {name: (self.baked(name).get("x"), self.baked(name).get("y")) for name in ("cellar", "annex", "attic")}
        self.assertEqual(places, {"cellar": ("0", "0"), "annex": ("5", "1"), "attic": ("4", "5")})
        groups = yaml.safe_load(self.project.changes()[self.levels / "groups.yaml"])["m_Groups"]
        self.assertEqual(groups, [{"m_GroupID": "0", "m_WorldID": "jungle", "m_Xmls": ["cellar", "annex", "attic"]}])

    def test_connections_and_paths_name_the_cells_of_their_tiles(self):
        self.draw(wired=WIRED)
        level = self.baked("wired")
        self.assertEqual(cells_of(level, "a"), {(3, 1): "+Plank", (4, 1): "+Plank", (3, 2): "Plank"})
        self.assertEqual([conn.attrib for conn in level.iter("conn")],
                         [{"sx": column, "sy": "1", "mx": "3", "my": "2"} for column in "34"])
        self.assertEqual(level.find("path").attrib, {"x": "3", "y": "2", "pts": "[3,2]>[4,2]>[4,1]>[3,2]"})
        self.assertEqual(cells_of(level, "starts"), {(2, 3): "PlayerSpawn"})

    def test_mistakes_are_reported_where_they_stand(self):
        cases = [("#..dd#", "#..dd", "wired.room:9: this row has 5 cells"),
                 ("#..dd#", "#.§dd#", 'wired.room:9: "§" in column 2 is in no legend'),
                 ("s Plank", "s Plonk", 'wired.room:10: "s" stands for Plonk'),
                 ("connect s d", "connect s 1", 'wired.room:5: layer "a" has no tile at 4,2'),
                 ("path s 1", "path 1 s", 'wired.room:6: layer "a" has no tile at 4,2'),
                 ("4,1 s", "6,1 s", "wired.room:6: 6,1 is outside the room"),
                 ("group 0", "group 0\n    links pantry", 'wired.room:2: there is no room "pantry"'),
                 ("4,1 s", "d", "wired.room:6: each symbol of a path"),
                 ("group 0", "grope 0", 'wired.room:1: "grope" is none of'),
                 ("#.Ps1#", "#..s1#", "has no start"),
                 ("#.Ps1#", "#P.s1#", "wired.room:10: a start needs free cells"),
                 ("#.Ps1#", "#.Ps1.", "the opening at 5,2 on the right leads nowhere"),
                 ("#.Ps1#", "#.Ps1%", "the opening at 5,2 on the right leads nowhere")]
        for right, wrong, message in cases:
            with self.subTest(wrong):
                self.draw(wired=WIRED.replace(right, wrong))
                self.assertRaisesRegex(RoomError, message, self.project.changes)

    def test_only_the_top_of_a_pool_shows_its_surface(self):
        # The second column draws its body as surface, the third as depths: the bake knows better in both.
        pool = "group 0\nmap\n######\n#....#\n#.P..#\n#~~~~#\n#~~;~#\n#~~;.#\n#~#;.#\n######\n"
        self.draw(pool=pool)
        lava = cells_of(self.baked("pool"), "lava")
        self.assertEqual({cell: lava[cell] for cell in [(1, 3), (1, 4), (1, 5), (3, 6), (4, 3), (4, 4)]},
                         {(1, 3): "Lava", (1, 4): "LavaDepths", (1, 5): "LavaDepths_deep", (3, 6): "LavaDepths_deep",
                          (4, 3): "Lava", (4, 4): "LavaDepths"})

    def test_a_mass_of_blocks_is_drawn_as_one(self):
        # Moss grows on the jungle's blocks where open air is above them, not under a wall.
        mass = "group 0\nmap\n#######\n#.....#\n#.P...#\n#..bbb#\n#..bb.#\n#######\n"
        self.draw(mass=mass)
        blocks = cells_of(self.baked("mass"), "a")
        self.assertEqual({cell: blocks[cell] for cell in [(3, 3), (5, 3), (3, 4), (4, 4)]},
                         {(3, 3): "BreakableBlock_joined_6_mossy", (5, 3): "BreakableBlock_joined_8_mossy",
                          (3, 4): "BreakableBlock_joined_3", (4, 4): "BreakableBlock_joined_9"})

    def test_blocks_join_only_blocks_of_their_own_kind(self):
        mixed = "group 0\nlegend s BreakableBlock_slow\nmap\n#######\n#.....#\n#.P...#\n#..bss#\n#######\n"
        self.draw(mixed=mixed)
        blocks = cells_of(self.baked("mixed"), "a")
        self.assertEqual(blocks, {(3, 3): "BreakableBlock_joined_0_mossy", (4, 3): "BreakableBlock_slow_joined_2_mossy",
                                  (5, 3): "BreakableBlock_slow_joined_8_mossy"})

    def test_haze_thins_out_only_where_its_zone_ends_in_the_open(self):
        zone = "group 0\nmap\n########\n#......#\n#...::.#\n#..:::.#\n#.P:::.#\n########\n"
        self.draw(zone=zone)
        level = self.baked("zone")
        mist = {cell: tile.split("/")[-1] for cell, tile in cells_of(level, "haze").items()}
        # Sides are numbered up 1, right 2, down 4, left 8; then the inner corners, up-left 1, up-right 2,
        # down-right 4 and down-left 8; then the cell's place in the mist's pattern.
        self.assertEqual({cell: mist[cell] for cell in [(4, 2), (4, 3), (5, 4)]},
                         {(4, 2): "mist_6_0_00", (4, 3): "mist_15_1_01", (5, 4): "mist_13_0_10"})
        self.assertEqual(len(mist), 8)
        self.assertEqual(cells_of(level, "wisps"), {(4, 3): "HazeWisps"})

    def test_a_group_has_its_own_backdrop_unless_a_room_names_one(self):
        # The game's dressing gives the jungle's second group the gorge.
        cases = [("group 0", "Backdrop_jungle"), ("group R1G2", "Backdrop_gorge"),
                 ("group R1G2\nbackdrop thicket", "Backdrop_thicket")]
        shut = "map\n#####\n#...#\n#.P.#\n#####\n"
        for settings, backdrop in cases:
            with self.subTest(settings):
                self.draw(shut=f"{settings}\n{shut}")
                self.assertEqual(cells_of(self.baked("shut"), "backdrop"), {(0, 0): backdrop})
        self.draw(shut=f"group 0\nbackdrop fog\n{shut}")
        self.assertRaisesRegex(RoomError, 'shut.room: there is no backdrop "fog"', self.project.changes)

    def test_overlapping_rooms_are_refused(self):
        self.draw(cellar=CELLAR, annex=ANNEX.replace("right_of cellar", "at 4 3"))
        self.assertRaisesRegex(RoomError, "overlaps cellar", self.project.changes)

    def test_an_opening_must_face_an_opening(self):
        self.draw(cellar=CELLAR, annex=ANNEX.replace("right_of cellar", "right_of cellar 0"), attic=ATTIC)
        self.assertRaisesRegex(RoomError, "annex.room: .* leads into a wall of cellar", self.project.changes)

    def test_an_entrance_needs_a_start_beside_it(self):
        long_cellar = "group 0\nmap\n" + "".join(row + row[-1] * 14 + "\n" for row in CELLAR.split()[3:])
        self.draw(cellar=long_cellar, annex=ANNEX, attic=ATTIC)
        self.assertRaisesRegex(RoomError, "cellar.room: the opening at 18,1 .* has no start", self.project.changes)

    def test_only_stale_and_orphaned_files_are_changes(self):
        self.draw(wired=WIRED)
        (self.levels / "jungle").mkdir(parents=True)
        for file, text in self.project.changes().items():
            file.write_text(text)
        self.assertEqual(self.project.changes(), {})
        self.draw(renamed=WIRED)
        changes = {file.name: text is not None for file, text in self.project.changes().items()}
        self.assertEqual(changes, {"wired.xml": False, "renamed.xml": True, "groups.yaml": True})

    def test_every_stamp_in_the_games_rooms_has_a_picture(self):
        game, painter = Project(), Painter()
        for drawings in game.groups().values():
            painter.paint_group(game.rooms(drawings), labelled=False)


if __name__ == "__main__":
    unittest.main()
