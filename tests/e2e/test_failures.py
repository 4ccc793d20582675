#!/usr/bin/env python3
"""The edges of a run: a display that cannot be reached, and SIGTERM or SIGINT at any moment,
also when the shell started the program with one of them ignored."""

import os
import signal
import subprocess
import tempfile
import time
import unittest

from tallix_harness import EXIT_WAIT, TALLIX, TallixTestCase

# Bits of SIGTERM and SIGINT in /proc/<pid>/status's masks.
END_SIGNALS = (1 << (signal.SIGTERM - 1)) | (1 << (signal.SIGINT - 1))


def free_x_display():
    """A display number with no X server behind it."""
    number = 99
    while os.path.exists(f"/tmp/.X11-unix/X{number}") or os.path.exists(f"/tmp/.X{number}-lock"):
        number += 1
    return f":{number}"


def program_runs(pid):
    """Whether the program's own code has begun: it catches the end signals, or Qt is loading
    its platform plugin. Before that the dynamic loader is still at work, and no program can
    catch a signal then."""
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("SigCgt:") and \
                        int(line.split()[1], 16) & END_SIGNALS == END_SIGNALS:
                    return True
        with open(f"/proc/{pid}/maps") as maps:
            return "/platforms/libq" in maps.read()
    except (FileNotFoundError, ProcessLookupError):
        return True


class FailureTest(TallixTestCase):
    def run_alone(self, env):
        """Runs tallix to its end; its status and what it said."""
        result = subprocess.run([TALLIX], env=env, stdin=subprocess.DEVNULL,
                                capture_output=True, timeout=EXIT_WAIT)
        return result.returncode, (result.stdout + result.stderr).decode(errors="replace")

    def test_unreachable_display_is_told_plainly(self):
        runtime = tempfile.TemporaryDirectory()
        self.addCleanup(runtime.cleanup)
        bare = {k: v for k, v in self.env.items()
                if k not in ("DISPLAY", "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE")}
        no_x = free_x_display()
        cases = [
            ("no X server", {"DISPLAY": no_x}, no_x),
            ("unknown host", {"DISPLAY": "nohost.invalid:0"}, "nohost.invalid:0"),
            ("no compositor", {"QT_QPA_PLATFORM": "wayland", "XDG_RUNTIME_DIR": runtime.name},
             "wayland-0"),
            ("no compositor, no runtime folder", {"QT_QPA_PLATFORM": "wayland"}, "wayland-0"),
            ("no Wayland socket", {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "no-socket",
                                   "XDG_RUNTIME_DIR": runtime.name}, "no-socket"),
            ("no Wayland socket, Qt's choice", {"WAYLAND_DISPLAY": "no-socket",
                                                "XDG_RUNTIME_DIR": runtime.name}, "no-socket"),
            ("unknown platform", {"QT_QPA_PLATFORM": "no-platform", "DISPLAY": self.screen.name},
             "no-platform"),
        ]
        for name, settings, named in cases:
            with self.subTest(name):
                status, said = self.run_alone({**bare, **settings})
                said = said.strip()
                self.assertEqual(status, 1, said)
                self.assertEqual(len(said.splitlines()), 1, f"not one line:\n{said}")
                self.assertIn(f'"{named}"', said)
                for word in ("qt.qpa", "Aborted", "Reinstalling"):
                    self.assertNotIn(word, said)

    def test_end_signals_from_the_first_moment_end_with_0(self):
        for delay in (0, 0.005, 0.02, 0.05, 0.1, 0.3):
            for sent in (signal.SIGTERM, signal.SIGINT):
                with self.subTest(signal=sent.name, delay=delay):
                    tallix = subprocess.Popen([TALLIX], env=self.env, stdin=subprocess.DEVNULL,
                                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
                    try:
                        while not program_runs(tallix.pid):
                            time.sleep(0.0002)
                        time.sleep(delay)
                        tallix.send_signal(sent)
                        said = tallix.communicate(timeout=EXIT_WAIT)[0].decode(errors="replace")
                    finally:
                        if tallix.poll() is None:
                            tallix.kill()
                            tallix.wait()
                    self.assertEqual(tallix.returncode, 0, said)

    def test_signals_ignored_at_start_stay_ignored(self):
        # A shell starts a background job with SIGINT ignored and relies on it staying so.
        for ignored, other in ((signal.SIGINT, signal.SIGTERM), (signal.SIGTERM, signal.SIGINT)):
            with self.subTest(ignored=ignored.name):
                previous = signal.signal(ignored, signal.SIG_IGN)
                try:
                    self.start()
                finally:
                    signal.signal(ignored, previous)
                # Sent again and again while the program starts, until its window shows.
                while not self.windows("Tallix"):
                    self.assert_running()
                    self.tallix.send_signal(ignored)
                    time.sleep(0.005)
                calculator = self.wait_for_window("Tallix")
                self.wait_for_focus(calculator)
                zero = self.settled_picture(calculator)
                self.tallix.send_signal(ignored)
                self.xdotool("type", "7")
                self.settled_picture(calculator, unlike=zero)
                self.assert_running()
                # The other one still ends it as before.
                self.tallix.send_signal(other)
                self.assert_ends_with_0()


if __name__ == "__main__":
    unittest.main()
