"""Sound effects: tables of recipes, each a few layers that are mixed and brought to a common loudness."""

import itertools
import json
from dataclasses import dataclass

import yaml

from . import programs, samples, scores
from .programs import AudioError

EFFECT_LOUDNESS_DB = -17
LOUDNESS_WINDOW_S = 0.2
RECIPE_KEYS = {"layers", "level", "variants", "loop", "also"}
LAYER_KEYS = {"sox", "tune", "score", "instrument", "tempo", "at", "speed", "gain"}
DRUM_KIT = "drums"
# sox clips between effects, so filters and echoes get a quiet signal; each layer is scaled up again afterwards.
HEADROOM = 0.2
FAINTEST_LAYER = 0.0002


@dataclass
class Effect:
    origin: str
    tag: str
    recipe: dict
    suffix = ".wav"

    @property
    def tags(self):
        return [self.tag, *self.recipe.get("also", [])]

    @property
    def clip_count(self):
        return len(self.recipe.get("variants", [1]))

    def fingerprint(self):
        return json.dumps(self.recipe, sort_keys=True)

    def render(self):
        mixed = samples.mix([hit for layer in self.recipe["layers"] for hit in _place(layer)])
        return [self._finish(samples.at_speed(mixed, speed)) for speed in self.recipe.get("variants", [1])]

    def _finish(self, mono):
        loop_s = self.recipe.get("loop")
        mono = samples.wrap(mono, samples.frames(loop_s)) if loop_s else samples.trim(mono)
        return samples.at_loudness(mono, EFFECT_LOUDNESS_DB + self.recipe.get("level", 0), LOUDNESS_WINDOW_S)


def read_effects(folder):
    for path in sorted(folder.glob("*.yaml")):
        text = path.read_text()
        try:
            table = yaml.compose(text, yaml.CSafeLoader)
            entries = [(key, yaml.constructor.SafeConstructor().construct_document(node)) for key, node in table.value]
        except yaml.YAMLError as error:
            raise AudioError(f"{path}: {error}") from error
        for key, recipe in entries:
            origin = f"{path}:{key.start_mark.line + 1}"
            _check_keys(recipe, RECIPE_KEYS, origin)
            if not recipe.get("layers"):
                raise AudioError(f"{origin}: a recipe needs layers")
            layers = [_read_layer(layer, folder, origin) for layer in recipe["layers"]]
            yield Effect(origin, key.value, {**recipe, "layers": layers})


def _check_keys(entry, known, origin):
    if not isinstance(entry, dict) or entry.keys() - known:
        raise AudioError(f"{origin}: expected a mapping of {', '.join(sorted(known))}, but found {entry}")


def _read_layer(layer, folder, origin):
    """Gives a layer's notes, whichever way they were written, as a whole score under "abc"."""
    _check_keys(layer, LAYER_KEYS, origin)
    if "score" in layer:
        if not (folder / layer["score"]).is_file():
            raise AudioError(f"{origin}: there is no score {layer['score']}")
        return {**layer, "abc": (folder / layer["score"]).read_text()}
    if "tune" in layer:
        instrument = layer.get("instrument", 0)
        voice = "channel 10" if instrument == DRUM_KIT else f"program {instrument}"
        head = f"X:1\nM:none\nL:1/16\nQ:1/4={layer.get('tempo', 120)}\nK:C\n%%MIDI {voice}\n%%MIDI nobeataccents\n"
        return {**layer, "abc": f"{head}{layer['tune']}\n"}
    if not str(layer.get("sox")).startswith("synth "):
        raise AudioError(f"{origin}: a layer needs a tune, a score, or sox effects that begin with synth")
    return layer


def _sound_of(layer):
    if "abc" in layer:
        mono = scores.perform(layer["abc"])[0].mean(axis=1)
        return programs.sox_effects(layer["sox"], mono) if "sox" in layer else mono
    synth, _, rest = layer["sox"].partition(" | ")
    return programs.sox_effects(f"{synth} vol {HEADROOM} {rest}")


def _place(layer):
    """Yields the layer once for each of its start times, with its speeds and gains taken in turn."""
    mono = _sound_of(layer)
    if samples.peak(mono) < FAINTEST_LAYER:
        raise AudioError(f"a layer is silent: {layer.get('sox') or layer.get('tune') or layer['score']}")
    mono = samples.trim(mono / samples.peak(mono))
    speeds, gains = itertools.cycle(_listed(layer.get("speed", 1))), itertools.cycle(_listed(layer.get("gain", 0)))
    for start_s, speed, gain_db in zip(_listed(layer.get("at", 0)), speeds, gains):
        yield samples.frames(start_s), samples.at_speed(mono, speed) * samples.amplitude(gain_db)


def _listed(value):
    return value if isinstance(value, list) else [value]
