#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end: the real program and a sound server that comes late, hangs and crashes.

  sound_server_test.py <tumblewick executable> <repo root>

Started while no sound server runs, the program rolls (silently) and speaks from the first key
after the server came up. While the server hangs (SIGSTOP) the window keeps taking keys; once it
goes on, a key is heard again. After the server was killed and started anew, too.
"""
import os
import signal
import subprocess
import sys

from e2e_test import (EXE, ROOT, WAIT, Recorder, accessible_text, app_accessible, check, find_accessible,
                      find_window, focus_window, run_session, send_keys, stop_program, wait_for)
from e2e_test import quit_with_escape

SCRIPT = os.path.join(ROOT, "scripts", "test-sound-server")


def sound_server(desktop, command):
    subprocess.run([SCRIPT, command, desktop.pulse_dir], env=desktop.env, check=True, capture_output=True)


def server_pid(desktop):
    with open(os.path.join(desktop.pulse_dir, "pid")) as f:
        return int(f.read())


def run_late_hung_crashed(desktop, tmp):
    prog = None
    recorders = []
    try:
        sound_server(desktop, "stop")  # the session's sound comes up after the program
        prog = subprocess.Popen([EXE], env=desktop.env, stderr=subprocess.PIPE, text=True)
        wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
        check(wid is not None, "with no sound server the window is shown")
        app = wait_for(lambda: app_accessible(prog.pid), WAIT)
        history = wait_for(lambda: find_accessible(app, lambda a: a.name == "History"), WAIT) if app else None
        if wid is None or history is None or not check(focus_window(desktop, wid), "the window takes the focus"):
            sys.exit(1)  # nothing below can run; run_session still closes the session

        def lines():
            text = accessible_text(history)
            return len(text.strip().splitlines()) if text and text.strip() else 0

        send_keys(desktop, wid, "F8")
        check(wait_for(lambda: lines() == 1, WAIT), "with no sound server a key still rolls")

        def status():
            label = find_accessible(app, lambda a: (a.name or "").startswith("Speech:"))
            return label.name if label is not None else ""

        check(wait_for(lambda: status().startswith("Speech: silent, since no sound server answers."), WAIT),
              f"and the status line says why it is silent: {status()!r}")

        def heard_after_key(rec, key, what):
            before = rec.loud_samples()
            send_keys(desktop, wid, key)
            return check(wait_for(lambda: rec.loud_samples() > before + 4000, WAIT), what)

        sound_server(desktop, "start")
        rec = Recorder(desktop, os.path.join(tmp, "late.raw"))
        recorders.append(rec)
        wait_for(lambda: os.path.getsize(rec.path) > 4410, WAIT)
        heard_after_key(rec, "F8", "the first key after the server came up is heard")
        check(wait_for(lambda: status() == "Speech: Tumblewick's own voice.", WAIT),
              f"and the status line says so: {status()!r}")

        # The server hangs in the middle of a roll: keys still roll, and speech comes back.
        send_keys(desktop, wid, "F8")
        wait_for(lambda: rec.loud_samples() > 0, WAIT)
        os.kill(server_pid(desktop), signal.SIGSTOP)
        count = lines()
        send_keys(desktop, wid, "F4", "F4", "F6")
        check(wait_for(lambda: lines() >= count + 1, WAIT), "while the server hangs the window takes keys")
        os.kill(server_pid(desktop), signal.SIGCONT)
        heard_after_key(rec, "F8", "once the server goes on, a key is heard")

        # The server crashes and a new one starts at the same place.
        os.kill(server_pid(desktop), signal.SIGKILL)
        sound_server(desktop, "stop")
        sound_server(desktop, "start")
        rec = Recorder(desktop, os.path.join(tmp, "restarted.raw"))
        recorders.append(rec)
        wait_for(lambda: os.path.getsize(rec.path) > 4410, WAIT)
        heard_after_key(rec, "F8", "after the server crashed and came back, a key is heard")

        code = quit_with_escape(desktop, wid, prog)
        check(code == 0, f"Esc ends the program (exit code {code})")
        errors = prog.stderr.read().splitlines()
        check(any("speech output failed" in line for line in errors),
              f"a text spoken with no server says why on standard error: {errors[:3]}")
    finally:
        stop_program(prog)
        for rec in recorders:
            rec.close()


if __name__ == "__main__":
    run_session("tumblewick-e2e-sound-", run_late_hung_crashed)
