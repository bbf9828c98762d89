"""The sound bake, run with the real sox, abc2midi and fluidsynth on tiny sources."""

import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "bake"))
from audio import AudioError, bake_audio, samples

HISS = "Hiss: {variants: [1, 2], layers: [{sox: synth 0.4 pinknoise}]}\n"
BEEP = "Beep: {layers: [{sox: synth 0.4 sine 600 | vol 0.05}]}\n"


def score(title, *voices):
    body = "".join(f"V:{number}\n{notes}\n" for number, notes in enumerate(voices, 1))
    return f"X:1\nT:{title}\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n{body}"


class AudioBakeTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def bake(self, sources, out="out"):
        """Returns each baked clip's file and length in frames, by its name."""
        assets = Path(tempfile.mkdtemp(dir=self.root))
        for name, text in sources.items():
            (assets / name).parent.mkdir(exist_ok=True)
            (assets / name).write_text(text)
        bake_audio(self.root / out, assets)
        rows = [(index.parent, *line.split("\t")) for index in (self.root / out).glob("*/index.txt")
                for line in index.read_text().splitlines()]
        return {name: (folder / file, int(frames)) for folder, _, name, file, frames in rows}

    def test_two_bakes_give_the_same_bytes_and_a_loop_is_as_long_as_its_bars(self):
        sources = {"sounds/a.yaml": HISS, "music/a.abc": score("Tune", "CDEF|G2z2|")}
        first, second = self.bake(sources, "one"), self.bake(sources, "two")
        self.assertEqual(set(first), {"Hiss", "Hiss 2", "Tune"})
        self.assertEqual(first["Tune"][1], 2 * samples.RATE_HZ)
        for name, (path, _) in first.items():
            self.assertEqual(path.read_bytes(), second[name][0].read_bytes(), name)

    def test_only_a_changed_recipe_is_baked_again_and_its_old_clip_goes(self):
        before = self.bake({"sounds/a.yaml": HISS + BEEP})
        baked_at = before["Hiss"][0].stat().st_mtime_ns
        after = self.bake({"sounds/a.yaml": HISS + BEEP.replace("0.4", "0.8")})
        self.assertEqual(after["Hiss"][0].stat().st_mtime_ns, baked_at)
        self.assertGreater(after["Beep"][1], before["Beep"][1])
        self.assertFalse(before["Beep"][0].exists())

    def test_a_faint_recipe_and_a_strong_one_come_out_equally_loud(self):
        clips, levels = self.bake({"sounds/a.yaml": HISS + BEEP}), []
        for name in ("Hiss", "Beep"):
            with wave.open(str(clips[name][0])) as file:
                levels.append(samples.loudness_db(np.frombuffer(file.readframes(-1), "<i2") / 32768, 0.2))
        self.assertAlmostEqual(*levels, delta=0.5)

    def test_bad_sources_are_named(self):
        cases = [
            ({"sounds/a.yaml": HISS + "Odd: {layer: []}"}, "a.yaml:2"),
            ({"sounds/a.yaml": HISS, "sounds/b.yaml": HISS}, "b.yaml:1.*already defined"),
            ({"sounds/a.yaml": BEEP.replace("0.05", "0")}, "Beep.*silent"),
            ({"sounds/a.yaml": BEEP.replace("vol", "volume")}, "Beep.*sox failed"),
            ({"music/a.abc": score("Tune", "CDEF|CDE|CDEF|")}, "a.abc.*Bar"),
            ({"music/a.abc": score("Tune", "CDEF|", "CDEF|CDEF|")}, "a.abc.*quarter notes long"),
            ({"music/a.abc": score("CaveMain", "CDEF|"), "music/b.abc": score("CaveAdd", "C4|C4|")}, "as long as"),
            ({"music/a.abc": score("CaveMain", "CDEF|"), "music/b.abc": "%%over CaveMain\n" + score("Fight", "C4|C4|")},
             "Fight must be exactly as long as CaveMain"),
        ]
        for sources, message in cases:
            with self.subTest(message), self.assertRaisesRegex(AudioError, message):
                self.bake(sources)


if __name__ == "__main__":
    unittest.main()
