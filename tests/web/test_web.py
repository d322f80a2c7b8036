"""The browser build, end to end, in Debian's headless Chromium at a phone's size (390 x 844 points,
three pixels a point, touch): loading, a whole game by real touches, stored scores, offline start,
the judge against the native build, and the main screens against the desktop's pictures.

Run by scripts/test.sh after scripts/web.sh --no-serve has built build/web/. The native build for
the judge comparison is build/ci/src/siji (or $SIJI_NATIVE)."""
import json
import os
import shutil
import subprocess
import tempfile
import unittest

import page
from page import ROOT

SHOTS = os.path.join(ROOT, "docs", "screenshots")
WEB_SHOTS = os.path.join(SHOTS, "web")
NATIVE = os.environ.get("SIJI_NATIVE", os.path.join(ROOT, "build", "ci", "src", "siji"))


class BrowserCase(unittest.TestCase):
    """A fresh browser profile (no stored scores, no service worker) per test."""

    @classmethod
    def setUpClass(cls):
        cls.server = page.Server()

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def setUp(self):
        self.profile = tempfile.mkdtemp(prefix="siji-web-")
        self.driver = page.browser(self.profile)

    def tearDown(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def open(self, query=""):
        page.open_game(self.driver, self.server.url + query)

    def touch(self, **target):
        page.touch_where(self.driver, **target)

    def reachable(self, handler):
        return page.send(self.driver, {"cmd": "where", "handler": handler}).get("ok", False)


class PageTest(BrowserCase):
    def test_menu_loads_without_console_errors_and_fills_the_phone(self):
        self.open()
        d = self.driver
        state = page.send(d, {"cmd": "state"})
        self.assertEqual((state["scene"], state["flow"]), ("Main", "None"))
        self.assertTrue(self.reachable("MenuCanvas.OnClickStart"))
        self.assertEqual(page.console_errors(d), [])
        look = d.execute_script("""
            var c = document.getElementById('game'), r = c.getBoundingClientRect();
            return {w: c.width, h: c.height, cssW: r.width, cssH: r.height,
                    scrollH: document.scrollingElement.scrollHeight, innerH: innerHeight,
                    touchAction: getComputedStyle(c).touchAction,
                    select: getComputedStyle(document.body).userSelect};""")
        # The backing store at the device's density: sharp on a phone.
        self.assertEqual((look["w"], look["h"]), (1170, 2532))
        self.assertEqual((look["cssW"], look["cssH"]), (390, 844))
        self.assertLessEqual(look["scrollH"], look["innerH"])
        self.assertEqual(look["touchAction"], "none")
        self.assertEqual(look["select"], "none")

    def test_taps_map_through_the_letterbox_and_bars_reach_nothing(self):
        self.open()
        d = self.driver
        # 390 x 844 is taller than 9:16: bars above and below the canvas, none beside it.
        where = page.send(d, {"cmd": "where", "handler": "MenuCanvas.OnClickStart"})
        scale = 390 / 1080
        bar = (844 - 1920 * scale) / 2
        self.assertAlmostEqual(where["x"], 540 * scale, delta=1)
        self.assertGreater(where["y"], bar)
        # A tap on the top bar does nothing; the start button's tap starts the game.
        page.touch(d, 195, bar / 2)
        page.step(d, 1)
        self.assertEqual(page.flow(d), "None")
        self.touch(handler="MenuCanvas.OnClickStart")
        page.step(d, 2)
        self.assertEqual(page.flow(d), "Waiting")

    def test_resize_and_rotation_refit_the_canvas(self):
        self.open()
        d = self.driver
        d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                          {"width": 844, "height": 390, "deviceScaleFactor": 3, "mobile": True})
        page.wait_for(d, "document.getElementById('game').width === 2532")
        where = page.send(d, {"cmd": "where", "handler": "MenuCanvas.OnClickStart"})
        # Sideways the canvas is 390 points high and centred: bars left and right.
        self.assertAlmostEqual(where["x"], 844 / 2, delta=1)
        self.touch(handler="MenuCanvas.OnClickStart")
        page.step(d, 2)
        self.assertEqual(page.flow(d), "Waiting")

    def test_a_still_screen_draws_no_frames(self):
        self.open()
        d = self.driver
        page.settle(d, 30)
        drawn = d.execute_script("return siji.drawnFrames()")
        page.settle(d, 60)
        self.assertEqual(d.execute_script("return siji.drawnFrames()"), drawn)

    def test_a_hidden_page_stops_the_world_and_the_sound(self):
        self.open()
        d = self.driver
        self.touch(handler="MenuCanvas.OnClickHelp")  # a first touch: the sound starts
        page.wait_for(d, "siji.audioState() === 'running'")

        def hide(hidden):
            d.execute_script("Object.defineProperty(document, 'hidden', {value: arguments[0], configurable: true});"
                             "document.dispatchEvent(new Event('visibilitychange'));", hidden)

        def frame():
            return page.send(d, {"cmd": "state"})["frame"]

        hide(True)
        page.wait_for(d, "siji.audioState() === 'suspended'")
        before = frame()
        page.settle(d, 20)
        self.assertEqual(frame(), before)
        hide(False)
        page.settle(d, 20)
        self.assertGreater(frame(), before)
        page.wait_for(d, "siji.audioState() === 'running'")

    def test_without_webassembly_the_page_says_so(self):
        d = self.driver
        d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.WebAssembly;"})
        d.get(self.server.url)
        words = page.wait_for(d, "document.getElementById('words').textContent.includes('WebAssembly') && "
                                 "document.getElementById('words').textContent")
        self.assertIn("不支持", words)
        self.assertFalse(d.execute_script("return !!window.siji"))

    def test_keys_press_the_desktop_buttons(self):
        self.open()
        d = self.driver
        d.find_element("id", "game").send_keys("\ue007")  # Enter: the menu's start
        page.step(d, 2)
        self.assertEqual(page.flow(d), "Waiting")


class LanguageTest(BrowserCase):
    def test_the_page_speaks_the_phones_language_until_one_is_chosen(self):
        # This test's own browser is an English phone, on a profile of its own (a profile keeps
        # the language it first started with).
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)
        self.profile = tempfile.mkdtemp(prefix="siji-web-en-")
        self.driver = page.browser(self.profile, language="en-US")
        self.open()
        texts = page.texts(self.driver)
        self.assertIn("Start game", texts)
        self.assertNotIn("开始游戏", texts)
        # The settings' switch is kept in the browser's storage and wins over the phone's language.
        self.assertTrue(page.send(self.driver, {"cmd": "click", "handler": "SettingsPanel.OnClickOpen"})["ok"])
        page.send(self.driver, {"cmd": "step", "frames": 30})
        self.assertTrue(page.send(self.driver, {"cmd": "click", "handler": "LanguageSwitch.OnClickLanguage"})["ok"])
        page.wait_for(self.driver, "siji.storedWrites() > 0")
        self.open()
        self.assertIn("开始游戏", page.texts(self.driver))


class GameTest(BrowserCase):
    def hand(self):
        return page.fields(self.driver, "PokerTable")["handCards"]

    def play_level(self):
        """From the shop: buys one card, ends shopping, plays its lowest card alone."""
        d = self.driver
        offer = page.fields(d, "Shangdian")["shangdianCards"]
        cheapest = min(offer, key=lambda c: c["buyPrice"])
        before = len(self.hand())
        self.touch(path=cheapest["path"] + "/ButtonBuy")
        page.step(d, 0.5)
        self.assertEqual(len(self.hand()), before + 1)
        self.touch(handler="Shangdian.OnClickEndBuy")
        page.step(d, 1.5)
        self.assertEqual(page.flow(d), "Play")
        hand = self.hand()
        lowest = min(range(len(hand)), key=lambda i: hand[i]["value"])
        order = sorted(range(len(hand)), key=lambda i: page.send(d, {"cmd": "where", "path": hand[i]["path"]})["x"])
        self.touch(tag="Shoupaiqu", index=order.index(lowest))
        page.step(d, 0.3)
        self.assertTrue(self.hand()[lowest]["isSelected"])
        self.touch(handler="PokerTable.OnClickPlay")
        page.step(d, 10)

    def test_a_whole_game_by_touch_to_a_lost_game_and_back(self):
        self.open("?seed=18")
        d = self.driver
        self.assertEqual(d.execute_script("return siji.audioState()"), "locked")
        self.touch(handler="MenuCanvas.OnClickStart")
        page.step(d, 2)
        self.assertEqual(page.flow(d), "Waiting")
        # The first touch started the sound.
        self.assertEqual(d.execute_script("return siji.audioState()"), "running")
        # The panels open and close by touch.
        for opener, closer in (("UIPanel.OnClickInfo", "UISuit.OnClickClose"),
                               ("UIPanel.OnClickExit", "SettingsPanel.OnClickClose")):
            self.touch(handler=opener)
            page.step(d, 1)
            self.assertTrue(self.reachable(closer), opener)
            self.touch(handler=closer)
            page.step(d, 1)
            self.assertFalse(self.reachable(closer), closer)
        # A discard: two cards bought, one thrown away.
        for n in (0, 1):
            self.touch(path=page.fields(d, "Shangdian")["shangdianCards"][0]["path"] + "/ButtonBuy")
            page.step(d, 0.5)
            self.assertEqual(len(self.hand()), n + 1)
        self.touch(handler="Shangdian.OnClickEndBuy")
        page.step(d, 1.5)
        self.assertEqual(page.flow(d), "Play")
        self.touch(tag="Shoupaiqu", index=0)
        page.step(d, 0.3)
        self.touch(handler="PokerTable.OnClickDiscard")
        page.step(d, 2)
        self.assertEqual(len(self.hand()), 1)
        self.touch(tag="Shoupaiqu", index=0)
        page.step(d, 0.3)
        self.touch(handler="PokerTable.OnClickPlay")
        page.step(d, 10)
        # Then single low cards, level after level, until the target is out of reach.
        for _ in range(20):
            if self.reachable("JiesuanLoss.OnClickRestart"):
                break
            if page.fields(d, "PaiShengji")["shengjiCards"] and not self.reachable("JiesuanWin.OnClickNext"):
                chosen = page.fields(d, "PaiShengji")["shengjiCards"][0]["path"]
                self.touch(path=chosen)
                page.step(d, 0.3)
                self.touch(path=chosen + "/ButtonUp")
                page.step(d, 1.5)
            if self.reachable("JiesuanWin.OnClickNext"):
                self.touch(handler="JiesuanWin.OnClickNext")
                page.step(d, 2)
            if self.reachable("Tixian.OnClickTixian") and not self.reachable("Shangdian.OnClickEndBuy"):
                self.touch(handler="Tixian.OnClickTixian")
                page.step(d, 1.5)
                self.touch(handler="UIPayout.OnClickCashout")
                page.step(d, 1.5)
            self.play_level()
        self.assertTrue(self.reachable("JiesuanLoss.OnClickRestart"), page.flow(d))
        # The leaderboard panel, then back to the menu through the quit question.
        self.touch(handler="JiesuanLoss.OnClickRank")
        page.step(d, 1.2)
        self.touch(handler="Rank.ClikBack")
        page.step(d, 1.2)
        self.touch(handler="JiesuanLoss.OnClickTuichu")
        page.step(d, 1.2)
        self.touch(handler="GonggongTanchuang.OnClickQueding")
        # A page cannot close: quitting loads it again, at the menu.
        page.wait_for(d, "window.siji && siji.firstFrameAt() > 0 && siji.send({cmd: 'state'}).frame < 100")
        self.assertEqual(page.flow(d), "None")
        self.assertTrue(self.reachable("MenuCanvas.OnClickStart"))
        best = [t for t in page.texts(d) if t.startswith("最高分")]
        self.assertNotEqual(best, ["最高分：0"])
        # Stored: it survives another reload.
        self.open()
        self.assertEqual([t for t in page.texts(d) if t.startswith("最高分")], best)
        self.assertEqual(page.console_errors(d), [])

    def test_a_damaged_score_file_is_kept_aside_and_the_game_plays(self):
        self.open()
        d = self.driver
        d.execute_script("FS.writeFile('/siji/leaderboard.json', '[1, 2,'); Module.sijiPage.flush();")
        page.wait_for(d, "siji.storedWrites() > 0")
        self.open()
        names = d.execute_script("return FS.readdir('/siji')")
        self.assertIn("leaderboard.json.damaged-1", names)
        self.assertEqual(d.execute_script("return FS.readFile('/siji/leaderboard.json.damaged-1', {encoding: 'utf8'})"),
                         "[1, 2,")
        self.assertIn("最高分：0", page.texts(d))


class TwoTabsTest(BrowserCase):
    """Two tabs of one browser share one storage, as two windows share a data folder."""

    def stored_by_now(self):
        page.wait_for(self.driver, "siji.storedWrites() >= 0")

    def test_two_tabs_keep_every_score_and_show_the_best(self):
        d = self.driver
        # Both open (and both read the empty storage) before either stores a score.
        self.open("?seed=1")
        first = d.current_window_handle
        d.switch_to.new_window("tab")
        self.open("?seed=2")
        second = d.current_window_handle
        d.switch_to.window(first)
        one = page.lose_a_game(d)
        self.stored_by_now()
        self.assertEqual(page.stored_leaderboard(d), [one])
        d.switch_to.window(second)
        two = page.lose_a_game(d)
        self.stored_by_now()
        self.assertNotEqual(one, two, "the seeds must lose with different totals")
        both = sorted([one, two], reverse=True)
        self.assertEqual(page.stored_leaderboard(d), both)
        self.assertEqual(d.execute_script("return FS.readFile('/siji/leaderboard.json', {encoding: 'utf8'})"),
                         json.dumps(both, separators=(",", ":")))
        # The first tab is told: its own copy holds the second tab's score without a reload.
        d.switch_to.window(first)
        page.wait_for(d, "FS.readFile('/siji/leaderboard.json', {encoding: 'utf8'}) === '%s'"
                      % json.dumps(both, separators=(",", ":")))
        for handle in (first, second):
            d.switch_to.window(handle)
            self.open()
            self.assertEqual(page.best_shown(d), ["最高分：%d" % both[0]])
        self.assertEqual(page.console_errors(d), [])

    def test_a_damaged_stored_file_another_tab_left_is_kept_aside(self):
        d = self.driver
        self.open("?seed=1")
        first = d.current_window_handle
        d.switch_to.new_window("tab")
        self.open()
        # After the first tab has read the storage, the second stores a damaged leaderboard and a
        # damaged file it kept earlier, which the first tab has never seen.
        d.execute_script("FS.writeFile('/siji/leaderboard.json.damaged-1', 'kept by the other tab');"
                         "FS.writeFile('/siji/leaderboard.json', '[7, 8,'); Module.sijiPage.flush();")
        self.stored_by_now()
        d.switch_to.window(first)
        one = page.lose_a_game(d)
        self.stored_by_now()
        self.assertEqual(page.stored_leaderboard(d), [one])
        self.open()
        kept = sorted(n for n in d.execute_script("return FS.readdir('/siji')") if ".damaged-" in n)
        self.assertEqual(kept, ["leaderboard.json.damaged-1", "leaderboard.json.damaged-2"])
        read = "return FS.readFile('/siji/leaderboard.json.damaged-%d', {encoding: 'utf8'})"
        self.assertEqual(d.execute_script(read % 1), "kept by the other tab")
        self.assertEqual(d.execute_script(read % 2), "[7, 8,")


class RefusedStorageTest(BrowserCase):
    def test_refused_storage_logs_one_line_and_the_game_plays(self):
        d = self.driver
        # As in a private window whose storage is full or forbidden.
        d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            Object.defineProperty(window, 'indexedDB', {value: {open: function () {
                throw new DOMException('refused', 'QuotaExceededError'); }}});"""})
        self.open()
        for n in (1, 2, 3):  # three writes, one line
            d.execute_script("FS.writeFile('/siji/leaderboard.json', '[%d]'); Module.sijiPage.flush();" % n)
        self.touch(handler="MenuCanvas.OnClickStart")
        page.step(d, 2)
        self.assertEqual(page.flow(d), "Waiting")
        said = [e for e in d.get_log("browser") if "排行榜无法保存" in e["message"]]
        self.assertEqual(len(said), 1, said)
        self.assertEqual(page.console_errors(d), [])


class OfflineTest(BrowserCase):
    def test_starts_offline_after_one_visit(self):
        self.open()
        d = self.driver
        page.wait_for(d, "navigator.serviceWorker.controller !== null", 30)
        d.execute_cdp_cmd("Network.enable", {})
        d.execute_cdp_cmd("Network.emulateNetworkConditions",
                          {"offline": True, "latency": 0, "downloadThroughput": 0, "uploadThroughput": 0})
        self.open()
        self.assertEqual(page.send(d, {"cmd": "state"})["scene"], "Main")
        self.assertTrue(self.reachable("MenuCanvas.OnClickStart"))


def coarse(png, crop=None, size=(27, 48)):
    """The picture shrunk to `size` (after cutting `crop` = (w, h, x, y) out of it), as RGB bytes."""
    args = ["/usr/bin/convert", "png:-"]
    if crop:
        args += ["-crop", "%dx%d+%d+%d" % crop, "+repage"]
    args += ["-resize", "%dx%d!" % size, "-depth", "8", "rgb:-"]
    return subprocess.run(args, input=png, capture_output=True, check=True).stdout


# Shrunk to 27 x 48 (a 40 x 40 block of the canvas a cell), the browser's pictures may differ from
# the desktop's by this much on average per channel (of 255): fonts, filtering and rounding differ,
# a missing picture, a misplaced panel or a wrong tint does not pass.
TOLERANCE = 10


class ScreenshotTest(BrowserCase):
    """The main screens at the phone's size, into docs/screenshots/web/, each compared with the
    desktop's picture of the same moment (the same seed and the same steps as tools/screenshots)."""

    def shot(self, name):
        d = self.driver
        page.wait_for(d, "siji.pendingPictures() === 0")
        page.settle(d, 3)
        png = page.canvas_png(d)
        os.makedirs(WEB_SHOTS, exist_ok=True)
        # Kept at half the backing store's size: the phone's 1170 x 2532 pixels make 2 MB pictures.
        subprocess.run(["/usr/bin/convert", "png:-", "-resize", "50%", "-strip", os.path.join(WEB_SHOTS, name + ".png")],
                       input=png, check=True)
        # The canvas inside the phone's bars.
        w, h = 1170, 2532
        ch = round(w * 1920 / 1080)
        mine = coarse(png, (w, ch, 0, (h - ch) // 2))
        with open(os.path.join(SHOTS, name + ".png"), "rb") as f:
            desktop = coarse(f.read())
        diff = sum(abs(a - b) for a, b in zip(mine, desktop)) / len(mine)
        self.assertLess(diff, TOLERANCE, "%s differs from the desktop's by %.1f" % (name, diff))
        return diff

    def test_main_screens_look_like_the_desktop(self):
        self.open("?seed=61&stepping=0")
        d = self.driver

        def do(**request):
            reply = page.send(d, request)
            self.assertTrue(reply["ok"], reply)

        do(cmd="step", frames=5)
        self.shot("menu")
        do(cmd="click", handler="MenuCanvas.OnClickHelp")
        do(cmd="step", seconds=1)
        self.shot("help")
        do(cmd="click", handler="HelpPanel.OnClickClose")
        do(cmd="step", seconds=1)
        do(cmd="click", handler="MenuCanvas.OnClickStart")
        do(cmd="step", seconds=2)
        self.shot("shop")
        do(cmd="click", handler="Shangdian.OnClickEndBuy")
        do(cmd="step", frames=10)
        self.shot("popup")
        # A wrong picture must fail: the menu is not the shop.
        with open(os.path.join(SHOTS, "menu.png"), "rb") as f:
            menu = coarse(f.read())
        with open(os.path.join(SHOTS, "shop.png"), "rb") as f:
            shop = coarse(f.read())
        self.assertGreater(sum(abs(a - b) for a, b in zip(menu, shop)) / len(menu), TOLERANCE)


# Selections: (cards as [suit, value]) judged by the page and by the native build.
SELECTIONS = [
    [],
    [[0, 14]],
    [[0, 8], [3, 8]],
    [[0, 8], [3, 8], [2, 10]],
    [[1, 5], [1, 5], [2, 5]],
    [[0, 2], [1, 3], [2, 4], [3, 5], [0, 6]],
    [[2, 2], [2, 7], [2, 9], [2, 11], [2, 13]],
    [[3, 9], [3, 10], [3, 11], [3, 12], [3, 13]],
    [[0, 4], [1, 4], [2, 4], [3, 4], [0, 9]],
    [[0, 6], [1, 6], [2, 12], [3, 12], [1, 12]],
    [[0, 14], [1, 2], [2, 3], [3, 4], [0, 5], [1, 7]],
    [[0, 3], [0, 3], [0, 3], [0, 3], [0, 3], [0, 3]],
    [[0, 1], [1, 0]],
    [[0, 2]] * 7,
    [[0, 15]],
]


class JudgeTest(BrowserCase):
    def test_the_page_judges_as_the_native_build(self):
        if not os.access(NATIVE, os.X_OK):
            self.fail("the native build is missing: " + NATIVE)
        lines = [json.dumps({"cmd": "judge", "cards": cards}) for cards in SELECTIONS]
        native = subprocess.run([NATIVE, "--headless", "--data-dir", self.profile], input="\n".join(lines) + "\n",
                                capture_output=True, text=True, timeout=60, check=True).stdout.splitlines()
        self.open()
        kinds = set()
        for line, expected in zip(lines, native, strict=True):
            got = json.loads(self.driver.execute_script("return siji.command(arguments[0])", line))
            self.assertEqual(got, json.loads(expected), line)
            kinds.add(got.get("suit", got.get("error")))
        # The table reaches several hand types and the errors, or it proves little.
        self.assertGreaterEqual(len(kinds), 6)


if __name__ == "__main__":
    unittest.main()
