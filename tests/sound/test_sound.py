"""Checks the committed recordings against their sources. Needs no sound tools."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "sound"))

from studio import RATE, StudioError, catalogue, mp3, sargam, script
from studio.score import Score


class Recordings(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sources = catalogue.load()

    def test_every_source_is_recorded_as_it_stands(self):
        stale = [source.path.name for source in self.sources if not catalogue.is_current(source)]
        self.assertEqual(stale, [], "run sound/record")

    def test_every_recording_has_a_source(self):
        self.assertEqual(catalogue.orphans(self.sources), [])

    def test_lines_end_within_their_limits(self):
        for line in script.load():
            if line.limit:
                with self.subTest(line.file):
                    self.assertLessEqual(mp3.read(line.path).seconds, line.limit)

    def test_music_is_long_and_decodes_to_exactly_its_bars(self):
        for score in self.sources:
            if isinstance(score, Score):
                with self.subTest(score.path.name):
                    self.assertGreaterEqual(score.seconds, 30)
                    self.assertEqual(mp3.read(score.path).samples, round(score.seconds * RATE))


class Sources(unittest.TestCase):
    def test_a_wrong_row_is_reported_with_its_place(self):
        rows = ("a.mp3 narrator warm - Blanks for tabs.", "a.wav\tbride\twarm\t-\tHi.", "a.mp3\tuncle\twarm\t-\tHi.",
                "a.mp3\tbride\tsleepy\t-\tHi.", "a.mp3\tbride\twarm\tsoon\tHi.", "a.mp3\tbride\twarm\t-\t")
        for row in rows:
            with self.subTest(row), tempfile.TemporaryDirectory() as folder:
                Path(folder, "bath.tsv").write_text(f"# Bath\n{row}\n")
                with self.assertRaisesRegex(StudioError, "bath.tsv:2: "):
                    script.load(Path(folder))

    def test_only_whole_words_are_respelt(self):
        self.assertEqual(script.respelt("Haldi, dal and a medal!"), "hull-dee, dahl and a medal!")

    def test_sargam_holds_slides_and_shares_steps(self):
        self.assertEqual(sargam.parse("(R)G - /P~ . | N,S' - . .", 4), [
            sargam.Note(0, 3, 4, grace=2, shake=True, slides=[(2, 7)]),
            sargam.Note(4, 4.5, -1),
            sargam.Note(4.5, 6, 12),
        ])

    def test_sargam_refuses_short_bars_and_unknown_signs(self):
        for phrase in ("S R G m | P D N", "S R X m"):
            with self.subTest(phrase), self.assertRaises(StudioError):
                sargam.parse(phrase, 4)


if __name__ == "__main__":
    unittest.main()
