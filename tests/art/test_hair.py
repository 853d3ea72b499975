"""The hair styles: what the decoration counts on."""

import unittest

from art.lib import group
from art.scenes.hair.styles.dyes import DYES, dyed
from art.scenes.hair.styles.files import STYLES


class HairStyleTest(unittest.TestCase):
    def test_the_decoration_has_all_of_a_style_and_can_dye_each_layer(self):
        for style in STYLES:
            with self.subTest(style.recipe.__name__):
                layers = [group(layer) for layer in style.recipe(style.last)]
                self.assertEqual(len(layers), style.layers)
                self.assertTrue(all(dyed(layer, DYES[0]).svg != layer.svg for layer in layers))
