"""Measures the browser build (see bench/web.sh). Medians of repeated runs where a run is short."""
import gzip
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "tests", "web"))
import page  # noqa: E402

SERVED = ["index.html", "siji.js", "siji.wasm", "siji.data", "manifest.webmanifest", "sw.js",
          "icon-192.png", "icon-512.png"]
RUNS = 5


def say(what):
    print("bench/web: " + what, file=sys.stderr, flush=True)


def row(name, value, budget):
    print("%-46s %12s   %s" % (name, value, budget))


def download():
    raw = packed = 0
    for name in SERVED:
        with open(os.path.join(page.SITE, name), "rb") as f:
            data = f.read()
        raw += len(data)
        packed += len(gzip.compress(data, 9))
    return raw, packed


def loads(server):
    """First drawn frame after navigation: a fresh profile (cold), then the same one again (warm:
    the service worker's copy and the compiled module cached)."""
    cold, warm = [], []
    for run in range(RUNS):
        say("load %d of %d" % (run + 1, RUNS))
        profile = tempfile.mkdtemp(prefix="siji-bench-")
        d = page.browser(profile)
        try:
            page.open_game(d, server.url)
            cold.append(d.execute_script("return siji.firstFrameAt()"))
            page.wait_for(d, "navigator.serviceWorker.controller !== null", 30)
            for _ in range(2):
                page.open_game(d, server.url)
            warm.append(d.execute_script("return siji.firstFrameAt()"))
        finally:
            d.quit()
            shutil.rmtree(profile, ignore_errors=True)
    return statistics.median(cold), statistics.median(warm)


def play_to_table(d, cards):
    """From the menu to the table with `cards` cards in the hand (they wobble there)."""
    page.send(d, {"cmd": "click", "handler": "MenuCanvas.OnClickStart"})
    page.step(d, 2)
    for _ in range(12):
        if len(page.fields(d, "PokerTable")["handCards"]) >= cards:
            break
        offer = page.fields(d, "Shangdian")["shangdianCards"]
        if not offer:  # bought out: a new offer
            page.send(d, {"cmd": "click", "handler": "Shangdian.OnClickShuangxin"})
        else:
            page.send(d, {"cmd": "click", "path": min(offer, key=lambda c: c["buyPrice"])["path"] + "/ButtonBuy"})
        page.step(d, 0.5)
    page.send(d, {"cmd": "click", "handler": "Shangdian.OnClickEndBuy"})
    page.step(d, 2)
    return len(page.fields(d, "PokerTable")["handCards"])


def whole_game(d):
    """Single cheap cards, level after level, until the game is lost."""
    def reachable(handler):
        return page.send(d, {"cmd": "where", "handler": handler}).get("ok", False)

    for _ in range(30):
        if reachable("JiesuanLoss.OnClickRestart"):
            return True
        upgrade = page.fields(d, "PaiShengji")["shengjiCards"]
        if upgrade and not reachable("JiesuanWin.OnClickNext"):
            page.send(d, {"cmd": "tap", "path": upgrade[0]["path"]})
            page.send(d, {"cmd": "click", "path": upgrade[0]["path"] + "/ButtonUp"})
            page.step(d, 1.5)
        if reachable("JiesuanWin.OnClickNext"):
            page.send(d, {"cmd": "click", "handler": "JiesuanWin.OnClickNext"})
            page.step(d, 2)
        if reachable("Shangdian.OnClickEndBuy"):
            offer = page.fields(d, "Shangdian")["shangdianCards"]
            if offer:
                page.send(d, {"cmd": "click", "path": min(offer, key=lambda c: c["buyPrice"])["path"] + "/ButtonBuy"})
            page.send(d, {"cmd": "click", "handler": "Shangdian.OnClickEndBuy"})
            page.step(d, 1.5)
        hand = page.fields(d, "PokerTable")["handCards"]
        if hand:
            page.send(d, {"cmd": "tap", "path": min(hand, key=lambda c: c["value"])["path"]})
            page.send(d, {"cmd": "click", "handler": "PokerTable.OnClickPlay"})
            page.step(d, 10)
    return False


def main():
    server = page.Server()
    try:
        raw, packed = download()
        cold, warm = loads(server)
        profile = tempfile.mkdtemp(prefix="siji-bench-")
        d = page.browser(profile)
        try:
            say("the still menu")
            page.open_game(d, server.url + "?seed=18")
            page.settle(d, 30)
            drawn = d.execute_script("return siji.drawnFrames()")
            seen = d.execute_script("return siji.frames()")
            time.sleep(3)
            still = d.execute_script("return siji.drawnFrames()") - drawn
            still_frames = d.execute_script("return siji.frames()") - seen

            say("four cards wobbling")
            hand = play_to_table(d, 4)
            page.settle(d, 10)
            page.send(d, {"cmd": "timing"})
            time.sleep(5)
            busy = page.send(d, {"cmd": "timing"})

            say("a whole game")
            lost = whole_game(d)
            memory = d.execute_script(
                "return [performance.memory.usedJSHeapSize, performance.memory.totalJSHeapSize, HEAPU8.length]")
        finally:
            d.quit()
            shutil.rmtree(profile, ignore_errors=True)
    finally:
        server.close()

    mib = 1 << 20
    row("figure", "measured", "budget")
    row("load to first drawn frame, cold (median of %d)" % RUNS, "%.0f ms" % cold, "< 1000 ms")
    row("load to first drawn frame, warm (median of %d)" % RUNS, "%.0f ms" % warm, "< 300 ms")
    row("download, gzip -9 (raw %.2f MB)" % (raw / 1e6), "%.2f MB" % (packed / 1e6), "< 3 MB")
    row("script per frame, %d cards wobbling (mean of %d)" % (hand, busy["frames"]),
        "%.2f ms" % (busy["totalMs"] / max(1, busy["frames"])), "< 4 ms")
    row("script per frame, %d cards wobbling (longest)" % hand, "%.2f ms" % busy["longestMs"], "")
    row("frames drawn on the still menu in %d frames" % still_frames, "%d" % still, "0")
    row("memory after a whole game (JS heap used + wasm)%s" % ("" if lost else " [not lost!]"),
        "%.1f MiB" % ((memory[0] + memory[2]) / mib), "< 64 MiB")
    row("  of which the module's memory", "%.1f MiB" % (memory[2] / mib), "")


if __name__ == "__main__":
    main()
