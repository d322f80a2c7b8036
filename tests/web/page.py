"""The browser build in headless Chromium at a phone's size: a static server on a free port of
127.0.0.1 and a driver with touch, its console kept. Shared by the browser tests and bench/web.sh."""
import base64
import functools
import http.server
import json
import os
import socket
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SITE = os.path.join(ROOT, "build", "web")
WIDTH, HEIGHT, DPR = 390, 844, 3.0


class _Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class Server:
    """Serves the built site on a free port of 127.0.0.1 until closed; counts the bytes sent."""

    def __init__(self, site=SITE):
        handler = functools.partial(_Quiet, directory=site)
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def browser(profile=None, language="zh-CN"):
    """Debian's chromium, headless, emulating a 390 x 844 phone at three pixels per point, set to
    `language` (a Chinese phone unless told otherwise: the page follows the browser's language)."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for arg in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                "--autoplay-policy=user-gesture-required", "--enable-precise-memory-info"):
        options.add_argument(arg)
    options.add_argument("--lang=" + language)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    if profile:
        options.add_argument("--user-data-dir=" + profile)
    options.add_experimental_option("mobileEmulation", {
        "deviceMetrics": {"width": WIDTH, "height": HEIGHT, "pixelRatio": DPR, "touch": True},
        "userAgent": "Mozilla/5.0 (Linux; Android 13; Phone) AppleWebKit/537.36 (KHTML, like Gecko) "
                     "Chrome/156.0 Mobile Safari/537.36"})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def wait_for(driver, script, timeout=20.0):
    """Runs `script` (a JavaScript expression) until it is truthy; returns its value."""
    end = time.monotonic() + timeout
    while True:
        value = driver.execute_script("return " + script)
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("timed out waiting for: " + script)
        time.sleep(0.05)


def open_game(driver, url):
    driver.get(url)
    wait_for(driver, "window.siji && window.siji.firstFrameAt() > 0")


def send(driver, request):
    """One command of the headless protocol through the page; the reply as a dict."""
    return json.loads(driver.execute_script("return window.siji.command(arguments[0])", json.dumps(request)))


def touch(driver, x, y):
    """A real tap (touch start and end) at page point (x, y), through the browser's input."""
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def canvas_origin(driver):
    r = driver.execute_script("var r = document.getElementById('game').getBoundingClientRect();"
                              "return [r.left, r.top];")
    return r[0], r[1]


def touch_where(driver, **target):
    """Taps where the player would touch a button (handler=...), an object (path=...) or the
    index-th tappable child of a tagged object (tag=..., index=...)."""
    where = send(driver, {"cmd": "where", **target})
    if not where.get("ok"):
        raise AssertionError("not on the screen: %r (%s)" % (target, where.get("error")))
    left, top = canvas_origin(driver)
    touch(driver, left + where["x"], top + where["y"])
    return where


def settle(driver, frames=6):
    """Lets the page's own animation frames run (real time) until `frames` more have passed."""
    start = driver.execute_script("return window.siji.frames()")
    wait_for(driver, "window.siji.frames() >= %d" % (start + frames))


def console_errors(driver):
    return [e for e in driver.get_log("browser") if e.get("level") == "SEVERE"]


def canvas_png(driver):
    """The canvas's backing store as PNG bytes."""
    data = driver.execute_script("return document.getElementById('game').toDataURL('image/png')")
    return base64.b64decode(data.split(",", 1)[1])


def walk(node):
    yield node
    for child in node.get("children", []):
        yield from walk(child)


def fields(driver, component):
    """The fields of the first component of that type in the scene tree (as the headless tests read them)."""
    tree = send(driver, {"cmd": "tree"})["tree"]
    for root in tree if isinstance(tree, list) else [tree]:
        for node in walk(root):
            for c in node.get("components", []):
                if c["type"] == component:
                    return c
    raise AssertionError("no " + component + " in the scene")


def texts(driver):
    tree = send(driver, {"cmd": "tree"})["tree"]
    return [n["text"] for root in (tree if isinstance(tree, list) else [tree]) for n in walk(root)
            if n.get("active") and "text" in n]


def flow(driver):
    return send(driver, {"cmd": "state"})["flow"]


def step(driver, seconds):
    """Moves the game's clock on through the protocol, as the headless tests do."""
    reply = send(driver, {"cmd": "step", "seconds": seconds})
    assert reply["ok"], reply


def lose_a_game(driver):
    """Plays from the menu to a lost game through the protocol (buy one card, play it, take the
    upgrade, next level, until no upgrade is offered: the level was not won); the lost game's total."""
    def ok(request):
        return send(driver, request).get("ok", False)

    assert ok({"cmd": "click", "handler": "MenuCanvas.OnClickStart"})
    step(driver, 2)
    for _ in range(6):
        if not ok({"cmd": "click", "path": "Canvas/Shangdian/Poker/ButtonBuy"}):
            break
        step(driver, 1)
        ok({"cmd": "click", "handler": "Shangdian.OnClickEndBuy"})
        step(driver, 1)
        ok({"cmd": "tap", "path": "Canvas/Shoupaiqu/Poker"})
        ok({"cmd": "click", "handler": "PokerTable.OnClickPlay"})
        step(driver, 10)
        if not ok({"cmd": "click", "path": "Canvas/Paishengji/Poker/ButtonUp"}):
            break
        step(driver, 3)
        ok({"cmd": "click", "handler": "JiesuanWin.OnClickNext"})
        step(driver, 4)
    assert send(driver, {"cmd": "where", "handler": "JiesuanLoss.OnClickRestart"}).get("ok"), "the game was not lost"
    return fields(driver, "UIPanel")["total_value"]


def stored_leaderboard(driver):
    """The leaderboard as the browser's storage holds it now (not this tab's copy), or None."""
    text = driver.execute_async_script("""
        var done = arguments[arguments.length - 1];
        var open = indexedDB.open('/siji');
        open.onerror = function () { done('no storage'); };
        open.onsuccess = function () {
          var get = open.result.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA')
              .get('/siji/leaderboard.json');
          get.onsuccess = function () {
            done(get.result ? new TextDecoder().decode(get.result.contents) : null);
            open.result.close();
          };
          get.onerror = function () { done('unreadable'); };
        };""")
    return None if text is None else json.loads(text)


def best_shown(driver):
    return [t for t in texts(driver) if t.startswith("最高分")]
