"""Orca, the screen reader, on a test's own screen and buses, with what it says read back from
its debug log: every utterance it hands to speech is written there as "SPEECH OUTPUT: '…'".

Orca is started with fresh settings of its own, so it runs as it does for a new user, without
its setup dialog. It is started by the release's own start, `/usr/bin/orca`, run from this file
with two things left out: it would take the process name "orca" and refuse to run beside any
other process of that name of the same user (whose --replace kills them), so two tests, or a
test and a real desktop, could not run at once. The log is opened here, line by line, where
Orca's start before version 51 writes it in blocks and a test needs each line as soon as it is
said. Speech-dispatcher is told not to start: the log holds what Orca says, and no voice is
heard from a test.

Run as a program, this file is that start: screen_reader.py LOG."""

import os
import re
import runpy
import subprocess
import sys
import tempfile
import time

from tallix_harness import EXIT_WAIT, WINDOW_WAIT, end_process

# Debian's own Python, which holds Orca's modules.
SYSTEM_PYTHON = "/usr/bin/python3"
ORCA = "/usr/bin/orca"
# The voice follows the text, on the same line or from it on (Orca 51).
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{")
READY = "Screen reader on."


class ScreenReader:
    """Orca running for `test` (a TallixTestCase whose accessibility bus is up)."""

    def __init__(self, test):
        self.test = test
        home = tempfile.TemporaryDirectory()
        test.addCleanup(home.cleanup)
        env = dict(test.env)
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"):
            env[name] = os.path.join(home.name, name.lower())
            os.makedirs(env[name], mode=0o700)
        env["GSETTINGS_BACKEND"] = "memory"
        speechd = os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(speechd)
        with open(os.path.join(speechd, "speechd.conf"), "w") as config:
            config.write("DisableAutoSpawn\n")
        self.log_path = os.path.join(home.name, "orca.log")
        # What Orca prints, kept to tell why it ended.
        self.errors_path = os.path.join(home.name, "orca.err")
        with open(self.errors_path, "w") as errors:
            self.process = subprocess.Popen([SYSTEM_PYTHON, "-B", __file__, self.log_path],
                                            env=env, stdin=subprocess.DEVNULL,
                                            stdout=errors, stderr=errors)
        test.addCleanup(self.stop)
        self.heard = 0  # utterances already looked at by wait_to_hear
        self.wait_to_hear(lambda text: text == READY, "Orca's start", within=WINDOW_WAIT)

    def stop(self):
        end_process(self.process)

    def utterances(self):
        """Everything Orca has said so far, in order."""
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as log:
                lines = log.read().splitlines()
        except FileNotFoundError:
            return []
        return [match.group(1) for match in map(UTTERANCE.search, lines) if match]

    def wait_to_hear(self, accept, what, within=EXIT_WAIT):
        """Waits until Orca says something that `accept` takes, after what earlier waits took,
        and returns what it said in between, that utterance last."""
        deadline = time.monotonic() + within
        while True:
            said = self.utterances()
            for index in range(self.heard, len(said)):
                if accept(said[index]):
                    since = said[self.heard:index + 1]
                    self.heard = index + 1
                    return since
            if time.monotonic() > deadline:
                self.test.fail(f"Orca ({self.state()}) did not say {what} within {within} s; it "
                               f"said {said[self.heard:]!r}")
            time.sleep(0.1)

    def state(self):
        """"running", or "ended" with the last lines Orca printed."""
        if self.process.poll() is None:
            return "running"
        with open(self.errors_path, encoding="utf-8", errors="replace") as errors:
            printed = errors.read().strip().splitlines()[-5:]
        return f"ended with {self.process.returncode}: " + " | ".join(printed)

    def wait_to_hear_exactly(self, text, within=EXIT_WAIT):
        return self.wait_to_hear(lambda said: said.strip() == text, repr(text), within)


def run_orca(log_path):
    sys.path.insert(0, "/usr/lib/python3/dist-packages")
    from orca import debug
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log_path, "w", encoding="utf-8", buffering=1)
    start = runpy.run_path(ORCA, run_name="orca_start")["main"]
    # The start's helpers that name the process and look for other Orcas, as each release
    # spells them; without them, a test's Orca would refuse to run beside a desktop's.
    left_out = [name for name in ("setProcessName", "otherOrcas", "set_process_name",
                                  "other_orcas") if name in start.__globals__]
    if len(left_out) != 2:
        raise RuntimeError(f"{ORCA} names its process and finds other Orcas by unknown helpers")
    for name in left_out:
        start.__globals__[name] = lambda *args: []
    sys.argv = [ORCA]
    return start()


if __name__ == "__main__":
    sys.exit(run_orca(sys.argv[1]))
