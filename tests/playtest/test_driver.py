"""The driver's protocol, through real pipes."""

import struct
import tempfile
import time
import unittest
from pathlib import Path

from tests.programs import PLAYTEST, Driver, run


class DriverTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_the_clock_counts_frames(self):
        with Driver() as driver:
            self.assertEqual(driver.do("launch"), {"ok": True, "time": 0})
            self.assertEqual(driver.do("wait 0.5")["time"], 0.5)
            # The finger that moves and lifts is not down, which is no error.
            self.assertEqual(driver.do("down 1 1", "move 2.5 2 1", "up 2 2 1", "back", "background", "foreground")["time"],
                             0.6)
            self.assertEqual(driver.do("tree", "events", "stats", "get RunningLevel", "wait 0")["time"], 0.6)
            measured = driver.do("bench 6")
            self.assertEqual(measured["time"], 0.7)
            self.assertGreater(measured["draw_calls"], 0)
            for spread in (measured["update_ms"], measured["draw_ms"]):
                self.assertTrue(0 < spread["median"] <= spread["p99"] <= spread["max"], spread)

    def test_a_bad_command_changes_nothing(self):
        with Driver() as driver:
            for command in ("level 16", "scene Nothing"):
                self.assertFalse(driver.ask(command)["ok"])
            self.assertEqual(driver.do("tree"), {"ok": True, "time": 0, "scene": None, "nodes": []})

            before = driver.do("launch", "events", "tree")
            for command in ("", "dance", "\udcff\udcfe", "launch", "level", "level 0", "level 1.5", "level 1 2", "scene",
                            "wait", "wait -1", "wait nan", "wait 1e30", "wait 1s", "down 5", "down 5 inf", "down 5 5 x",
                            "up 5 5 0 0", "back now", "callback", "callback Nothing", "callback PauseView 1",
                            'callback getMorePath "open', "get", "get Nothing", "events please", "shot",
                            "shot /nowhere/a.png", "shot /dev/full", "bench 0", "film", "film -1", "film 1s",
                            f"film 11 {self.folder}/long", "film 0.1 /dev/null/film"):
                with self.subTest(command):
                    answer = driver.ask(command)
                    self.assertEqual(answer.keys(), {"ok", "error"})
                    self.assertFalse(answer["ok"])
            self.assertEqual(driver.do("tree"), before)
            self.assertEqual(driver.do("events")["events"], [])
            self.assertEqual(driver.do("get RunningLevel")["value"], 1)
            self.assertEqual(list(self.folder.iterdir()), [])

    def test_points_and_boxes_are_screen_points_whatever_the_size(self):
        with Driver("--size", "320x200") as driver:
            driver.do("launch", "wait 5", "events")
            button = driver.node("mainscrnPlaybtn.png")
            self.assertEqual((button["kind"], button["x"], button["visible"]), ("sprite", 772, True))
            x, _ = driver.tap("mainscrnPlaybtn.png")
            self.assertAlmostEqual(x, 512 + 0.8 * (772 - 512), places=2)

            scenes = [driver.do("wait 0.1", "tree")["scene"] for _ in range(30)]
            self.assertEqual(list(dict.fromkeys(scenes))[-2:], ["transition", "LevelScreen"])
            events = driver.do("events")["events"]
            self.assertEqual([event["name"] for event in events if event["kind"] == "scene"], ["LevelScreen"])
            self.assertEqual(driver.do("events")["events"], [])

            driver.do(f"shot {self.folder}/two words.png")
            self.assertEqual(struct.unpack(">II", (self.folder / "two words.png").read_bytes()[16:24]), (320, 200))

    def test_a_film_moves_the_game_as_a_wait_does_in_real_time_and_saves_its_frames_after_the_last(self):
        folder = self.folder / "new" / "film"
        with Driver("--size", "320x200") as driver:
            driver.do("launch", "wait 4.9")
            start = time.monotonic()
            filmed = driver.do(f"film 0.1 {folder}")
            self.assertGreaterEqual(time.monotonic() - start, 0.1)
            self.assertEqual((filmed["time"], filmed["frames"]), (5, 6))
            self.assertGreater(filmed["longest_ms"], 0)
            self.assertEqual(driver.do("film 0.5")["frames"], 30)
        self.assertEqual(sorted(path.name for path in folder.iterdir()), [f"{frame:05}.png" for frame in range(6)])
        run(PLAYTEST, "--size", "320x200", commands=f"launch\nwait 5\nshot {self.folder}/waited.png")
        self.assertTrue((folder / "00005.png").read_bytes() == (self.folder / "waited.png").read_bytes())

    def test_live_pictures_film_the_same_frames_where_every_picture_shows_at_once(self):
        # A change waits for its pictures, which with live pictures takes a frame or more: what moves would be out of
        # step. Nothing moves on the level screen once it is open.
        def film(*options):
            folder = self.folder / "-".join(("film",) + options)
            commands = f"scene LevelScreen\nfilm 2\nfilm 0.5 {folder}"
            result = run(PLAYTEST, "--size", "320x200", *options, commands=commands)
            self.assertEqual((result.returncode, result.stdout.count('{"ok":true')), (0, 3), result.stderr)
            return [path.read_bytes() for path in sorted(folder.iterdir())]

        waited = film()
        self.assertEqual(len(waited), 30)
        self.assertTrue(waited == film("--live-pictures"))

    def test_only_level_sets_the_running_level(self):
        with Driver() as driver:
            self.assertEqual(driver.do("level 5", "tree")["scene"], "InvitationCardMaking")
            self.assertEqual(driver.do("scene StoryView", "tree")["scene"], "StoryView")
            self.assertEqual(driver.do("get RunningLevel"), {"ok": True, "time": 2 / 60, "value": 5})

    def test_a_callback_reaches_the_game(self):
        with Driver() as driver:
            self.assertEqual(driver.do("launch", "callback PauseView", "wait 5", "tree")["scene"], "SplashScreen")
            self.assertEqual(driver.do("callback ResumeView", "wait 5", "tree")["scene"], "MainScreen")

    def test_the_seed_fixes_the_answers_and_the_pictures(self):
        def play(seed):
            # The tap on the play button sets off a burst of particles.
            taps = "down 720 249\nup 720 249"
            commands = f"launch\nwait 5\n{taps}\nwait 0.2\ntree\nevents\nstats\nshot {self.folder}/a.png"
            result = run(PLAYTEST, "--seed", seed, commands=commands)
            self.assertEqual((result.returncode, result.stdout.count('{"ok":true')), (0, 9), result.stderr)
            return result.stdout, (self.folder / "a.png").read_bytes()

        first = play("7")
        self.assertTrue(first == play("7"))
        self.assertTrue(first[1] != play("8")[1])

    def test_only_a_named_data_folder_is_kept(self):
        run(PLAYTEST, commands="launch", TMPDIR=str(self.folder))
        self.assertEqual(list(self.folder.iterdir()), [])
        run(PLAYTEST, "--data-dir", self.folder / "kept", commands="launch")
        self.assertTrue(any((self.folder / "kept").iterdir()))
