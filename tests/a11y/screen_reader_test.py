#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Which kind of mode comes first, as list_voices and the program's --list-voices see it: the
speech-dispatcher modes when the desktop says a screen reader runs (the session bus's
org.a11y.Status, or an application named "orca" on the accessibility bus), the espeak-ng
voices otherwise, also when a bus is missing or an application never answers.

  screen_reader_test.py <command that lists the voices, one a line> [its arguments]
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LIST_VOICES = sys.argv[1:]
HERE = os.path.dirname(os.path.abspath(__file__))
FAILURES = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        FAILURES.append(what)


def start_bus(tmp, name):
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address",
                            "--address=unix:path=" + os.path.join(tmp, name)],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    return bus, bus.stdout.readline().decode().strip()


def first_mode(env):
    out = subprocess.run(LIST_VOICES, env=env, capture_output=True, text=True, timeout=30).stdout
    lines = out.splitlines()
    return lines[0] if lines else ""


def base_env(tmp):
    env = {k: v for k, v in os.environ.items() if k not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS")}
    # No speech-dispatcher runs here: its modes are offered only for a screen reader.
    env["SPEECHD_ADDRESS"] = "unix_socket:" + os.path.join(tmp, "no-speechd.sock")
    return env


def rate_check(env):
    """The program's answer to a rate out of range (no window: a usage error)."""
    run = subprocess.run([LIST_VOICES[0], "--rate", "9999"], env=dict(env, QT_QPA_PLATFORM="offscreen"),
                         capture_output=True, text=True, timeout=30)
    return run.returncode, run.stderr


def with_desktop(tmp, status, apps, ask=None, hang=None):
    procs = []
    try:
        session, session_address = start_bus(tmp, "session")
        procs.append(session)
        a11y, a11y_address = start_bus(tmp, "a11y")
        procs.append(a11y)
        ready = os.path.join(tmp, "ready")
        procs.append(subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "fake_desktop.py"), session_address,
                                       a11y_address, status, apps, ready]))
        end = time.monotonic() + 10
        while not os.path.exists(ready) and time.monotonic() < end and procs[-1].poll() is None:
            time.sleep(0.02)
        env = base_env(tmp)
        env["DBUS_SESSION_BUS_ADDRESS"] = session_address
        stopped = {"session": session, "a11y": a11y}.get(hang)
        if stopped:
            os.kill(stopped.pid, signal.SIGSTOP)
        try:
            return (ask or first_mode)(env)
        finally:
            if stopped:
                os.kill(stopped.pid, signal.SIGCONT)
    finally:
        for p in reversed(procs):
            p.terminate()
            p.wait(timeout=5)
        for name in ("ready", "session", "a11y"):
            if os.path.exists(os.path.join(tmp, name)):
                os.remove(os.path.join(tmp, name))


def main():
    tmp = tempfile.mkdtemp(prefix="tumblewick-a11y-")
    try:
        cases = [
            ("the session bus says a screen reader is on", "true", "", True),
            ("Orca is on the accessibility bus's desktop", "false", "gedit,Orca", True),
            ("no screen reader: only other applications", "false", "gedit,firefox", False),
            ("an application that never answers, no Orca", "false", "silent,gedit", False),
            ("an application that never answers beside Orca", "false", "silent,orca", True),
        ]
        for what, status, apps, dispatcher_first in cases:
            line = with_desktop(tmp, status, apps)
            check(("Speech Dispatcher" in line) == dispatcher_first and line != "",
                  f"{what}: first mode {line.strip()!r}")
        if LIST_VOICES[1:] == ["--list-voices"]:
            # A rate is checked against the mode the program will speak with, beside a screen
            # reader too (a speech-dispatcher mode, which cannot write a wave file).
            code, err = with_desktop(tmp, "true", "", rate_check)
            check(code == 2 and "from 80 to 450" in err and "not selected" not in err,
                  f"beside a screen reader a rate out of range is reported with the voice's range: {err.strip()!r}")
        # A bus that hangs (its daemon stopped) is not waited for: the list comes, as without a
        # screen reader.
        for bus in ("a11y", "session"):
            line = with_desktop(tmp, "false", "orca", hang=bus)
            check("eSpeak NG" in line, f"the {bus} bus hangs: the list comes all the same, first mode {line.strip()!r}")
        env = base_env(tmp)
        line = first_mode(env)
        check("eSpeak NG" in line, f"no session bus at all: first mode {line.strip()!r}")
        env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(tmp, "nothing-here")
        line = first_mode(env)
        check("eSpeak NG" in line, f"a session bus address with nothing behind it: first mode {line.strip()!r}")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    print(f"{len(FAILURES)} check(s) failed" if FAILURES else "all checks passed", flush=True)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
