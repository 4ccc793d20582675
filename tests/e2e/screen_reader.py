"""Orca, the screen reader, on a test's own screen and buses, with what it says read back from
its debug log: every utterance it hands to speech is written there as "SPEECH OUTPUT: '…'".

Orca is started with fresh settings of its own, so it runs as it does for a new user, without
its setup dialog. It is started from this file rather than as `orca`: Orca's own start refuses
to run beside any other Orca of the same user (and its --replace kills them), so two tests, or
a test and a real desktop, could not run at once; and it writes its log in blocks, where a test
needs each line as soon as it is said. Speech-dispatcher is told not to start: the log holds
what Orca says, and no voice is heard from a test.

Run as a program, this file is that start: screen_reader.py LOG."""

import os
import re
import subprocess
import sys
import tempfile
import time

from tallix_harness import EXIT_WAIT, WINDOW_WAIT, end_process

# Debian's own Python, which holds Orca's modules.
SYSTEM_PYTHON = "/usr/bin/python3"
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{.*\}$")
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
        self.process = subprocess.Popen([SYSTEM_PYTHON, "-B", __file__, self.log_path], env=env,
                                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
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
                running = "running" if self.process.poll() is None else "ended"
                self.test.fail(f"Orca ({running}) did not say {what} within {within} s; it said "
                               f"{said[self.heard:]!r}")
            time.sleep(0.1)

    def wait_to_hear_exactly(self, text, within=EXIT_WAIT):
        return self.wait_to_hear(lambda said: said.strip() == text, repr(text), within)


def run_orca(log_path):
    sys.path.insert(0, "/usr/lib/python3/dist-packages")
    from orca import debug
    debug.debugLevel = debug.LEVEL_ALL
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log_path, "w", encoding="utf-8", buffering=1)
    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(None, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(run_orca(sys.argv[1]))
