#!/usr/bin/env python3
"""The real tallix natively on Wayland: a client of weston, typed into and clicked on through
weston's own window on the test's X screen. Its windows bear the kit's own title bar, whose
buttons the tests find over the accessibility bus.

Every click is made sure of through the client's own view of the protocol (WAYLAND_DEBUG): the
pointer is moved until tallix has been told it is on the very spot, and a click counts once
tallix has sent the request it leads to. Under load weston may follow the X pointer late, so a
click made on the X side alone can land elsewhere."""

import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

# First: it starts the test again under Debian's python3 where pyatspi is missing.
from accessibility_bus import AccessibleTestCase, children, line_text, middle
import pyatspi

from tallix_harness import EXIT_WAIT, WINDOW_WAIT

# How far a drag on a title bar takes the pointer, in steps of this many pixels across and down.
DRAG_STEPS = 5
DRAG_STEP = (12, -8)
# weston draws its pointer on its output, wherever it last saw it: no row or column of it has
# more lit pixels than this, and every row and column at the edge of a window has more.
POINTER_SIZE = 64
# Rows of the X screen below weston's output, where the pointer waits off it.
PARKING_STRIP = 16
# How far the pointer tallix was told of may be from the aim (weston works in fixed point).
POINTER_SLACK = 1
# weston's own resize: Super and the right button held on a window, the pointer moved in steps
# of this many pixels away from the corner it starts this far inside of.
RESIZE_STEPS = 5
RESIZE_STEP = (16, 16)
RESIZE_GRIP = 8
# How long to wait for one move or one click to take effect before making it again, and how
# many times to make it.
EFFECT_WAIT = 10
ATTEMPTS = 4

# One protocol message as libwayland logs it: "[time] -> object@id.request(arguments)" for a
# request, the same without the arrow for an event. libwayland 1.23 names the event queue in
# braces after the time and writes "#" for "@"; 1.26 gives the time of day.
MESSAGE = re.compile(
    r"^\[\s*[\d:.]+\]\s+(?:\{[^}]*\}\s+)?(->\s+)?(\w+)[@#](\d+)\.(\w+)\((.*)\)\s*$")


class Weston:
    """weston with its X11 back end on the test's own X screen: a Wayland desktop whose output
    is an X window, so that xdotool's keys and clicks reach the Wayland clients through it. No
    panel, no animations and a black background, so every lit pixel belongs to a client's
    window."""

    def __init__(self, test, width, height):
        self.runtime = tempfile.mkdtemp(prefix="tallix-wayland-")
        test.addCleanup(shutil.rmtree, self.runtime, ignore_errors=True)
        config = os.path.join(self.runtime, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[core]\nidle-time=0\n"
                      "[shell]\nbackground-color=0xff000000\npanel-position=none\n"
                      "locking=false\nanimation=none\nclose-animation=none\n"
                      "startup-animation=none\nfocus-animation=none\n"
                      # No key repeats, however late a slowed-down client hears of a release.
                      "[keyboard]\nrepeat-delay=60000\n")
        self.socket = "tallix-wayland"
        self.env = dict(test.env, XDG_RUNTIME_DIR=self.runtime)
        self.process = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", f"--socket={self.socket}",
             f"--width={width}", f"--height={height}", f"--config={config}"],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)

        def end():
            self.process.terminate()
            self.process.wait(timeout=EXIT_WAIT)
        test.addCleanup(end)
        deadline = time.monotonic() + WINDOW_WAIT
        # weston opens its socket once its output and shell are up.
        while not os.path.exists(os.path.join(self.runtime, self.socket)):
            test.assertIsNone(self.process.poll(), "weston ended at start")
            test.assertLess(time.monotonic(), deadline, "weston did not start")
            time.sleep(0.1)
        # The keyboard goes to weston's window for good, not to whatever is under the pointer,
        # which is parked off it between clicks.
        while True:
            found = test.run_tool("xdotool", "search", "--onlyvisible", "--class",
                                  "^Weston Compositor$", check=False).stdout.split()
            if found:
                break
            test.assertLess(time.monotonic(), deadline, "no window of weston's")
            time.sleep(0.1)
        test.xdotool("windowfocus", "--sync", found[0].decode())

    def client_env(self):
        env = dict(self.env, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=self.socket,
                   WAYLAND_DEBUG="client")
        del env["DISPLAY"]
        return env


class WaylandTest(AccessibleTestCase):
    """Each test has weston, a session bus and an accessibility bus of its own, besides its
    own X screen."""

    def setUp(self):
        super().setUp()
        width, height = self.xdotool("getdisplaygeometry").split()
        self.screen_width, self.screen_height = int(width), int(height)
        # weston's output leaves a strip of the X screen free below it to park the pointer in.
        self.output_height = self.screen_height - PARKING_STRIP
        self.weston = Weston(self, self.screen_width, self.output_height)

    def output(self):
        """What tallix printed, without the protocol log."""
        return "\n".join(line for line in super().output().splitlines()
                         if not MESSAGE.match(line))

    # --- the protocol as tallix saw it ----------------------------------------------------

    def messages(self, since=0):
        """(request?, interface, id, name, arguments) of every whole message logged, from the
        `since`th on."""
        self.log.seek(0)
        found = []
        for line in self.log.read().decode(errors="replace").splitlines():
            match = MESSAGE.match(line)
            if match:
                request, interface, number, name, arguments = match.groups()
                found.append((bool(request), interface, int(number), name, arguments))
        return found[since:]

    def mark(self):
        return len(self.messages())

    def sent(self, name, arguments=None, since=0, interface=None):
        return any(request and message == name and arguments in (None, given) and
                   interface in (None, on)
                   for request, on, _, message, given in self.messages(since))

    def presses(self, since=0):
        """How many button presses tallix was told of."""
        return sum(1 for request, interface, _, name, arguments in self.messages(since)
                   if not request and interface == "wl_pointer" and name == "button" and
                   arguments.rsplit(",", 1)[-1].strip() == "1")

    def pointer(self):
        """Where tallix was last told the pointer is: (surface, x, y), or None off its
        windows."""
        surface = at = None
        for request, interface, _, name, arguments in self.messages():
            if request or interface != "wl_pointer":
                continue
            values = [value.strip() for value in arguments.split(",")]
            if name == "enter":
                surface, at = values[1], (float(values[2]), float(values[3]))
            elif name == "leave":
                surface = at = None
            elif name == "motion" and surface is not None:
                at = (float(values[1]), float(values[2]))
        return None if surface is None else (surface, *at)

    def keyboard_enters(self, since=0):
        return [arguments.split(",")[1].strip()
                for request, interface, _, name, arguments in self.messages(since)
                if not request and interface == "wl_keyboard" and name == "enter"]

    # --- weston's output ------------------------------------------------------------------

    def park_pointer(self):
        """Moves the pointer off weston's output: coming back onto it, weston is told where
        the pointer enters rather than only how far it moved (which weston, now and then, does
        not follow at all)."""
        self.xdotool("mousemove", str(self.screen_width // 2), str(self.screen_height - 1))

    def lit_area(self):
        """(x, y, width, height) around the rows and columns of weston's output that have more
        lit pixels than the pointer can light, or None."""
        width, height = self.screen_width, self.output_height
        gray = self.run_tool("import", "-silent", "-window", "root", "-crop",
                             f"{width}x{height}+0+0", "-depth", "8", "gray:-").stdout
        rows = [y for y in range(height)
                if width - gray[y * width:(y + 1) * width].count(0) > POINTER_SIZE]
        columns = [x for x in range(width)
                   if height - gray[x::width].count(0) > POINTER_SIZE]
        if not rows or not columns:
            return None
        return (columns[0], rows[0], columns[-1] - columns[0] + 1, rows[-1] - rows[0] + 1)

    def window_area(self, unlike=None):
        """The one window on weston's output once it has stopped changing (and is not
        `unlike`)."""
        self.park_pointer()
        return self.settled(self.lit_area, "window on weston's output",
                            lambda area: area and area != unlike, within=WINDOW_WAIT)

    def point_at(self, area, aim):
        """Moves the pointer onto the window's surface at this spot, (x, y) from its top-left
        corner, and waits until tallix has been told so, nudging it again while weston lags
        behind, and aiming anew by what tallix was told if the window is not quite where its
        pixels suggested."""
        origin = area[:2]
        for attempt in range(ATTEMPTS):
            self.park_pointer()
            mark = self.mark()
            target = [str(round(start + offset)) for start, offset in zip(origin, aim)]
            # In from off the output, then one pixel on: an entry and a motion to pass on.
            self.xdotool("mousemove", str(int(target[0]) - 1), target[1])
            self.xdotool("mousemove", *target)

            def there():
                told = self.pointer()
                moved = any(not request and interface == "wl_pointer" and
                            name in ("enter", "motion")
                            for request, interface, _, name, _ in self.messages(mark))
                return moved and told is not None and all(
                    abs(got - wanted) <= POINTER_SLACK for got, wanted in zip(told[1:], aim))
            if self.eventually(there, EFFECT_WAIT / ATTEMPTS * (attempt + 1), every=0.05):
                return
            told = self.pointer()
            if told is not None:
                origin = tuple(int(value) - got for value, got in zip(target, told[1:]))
        self.fail(f"tallix was not told of the pointer at {aim} on its window {area}; it was "
                  f"told {self.pointer()}")

    def click(self, area, aim, effect, what, *options):
        """Clicks the window at this spot until `effect(mark)` holds for the messages logged
        from the click on."""
        for _ in range(ATTEMPTS):
            self.point_at(area, aim)
            mark = self.mark()
            self.xdotool("click", *options, "1")
            if self.eventually(lambda: effect(mark), EFFECT_WAIT, every=0.05):
                self.park_pointer()
                return
            self.assert_running()
        self.fail(f"{ATTEMPTS} clicks for {what} had no effect")

    def drag(self, area, aim):
        """Drags the window at this spot DRAG_STEPS times DRAG_STEP and returns its area once
        it has moved, dragging again while weston missed the press or the motion."""
        for _ in range(ATTEMPTS):
            self.point_at(area, aim)
            mark = self.mark()
            self.xdotool("mousedown", "1")
            if self.eventually(lambda: self.sent("move", since=mark, interface="xdg_toplevel"),
                              EFFECT_WAIT, every=0.05):
                for _ in range(DRAG_STEPS):
                    self.xdotool("mousemove_relative", "--", *map(str, DRAG_STEP))
                    time.sleep(0.05)
            self.xdotool("mouseup", "1")
            moved = self.window_area()
            if moved[:2] != area[:2]:
                return moved
            self.assert_running()
        self.fail(f"{ATTEMPTS} drags did not move the window {area}")

    def offered_sizes(self, since):
        """The sizes weston offered tallix's windows from the `since`th message on."""
        return [tuple(int(value) for value in arguments.split(",")[:2])
                for request, interface, _, name, arguments in self.messages(since)
                if not request and interface == "xdg_toplevel" and name == "configure"]

    def check_size_kept(self, name, area):
        """Drags the window's lower right corner outwards with weston's own resize, again while
        weston offered no larger size: the window keeps its size. A Wayland client may stay
        smaller than it is offered outside the maximized and full-screen states."""
        width, height = area[2:]
        for _ in range(ATTEMPTS):
            self.point_at(area, (width - RESIZE_GRIP, height - RESIZE_GRIP))
            mark = self.mark()
            self.xdotool("keydown", "super")
            self.xdotool("mousedown", "3")
            for _ in range(RESIZE_STEPS):
                self.xdotool("mousemove_relative", "--", *map(str, RESIZE_STEP))
                time.sleep(0.05)
            self.xdotool("mouseup", "3")
            self.xdotool("keyup", "super")
            if self.eventually(lambda: any(offer[0] > width and offer[1] > height
                                           for offer in self.offered_sizes(mark)),
                               EFFECT_WAIT, every=0.05):
                break
            self.assert_running()
        else:
            self.fail(f"{ATTEMPTS} drags with Super and the right button offered {name} no "
                      f"larger size")
        self.assertEqual(self.window_area()[2:], area[2:], f"{name} took the size offered")
        self.assert_running()

    # --- the program ----------------------------------------------------------------------

    def wait_for_display(self, calculator, text):
        def shown():
            self.assert_running()
            return line_text(calculator, "Display") == text
        self.wait_for(shown, f'"{text}" on the display', within=EXIT_WAIT)

    def start_on_wayland(self):
        """Starts tallix on weston and returns its calculator as AT-SPI knows it and its area
        on weston's output, once it has the keyboard."""
        self.start(env=self.weston.client_env())
        calculator = self.wait_for_frame("Tallix")
        area = self.window_area()
        # weston gives a new window the keyboard as it maps it.
        self.wait_for(self.keyboard_enters, "keyboard focus on the calculator")
        return calculator, area

    def title_bar(self, frame):
        """The kit's title bar of the frame and its buttons by name, as AT-SPI knows them."""
        bars = [child for child in children(frame) if child.name == "Title bar"]
        self.assertEqual(len(bars), 1, f"title bars of {frame.name}")
        return bars[0], {child.name: child for child in children(bars[0])}

    def close_calculator(self, calculator, area):
        """Clicks the Close button of the calculator's title bar and returns the farewell as
        AT-SPI knows it and its area on weston's output once it has the keyboard."""
        mark = self.mark()
        _, buttons = self.title_bar(calculator)
        self.click(area, middle(buttons["Close"]),
                   lambda since: self.sent("set_title", '"Good-bye"', since), "close")
        return self.farewell(mark, area)

    def farewell(self, mark, calculator_area):
        """The farewell that follows the calculator, once it has the keyboard."""
        farewell = self.wait_for_frame("Good-bye")
        self.wait_for(lambda: self.keyboard_enters(mark), "keyboard focus on the farewell")
        self.assert_running()
        return farewell, self.window_area(unlike=calculator_area)

    def check_title_bar(self, frame, area, buttons):
        """The frame's title bar offers exactly these buttons; a double click on it leaves the
        window as it is, a drag moves it. Returns the window's new area."""
        bar, offered = self.title_bar(frame)
        self.assertEqual(set(offered), buttons, f"buttons on the title bar of {frame.name}")
        for button in offered.values():
            self.assertEqual(button.getRole(), pyatspi.ROLE_PUSH_BUTTON)
        # On the title, left of its middle and clear of the buttons on the right.
        x, y = middle(bar)
        title = (x / 2, y)

        self.click(area, title, lambda since: self.presses(since) >= 2, "a double click",
                   "--repeat", "2", "--delay", "80")
        self.assertEqual(self.window_area(), area, f"{frame.name} moved or changed its size")
        self.assert_running()

        moved = self.drag(area, title)
        self.assertEqual(moved[2:], area[2:], f"{frame.name} changed its size")
        self.assertFalse(self.sent("set_maximized"), "a maximize was asked for")
        return moved

    def test_wayland_typing_close_farewell_and_exit(self):
        calculator, area = self.start_on_wayland()
        self.wait_for_display(calculator, "0.")
        self.xdotool("type", "--delay", "40", "2+3*4=")
        # Left to right, as the keys come.
        self.wait_for_display(calculator, "20.")

        _, farewell = self.close_calculator(calculator, area)
        self.assertGreater(farewell[2], area[2], "the farewell is not the wider window")
        self.xdotool("key", "Return")
        self.assert_ends_with_0()

    def test_wayland_title_bars_offer_no_maximize_and_move_the_window(self):
        calculator, area = self.start_on_wayland()
        # The buttons the templates give: the farewell has no minimize.
        area = self.check_title_bar(calculator, area, {"Minimize", "Close"})
        self.xdotool("type", "7")
        self.wait_for_display(calculator, "7.")

        _, buttons = self.title_bar(calculator)
        self.click(area, middle(buttons["Minimize"]),
                   lambda since: self.sent("set_minimized", since=since), "minimize")
        self.assert_running()
        # Hidden now, it is closed as a screen reader would: by the button's own action.
        mark = self.mark()
        buttons["Close"].queryAction().doAction(0)
        farewell, farewell_area = self.farewell(mark, area)
        self.check_title_bar(farewell, farewell_area, {"Close"})
        self.xdotool("key", "Return")
        self.assert_ends_with_0()


    def test_wayland_resize_by_the_compositor_leaves_the_frames_at_their_size(self):
        calculator, area = self.start_on_wayland()
        self.check_size_kept("calculator", area)
        _, farewell = self.close_calculator(calculator, area)
        self.check_size_kept("farewell", farewell)
        self.xdotool("key", "Return")
        self.assert_ends_with_0()


if __name__ == "__main__":
    unittest.main()
