"""The hair styles: what the decoration counts on."""

import unittest

from art.lib import group
from art.scenes.hair.styles.dyes import DYES, dyed
from art.scenes.hair.styles import regions
from art.scenes.hair.styles.files import STYLES


class HairStyleTest(unittest.TestCase):
    def test_the_decoration_has_all_of_a_style_and_can_dye_each_layer(self):
        for style in STYLES:
            with self.subTest(style.recipe.__name__):
                layers = [group(layer) for layer in style.recipe(style.last)]
                self.assertEqual(len(layers), style.layers)
                self.assertTrue(all(dyed(layer, DYES[0]).svg != layer.svg for layer in layers))


class HairRegionTest(unittest.TestCase):
    def test_each_string_of_pearls_lies_where_two_boxes_that_colour_different_layers_meet(self):
        def layers_at(style, x, y):  # In the hair's drawing, y down.
            return next((layers for (x0, y0, x1, y1), layers in regions._cells(style)
                         if x0 <= x + 506 < x1 and y0 <= 764 - y < y1), ())

        for style, seams in regions._SEAMS.items():
            for y, left, right in seams:
                with self.subTest(style=style, y=y):
                    above, below = (layers_at(style, (left + right) / 2, y + step) for step in (-0.5, 0.5))
                    self.assertTrue(above and below and above != below)
