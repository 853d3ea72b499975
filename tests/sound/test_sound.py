"""Checks the committed recordings against their sources. Needs no sound tools."""

import io
import sys
import tempfile
import unittest
from contextlib import redirect_stderr
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "sound"))

from studio import RATE, StudioError, catalogue, command, hearing, mp3, sargam, script
from studio.score import Score


def line(words, speaker="narrator", theme="bath", limit=None, mood="cheerful"):
    return script.Line(theme, f"{words[:12]}.mp3", speaker, mood, limit, words)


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
        self.assertEqual(script.respelt("Haldi and doli, not dolly or doling!"), "huldee and dolee, not dolly or doling!")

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

    def test_a_limited_line_is_tried_ever_faster_up_to_a_fifth_above_the_speakers_pace(self):
        self.assertEqual(line("Hi.").fitting_paces(), [1.0])
        for mood in script.MOODS:
            with self.subTest(mood):
                paces = [script.MOODS[mood].pace * pace for pace in line("Hi.", mood=mood, limit=2).fitting_paces()]
                self.assertEqual(paces, sorted(paces))
                self.assertAlmostEqual(paces[-1], script.HURRIED)


class MissingVoices(unittest.TestCase):
    def test_a_speaker_whose_voice_cannot_be_had_keeps_all_his_recordings(self):
        sources = [line("Hi.", "groom"), line("Hello!", "bride"), line("Look!"), catalogue.load()[0]]
        with mock.patch("studio.speech.missing", return_value={"groom": "en_US-john-medium: 404"}) as missing, \
                redirect_stderr(io.StringIO()) as said:
            kept = command.without_missing_voices(sources)
        self.assertEqual(missing.call_args.args, ({"groom", "bride", "narrator"},))
        self.assertEqual(kept, sources[1:])
        self.assertEqual(said.getvalue().splitlines(), ["The groom's lines stay as they are: en_US-john-medium: 404"])


class Hearing(unittest.TestCase):
    def test_words_heard_wrongly(self):
        cases = (
            ("Let's apply haldi to the bride!", "let's apply Haldi to the bride.", 0),
            ("The colour of jewellery, okay?", "The color of jewelry. OK.", 0),
            ("After the seventh step, sixteen adornments.", "After the 7th step, 16 adornments.", 0),
            ("Choose the eye-shadow.", "Choose the eye shadow", 0),
            ("Choose colourful curtains; it's your favourite.", "Choose colorful curtains. It is your favorite.", 0),
            ("You have got nice skills! Let us go; we're late.", "You've got nice skills. Let's go, we are late.", 0),
            ("Hair styles are incomplete without eyeshadow.", "Hairstyles are incomplete without eye shadow.", 0),
            ("You have got nice skills!", "You got nice skill.", 2),
            ("Hair styles are lovely.", "Hairstyle's are lovely.", 2),
            ("Let's play a while.", "Let's play awhile.", 0),
            ("Select a nice eyeliner.", "Select an eye cylinder.", 3),
            ("Wipe her dry with the towel.", "Wipe her with the towel and", 2),
            ("Hi Sumavi, guess who?", "Hi Sue Ma Vee, guess who?", 0),
            ("Hi Sumavi, guess who?", "Hi, guess who?", 0),
            ("Kethran! Definitely!", "Keith Run Smith. Definitely! Yes", 1),
            ("Kethran! Definitely!", "Definitely!", 0),
        )
        for said, heard, errors in cases:
            with self.subTest(said=said, heard=heard):
                self.assertEqual(hearing.errors_in(said, heard), errors)

    def test_the_report_counts_by_speaker_and_table_and_keeps_names_apart(self):
        hearings = [
            hearing.Hearing(line("Apply some soap now.", "narrator", "bath"), "Apply some soap no."),
            hearing.Hearing(line("Rinse it well now.", "narrator", "bath"), "Ring it well."),
            hearing.Hearing(line("Hi Sumavi, guess who?", "groom", "conversation"), "Hi Samovar, guess who?"),
        ]
        self.assertAlmostEqual(hearing.error_rate(hearings), 3 / 11)
        report = hearing.report(hearings, "a recogniser").splitlines()
        self.assertEqual(report[0], "a recogniser: 27.3% of 11 words wrong in 3 lines (names not counted)")
        self.assertIn("narrator            8   37.5%", report)
        self.assertIn("conversation        3    0.0%", report)
        worst = report[report.index("The 2 worst lines:") + 1:]
        self.assertEqual([worst[0].split()[0], worst[3].split()[0]], ["50%", "25%"])
        self.assertEqual(report[-1].split("->")[1].strip(), "Hi Samovar, guess who?")


if __name__ == "__main__":
    unittest.main()
