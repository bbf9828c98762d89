"""Keeps a folder of baked clips and its index in step with the sources.

A clip's file name holds a hash of its source and of this package, so a clip is up to date when its file exists.
`index.txt` has one line a clip: tag, clip name, file and length in frames, separated by tabs.
"""

import hashlib
import os
import re
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .clip_files import count_frames, write_clip
from .effects import read_effects
from .programs import AudioError
from .scores import read_tracks

PACKAGE = Path(__file__).resolve().parent
ASSETS = PACKAGE.parents[2] / "assets"
PACKAGE_HASH = hashlib.sha256(b"".join(path.read_bytes() for path in sorted(PACKAGE.glob("*.py")))).digest()
INDEX = "index.txt"
THEME_SUFFIX, LAYER_SUFFIX = "Main", "Add"


def bake_audio(out_dir, assets=ASSETS):
    """Bakes what has changed into `sounds/` and `music/` under `out_dir`. Raises AudioError for a bad source."""
    music = _Bank(Path(out_dir) / "music", read_tracks(assets / "music"))
    sounds = _Bank(Path(out_dir) / "sounds", read_effects(assets / "sounds"))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for job in [pool.submit(bank.bake, source) for bank in (music, sounds) for source in bank.stale()]:
            job.result()
    _check_added_layers(music)
    music.publish()
    sounds.publish()


class _Bank:
    def __init__(self, folder, sources):
        self.folder = folder
        self.sources = list(sources)
        self.by_tag = {}
        for source in self.sources:
            for tag in source.tags:
                if (first := self.by_tag.setdefault(tag, source)) is not source:
                    raise AudioError(f'{source.origin}: "{tag}" is already defined at {first.origin}')
        folder.mkdir(parents=True, exist_ok=True)

    def files_of(self, source):
        digest = hashlib.sha256(PACKAGE_HASH + (source.tag + source.fingerprint()).encode()).hexdigest()[:10]
        stem = re.sub(r"\W", "_", source.tag)
        return [self.folder / f"{stem}-{variant}-{digest}{source.suffix}" for variant in range(source.clip_count)]

    def stale(self):
        return [source for source in self.sources if not all(path.exists() for path in self.files_of(source))]

    def bake(self, source):
        try:
            for clip, path in zip(source.render(), self.files_of(source)):
                write_clip(clip, path)
        except AudioError as error:
            raise AudioError(f"{source.origin}: {source.tag}: {error}") from error

    def publish(self):
        """Writes the index and removes the clips that it no longer lists."""
        index = self.folder / INDEX
        lines, wanted = [], {index}
        for tag, source in self.by_tag.items():
            for variant, path in enumerate(self.files_of(source)):
                # The first clip bears the recipe's own name, because the game stops a loop by that name.
                name = f"{source.tag} {variant + 1}" if variant else source.tag
                lines.append(f"{tag}\t{name}\t{path.name}\t{count_frames(path)}\n")
                wanted.add(path)
        index.write_text("".join(lines))
        for path in set(self.folder.iterdir()) - wanted:
            path.unlink()


def _check_added_layers(music):
    """A layer plays on top of its theme for as long as the player stays, so one frame's difference would add up.
    A world's layer is named after its theme; another names it with `%%over`."""
    lengths = {tag: count_frames(music.files_of(track)[0]) for tag, track in music.by_tag.items()}
    for tag, track in music.by_tag.items():
        over = re.search(r"^%%over +(\S+)", track.abc, re.MULTILINE)
        if over:
            theme = over[1]
        elif tag.endswith(LAYER_SUFFIX):
            theme = tag.removesuffix(LAYER_SUFFIX) + THEME_SUFFIX
        else:
            continue
        if lengths[tag] != lengths.get(theme):
            raise AudioError(f"{track.origin}: {tag} must be exactly as long as {theme}")
