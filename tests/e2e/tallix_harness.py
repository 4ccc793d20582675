"""The harness of the whole-program tests: the real tallix, driven as a user would drive it, on
a virtual X screen of its own.

Each test starts its own Xvfb (no window manager) and its own tallix, and ends both. Closing a
window is asked for the way a window manager asks: a WM_DELETE_WINDOW client message, sent by
the small helper named in TALLIX_SEND_CLOSE. The program is named in TALLIX.

Where a control is, what it is called and what colour it has, the tests read from the window
templates that the program is built from, never from copies of their own; what it is called in
another language, from the program's translation catalogues. Two kinds of waiting:
wait_for and eventually until a condition holds, settled until a value stops changing.
"""

import json
import os
import re
import select
import subprocess
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

TALLIX = os.environ.get("TALLIX", "")
SEND_CLOSE = os.environ.get("TALLIX_SEND_CLOSE", "")
# The window templates the program is built from: positions, sizes, captions, colours, names.
TEMPLATE_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                            "resources", "dialogs")
# The translation catalogues the program is built with, and their context of the templates' texts.
CATALOGUE_DIR = os.path.join(TEMPLATE_DIR, os.pardir, os.pardir, "translations")
TEMPLATE_CONTEXT = "Templates"

# How long a window may take to appear or go; generous for the sanitizer build.
WINDOW_WAIT = 30
EXIT_WAIT = 15
FAREWELL_TIMEOUT = 30
# How long a window's picture must stay the same to count as drawn.
STEADY_FOR = 1.0


def template(number):
    """The window template of this number (256 the calculator, 257 the farewell window) as the
    program reads it: {"frame": {...}, "controls": [{...}, ...]}."""
    with open(os.path.join(TEMPLATE_DIR, f"{number}.json"), encoding="utf-8") as file:
        return json.load(file)


def template_control(number, identifier):
    """The control of this identifier in the window template of this number."""
    found = [control for control in template(number)["controls"]
             if control["id"] == identifier]
    if len(found) != 1:
        raise KeyError(f"template {number} has no control {identifier}")
    return found[0]


def relative_centre(number, identifier):
    """The middle of a control, as fractions of its window's width and height from the top-left
    corner (templates count in dialog units from the lower left)."""
    frame = template(number)["frame"]
    control = template_control(number, identifier)
    return ((control["x"] + control["width"] / 2) / frame["width"],
            1 - (control["y"] + control["height"] / 2) / frame["height"])


def catalogue(language):
    """The translations of a language's catalogue, translations/tallix_<language>.ts:
    (context, English text) -> translation; none for English."""
    if language == "en":
        return {}
    tree = ElementTree.parse(os.path.join(CATALOGUE_DIR, f"tallix_{language}.ts"))
    return {(context.findtext("name"), message.findtext("source")): message.findtext("translation")
            for context in tree.getroot().iterfind("context")
            for message in context.iterfind("message")}


def names_and_descriptions(number, language):
    """(name, description) of every control of a window template as the program tells screen
    readers in the language, in the template's order. A name that repeats the control's caption
    is the caption, which is never translated."""
    texts = catalogue(language)

    def translated(text):
        return texts.get((TEMPLATE_CONTEXT, text), text)

    told = []
    for control in template(number)["controls"]:
        caption = control.get("text", "")
        name = control.get("name") or caption
        told.append((name if name == caption else translated(name),
                     translated(control.get("description", ""))))
    return told


# The farewell window's "Good-bye" button.
GOODBYE_CENTRE = relative_centre(257, 1000)


# The screen every test gets unless it is marked with on_screen.
DEFAULT_SCREEN = "1024x768x24"


def on_screen(size):
    """Marks a test to run on a screen of this size ("WIDTHxHEIGHTxDEPTH")."""
    def mark(test):
        test.screen_size = size
        return test
    return mark


class VirtualScreen:
    """An Xvfb server on the first free display number, which it picks itself."""

    def __init__(self, size=DEFAULT_SCREEN):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", size,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        try:
            number = b""
            deadline = time.monotonic() + WINDOW_WAIT
            while not number.endswith(b"\n"):
                remaining = deadline - time.monotonic()
                if remaining <= 0 or not select.select([read_end], [], [], remaining)[0]:
                    raise RuntimeError("Xvfb did not start")
                chunk = os.read(read_end, 16)
                if not chunk:
                    raise RuntimeError("Xvfb ended before it named its display")
                number += chunk
        except BaseException:
            self.stop()
            raise
        finally:
            os.close(read_end)
        self.name = ":" + number.decode().strip()

    def stop(self):
        end_process(self.process)


def end_process(process):
    """Asks a helper process the tests started to end, and ends it if it will not."""
    if process.stdout is not None:
        process.stdout.close()
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=EXIT_WAIT)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class TallixTestCase(unittest.TestCase):
    """What every whole-program test needs: its own screen, the program, the tools to look."""

    def setUp(self):
        self.assertTrue(os.access(TALLIX, os.X_OK), f"no tallix program at {TALLIX!r}")
        test = getattr(self, self._testMethodName, None)
        self.screen = VirtualScreen(getattr(test, "screen_size", DEFAULT_SCREEN))
        self.addCleanup(self.screen.stop)
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY")}
        self.env["DISPLAY"] = self.screen.name
        self.tallix = None

    # --- the program ----------------------------------------------------------------------

    def start(self, *arguments, env=None):
        self.log = tempfile.TemporaryFile()
        self.addCleanup(self.log.close)
        self.tallix = subprocess.Popen([TALLIX, *arguments], env=env or self.env,
                                       stdin=subprocess.DEVNULL, stdout=self.log,
                                       stderr=subprocess.STDOUT)
        self.addCleanup(self.end_tallix)
        return self.tallix

    def end_tallix(self):
        if self.tallix.poll() is None:
            self.tallix.kill()
            self.tallix.wait()

    def output(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")

    def assert_running(self):
        self.assertIsNone(self.tallix.poll(),
                          f"tallix ended with {self.tallix.returncode}:\n{self.output()}")

    def assert_ends_with_0(self, within=EXIT_WAIT):
        try:
            status = self.tallix.wait(timeout=within)
        except subprocess.TimeoutExpired:
            self.fail(f"tallix still running {within} s later")
        self.assertEqual(status, 0, f"tallix ended with {status}:\n{self.output()}")

    # --- the screen -----------------------------------------------------------------------

    def run_tool(self, *command, check=True):
        result = subprocess.run(command, env=self.env, capture_output=True, timeout=EXIT_WAIT)
        if check and result.returncode != 0:
            self.fail(f"{' '.join(command)} failed: {result.stderr.decode(errors='replace')}")
        return result

    def xdotool(self, *arguments):
        return self.run_tool("xdotool", *arguments).stdout.decode()

    def windows(self, title):
        """tallix's visible windows with exactly this title. Only its own: a window manager may
        draw its frames as windows of another client that bear the client's title (mutter 48's
        mutter-x11-frames does)."""
        result = self.run_tool("xdotool", "search", "--all", "--onlyvisible",
                               "--pid", str(self.tallix.pid), "--name", f"^{re.escape(title)}$",
                               check=False)
        return result.stdout.decode().split()

    @staticmethod
    def eventually(condition, within, every=0.1):
        """What `condition` returns once it is true, asking every `every` seconds; what it
        returns last if it is still false after `within` seconds."""
        deadline = time.monotonic() + within
        while True:
            value = condition()
            if value or time.monotonic() > deadline:
                return value
            time.sleep(every)

    def wait_for(self, condition, what, within=WINDOW_WAIT):
        """What `condition` returns once it is true; fails the test after `within` seconds."""
        value = self.eventually(condition, within)
        if not value:
            running = "running" if self.tallix.poll() is None else \
                f"ended with {self.tallix.returncode}"
            self.fail(f"no {what} within {within} s (tallix {running}):\n{self.output()}")
        return value

    def wait_for_window(self, title):
        found = self.wait_for(lambda: self.windows(title), f'window "{title}"')
        self.assertEqual(len(found), 1, f'more than one window "{title}"')
        return found[0]

    def wait_for_focus(self, window):
        """Waits for `window` to get the keyboard focus, which the program asks for as it shows
        the window and the X server grants a moment after mapping it."""
        self.wait_for(lambda: self.xdotool("getwindowfocus").strip() == window,
                      f"keyboard focus on window {window}")

    def size(self, window):
        shell = self.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in shell.split())
        return int(values["WIDTH"]), int(values["HEIGHT"])

    def size_limits(self, window):
        hints = self.run_tool("xprop", "-id", window, "WM_NORMAL_HINTS").stdout.decode()
        limits = {}
        for kind in ("minimum", "maximum"):
            match = re.search(rf"program specified {kind} size: (\d+) by (\d+)", hints)
            self.assertIsNotNone(match, f"no {kind} size in the window's hints:\n{hints}")
            limits[kind] = (int(match.group(1)), int(match.group(2)))
        return limits["minimum"], limits["maximum"]

    def picture(self, window):
        """The window's pixels as the screen shows them."""
        return self.run_tool("import", "-silent", "-window", window, "-depth", "8",
                             "rgb:-").stdout

    def settled(self, read, what, accept=lambda value: True, within=EXIT_WAIT):
        """What `read` returns once it has stayed the same for STEADY_FOR seconds and `accept`
        takes it."""
        previous = None
        since = 0.0

        def steady():
            # Two equal reads in a row are not enough: a program slowed down by the sanitizers
            # may pause between two typed keys for longer than one read takes.
            nonlocal previous, since
            current = read()
            if current != previous:
                previous, since = current, time.monotonic()
                return None
            if accept(current) and time.monotonic() - since >= STEADY_FOR:
                return current
            return None

        return self.wait_for(steady, what, within=within)

    def settled_picture(self, window, unlike=None):
        """The window's picture once it has stopped changing (and differs from `unlike`)."""
        return self.settled(lambda: self.picture(window), "settled picture of the window",
                            lambda picture: picture != unlike)

    def start_calculator(self, *arguments):
        self.start(*arguments)
        return self.wait_for_window("Tallix")

    def close(self, window):
        self.run_tool(SEND_CLOSE, window)

    def close_calculator(self, calculator):
        self.close(calculator)
        farewell = self.wait_for_window("Good-bye")
        self.farewell_seen = time.monotonic()
        self.wait_for(lambda: not self.windows("Tallix"), 'end of window "Tallix"')
        self.assert_running()
        return farewell

    # --- the clipboard --------------------------------------------------------------------

    def clipboard(self):
        """What the clipboard holds as text, or None while nobody serves it."""
        result = self.run_tool("xclip", "-selection", "clipboard", "-o", check=False)
        return result.stdout.decode() if result.returncode == 0 else None

    def offer(self, text):
        """Puts text on the clipboard as another program would; xclip stays to serve it until
        someone else takes the clipboard or the screen ends."""
        subprocess.run(["xclip", "-selection", "clipboard", "-t", "UTF8_STRING", "-i"],
                       input=text.encode(), env=self.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=EXIT_WAIT, check=True)

    # --- a window manager -----------------------------------------------------------------

    def start_window_manager(self):
        """Starts openbox on this test's screen and waits until it manages windows."""
        manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)

        def end():
            manager.terminate()
            manager.wait(timeout=EXIT_WAIT)
        self.addCleanup(end)

        deadline = time.monotonic() + WINDOW_WAIT
        while not self.window_manager_running():
            self.assertIsNone(manager.poll(), "openbox ended at start")
            self.assertLess(time.monotonic(), deadline, "openbox did not start")
            time.sleep(0.1)

    def window_manager_running(self):
        """Whether a window manager has said on the root window that it manages the screen."""
        root = self.run_tool("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)
        return b"window id" in root.stdout

    def outer_frame(self, window):
        """(x, y, width, height) of the window with the window manager's decorations, or None
        while the window manager has not yet said how large they are."""
        extents = self.run_tool("xprop", "-id", window, "_NET_FRAME_EXTENTS").stdout.decode()
        match = re.search(r"=\s*(\d+), (\d+), (\d+), (\d+)", extents)
        if match is None:
            return None
        left, right, top, bottom = map(int, match.groups())
        info = self.run_tool("xwininfo", "-id", window).stdout.decode()
        value = {key: int(re.search(rf"{key}:\s*(-?\d+)", info).group(1))
                 for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
        return (value["Absolute upper-left X"] - left, value["Absolute upper-left Y"] - top,
                value["Width"] + left + right, value["Height"] + top + bottom)

    def settled_frame(self, window):
        """The outer frame once the window manager has decorated the window and it has stayed
        where it is for a while."""
        return self.settled(lambda: self.outer_frame(window), "settled frame of the window",
                            bool)
