#!/usr/bin/env python3
"""Runs a command as a native Wayland client of weston's headless back end, started for it
alone in a private runtime folder. Exits with the command's status, or 77 (skipped) when
weston is not installed."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SOCKET = "tallix-kit"
START_WAIT = 30


def main():
    if shutil.which("weston") is None:
        print("weston is not installed", file=sys.stderr)
        return 77
    with tempfile.TemporaryDirectory(prefix="tallix-weston-") as runtime:
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        env["XDG_RUNTIME_DIR"] = runtime
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", f"--socket={SOCKET}", "--idle-time=0"],
            env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        try:
            deadline = time.monotonic() + START_WAIT
            while not os.path.exists(os.path.join(runtime, SOCKET)):
                if weston.poll() is not None or time.monotonic() > deadline:
                    print("weston did not start", file=sys.stderr)
                    return 1
                time.sleep(0.05)
            env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=SOCKET)
            return subprocess.run(sys.argv[1:], env=env).returncode
        finally:
            weston.terminate()
            weston.wait()


if __name__ == "__main__":
    sys.exit(main())
