"""Checks the picture generators: the committed pictures are what the generators make, every sprite the game
names exists at its declared size, and the bottle geometry the game reads agrees with the bottle pictures."""

import os
import pathlib
import sys
import unittest
import xml.etree.ElementTree as ElementTree

SOURCE = pathlib.Path(os.environ.get("TJ_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
ART = SOURCE / "assets" / "art"
sys.path.insert(0, str(SOURCE / "tools" / "art"))

import bottles  # noqa: E402
import generate  # noqa: E402

SVG = "{http://www.w3.org/2000/svg}"


def read_shapes(text):
    """The few lines of shapes.yaml: theme names at the left margin, `key: value` under them."""
    shapes, current = {}, None
    for line in text.splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        key, _, value = line.strip().partition(":")
        if not line.startswith(" "):
            current = shapes.setdefault(key, {})
        elif value.strip().startswith("["):
            current[key] = [float(v) for v in value.strip()[1:-1].split(",")]
        else:
            current[key] = float(value)
    return shapes


class GeneratedArt(unittest.TestCase):
    def test_committed_pictures_match_their_generators(self):
        self.assertEqual(generate.stale(generate.generated()), [],
                         "run tools/art/generate.py and commit what it changes")

    def test_every_sprite_exists_at_its_size(self):
        names = generate.sprite_names()
        for name, (width, height) in names.items():
            with self.subTest(name=name):
                root = ElementTree.parse(ART / f"{name}.svg").getroot()
                self.assertEqual(root.tag, f"{SVG}svg")
                self.assertEqual((float(root.get("width")), float(root.get("height"))), (width, height))
                if root.get("viewBox") and not name.endswith("/thumb"):
                    self.assertEqual([float(v) for v in root.get("viewBox").split()], [0, 0, width, height])

    def test_no_picture_is_left_out_of_the_sprite_list(self):
        on_disk = {str(p.relative_to(ART).with_suffix("")) for p in ART.rglob("*.svg")}
        self.assertEqual(on_disk - set(generate.sprite_names()), set())

    def test_the_names_the_game_uses_are_all_there(self):
        required = {f"balls/{kind}/{code}" for kind in ("marbles", "fruit", "planets", "gems", "candy", "bubbles", "buttons",
                                                                     "yarn")
                    for code in [f"{c:02d}" for c in range(1, 13)] + ["hidden"]}
        required |= {f"bottles/{theme}/{part}" for theme in ("flask", "jar", "vase", "bamboo", "potion", "cylinder",
                                                                "lantern", "milk")
                     for part in ("back", "front", "shadow")}
        required |= {f"backgrounds/{name}/{part}" for name in ("hills", "sea", "forest", "aurora", "desert", "city",
                                                                     "mountains", "space", "meadow", "lake")
                     for part in ("play", "home", "thumb")}
        required |= {f"ui/{name}" for name in (
            "button_green", "button_blue", "button_violet", "button_grey", "button_pink", "panel", "ribbon",
            "bar_back", "bar_fill_yellow", "bar_fill_green", "bar_fill_blue", "badge", "coin_pill", "tab_bar",
            "tab_selected", "round_button", "price_tag", "glow", "rays", "dim", "toggle_on", "toggle_off", "logo")}
        required |= {f"icons/{name}" for name in (
            "home", "settings", "shop", "map", "star", "undo", "restart", "hint", "extra_bottle", "invert", "lock",
            "coin", "coin_small", "close", "sound_on", "sound_off", "music_on", "music_off", "vibrate_on",
            "vibrate_off", "play", "check", "gift", "chest", "chest_open", "no_ads", "tutorial_hand", "arrow",
            "map_pin", "map_node", "map_node_done", "map_node_current")}
        required |= {f"fx/confetti_{i}" for i in range(1, 7)} | {"fx/sparkle", "fx/star_particle", "app/icon"}
        self.assertEqual(required - set(generate.sprite_names()), set())


class BottleGeometry(unittest.TestCase):
    def test_shapes_file_agrees_with_the_pictures(self):
        shapes = read_shapes((ART / "bottles" / "shapes.yaml").read_text())
        themes = {path.parent.name for path in (ART / "bottles").glob("*/back.svg")}
        self.assertEqual(set(shapes), themes)
        self.assertGreaterEqual(len(themes), 8)
        for theme, shape in shapes.items():
            with self.subTest(theme=theme):
                for part in ("back", "front", "shadow"):
                    root = ElementTree.parse(ART / "bottles" / theme / f"{part}.svg").getroot()
                    self.assertEqual((float(root.get("width")), float(root.get("height"))),
                                     (shape["width"], shape["height"]))
                slots = shape["slots"]
                self.assertEqual(len(slots), 4)
                self.assertGreaterEqual(slots[0] - shape["ballSize"] / 2, 0)
                for lower, upper in zip(slots, slots[1:]):
                    self.assertGreaterEqual(upper - lower, shape["ballSize"])
                self.assertGreaterEqual(shape["mouth"], slots[-1] + shape["ballSize"] / 2)
                self.assertLessEqual(shape["mouth"], shape["height"])

    def test_a_bottle_too_narrow_for_its_balls_is_refused(self):
        waisted = bottles.Glass("waisted", 180, 36, 512, 18, lambda h: 50 if 250 < h < 300 else 66,
                                "#FFFFFF", "#FFFFFF", ("#FFFFFF", "#FFFFFF"))
        with self.assertRaisesRegex(ValueError, "touches the glass"):
            waisted.check()
        short = bottles.Glass("short", 180, 36, 480, 18, lambda h: 66, "#FFFFFF", "#FFFFFF", ("#FFFFFF", "#FFFFFF"))
        with self.assertRaisesRegex(ValueError, "sticks out"):
            short.check()


if __name__ == "__main__":
    unittest.main()
