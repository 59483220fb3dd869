#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test beside a real screen reader: Orca runs in the private session and speaks
through speech-dispatcher (started on demand by Orca's client library), whose audio goes to
a second null sink of the private sound server. The program must see the screen reader,
speak through the same speech server, and take turns with Orca instead of talking over it;
started before Orca, it must move to that server once Orca is up, and back to its own voice
once Orca quits.

  orca_test.py <tumblewick executable> <repo root>

The test's Orca runs in a PID namespace of its own (tests/support/staging.py), so that a
running Orca of the same user (the developer's own screen reader) neither stops it nor is
stopped by it. Every process the test started is stopped by its process id, speech-dispatcher's
included (found by a marker in its environment, since it detaches from Orca).
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import time

import e2e_test
from e2e_test import (WAIT, Recorder, accessible_text, app_accessible, check, find_accessible, find_window,
                      focus_window, run_session, send_keys, start_program, stop_program, wait_for)
from e2e_test import quit_with_escape, second_sink, skip
from staging import CannotStage, need_own_orca, start_orca

SERVER_SINK = "speech_server_null"
MARKER = "TUMBLEWICK_E2E_ORCA"
GREETING = "Welcome Master Zevrin. Press F1 for instructions."
# The window is a frame: Orca names its role.
ANNOUNCEMENT = ["Tumblewick frame.", "History read only text.", "Rolls, newest first."]


def sink_recorder(desktop, path, sink):
    """A Recorder of another sink's monitor."""
    saved, e2e_test.SINK = e2e_test.SINK, sink
    try:
        return Recorder(desktop, path)
    finally:
        e2e_test.SINK = saved


def marked_pids(value):
    pids = []
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/environ", "rb") as f:
                if f"{MARKER}={value}".encode() in f.read().split(b"\0"):
                    pids.append(int(name))
        except OSError:
            continue
    return pids


def stop_marked(value):
    for pid in marked_pids(value):
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    if not wait_for(lambda: not marked_pids(value), 5):
        for pid in marked_pids(value):
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
    return wait_for(lambda: not marked_pids(value), 5)


def loud_until_quiet(rec, timeout, quiet=1.5):
    """Waits until sound came and then stopped for `quiet` seconds; returns the loud samples."""
    end = time.monotonic() + timeout
    last, since = rec.loud_samples(), time.monotonic()
    while time.monotonic() < end:
        time.sleep(0.1)
        now = rec.loud_samples()
        if now != last:
            last, since = now, time.monotonic()
        elif last > 0 and time.monotonic() - since >= quiet:
            break
    return last


def orca_said(debug_file):
    try:
        with open(debug_file, errors="replace") as f:
            return re.findall(r"SPEECH OUTPUT: '(.*?)'", f.read())
    except OSError:
        return []


def run_beside_orca(desktop, tmp, env):
    need_own_orca()
    debug_file = os.path.join(tmp, "orca.debug")
    orca = start_orca(["--debug-file", debug_file], env=dict(env, PULSE_SINK=SERVER_SINK),
                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    own = server = prog = None
    try:
        check(wait_for(lambda: "Screen reader on." in orca_said(debug_file), WAIT), "Orca starts and says 'Screen reader on.'")
        server = sink_recorder(desktop, os.path.join(tmp, "server.raw"), SERVER_SINK)
        loud_until_quiet(server, WAIT)  # Orca's own greeting
        # Each alone, with the same server and voice, for comparison (before the program starts,
        # so that nothing else plays meanwhile): taking turns, the two together last as long as
        # both alone; talking over each other or cut off, less.
        apart = 0
        for text in [GREETING] + ANNOUNCEMENT:
            start = server.loud_samples()
            subprocess.run(["spd-say", "-w", "-l", "en", "-P", "message", text], env=env, timeout=30,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            apart += loud_until_quiet(server, WAIT, quiet=0.3) - start
        own = Recorder(desktop, os.path.join(tmp, "own.raw"))
        before = server.loud_samples()
        prog = start_program(desktop, env)
        wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
        check(wid is not None, "the window opens beside Orca")
        if wid is None:
            return
        # No window manager: the window is announced when it gets the focus.
        focus_window(desktop, wid)
        check(wait_for(lambda: all(a in orca_said(debug_file) for a in ANNOUNCEMENT), WAIT),
              f"Orca announces the window: {orca_said(debug_file)[-3:]!r}")
        # On a loaded machine the greeting may come well after the announcement: wait for as much
        # sound as both alone, then for the quiet after it.
        wait_for(lambda: server.loud_samples() - before >= 0.85 * apart, WAIT)
        both = loud_until_quiet(server, WAIT) - before
        check(own.loud_samples() == 0, "the program's own voice is silent: it speaks through speech-dispatcher")
        said = orca_said(debug_file)
        check(not any("not selected" in s or "Could not" in s for s in said),
              f"no error box for Orca to read: {said[-4:]!r}")
        check(apart > 0 and both >= 0.85 * apart,
              f"Orca's announcement and the greeting are both heard whole, one after the other "
              f"({both} loud samples together, {apart} apart)")

        app = wait_for(lambda: app_accessible(prog.pid), WAIT)
        history = wait_for(lambda: find_accessible(app, lambda a: a.name == "History"), WAIT) if app else None
        check(history is not None, "the history pane is found beside Orca")
        heard = server.loud_samples()
        send_keys(desktop, wid, "F8")

        def first_line():
            text = accessible_text(history) if history is not None else None
            return text.strip().splitlines()[0] if text and text.strip() else None

        line = wait_for(first_line, WAIT)
        pattern = re.compile(r"^1d20( rolled \d+|rolled a natural 20\. Good job master!|rolled a natural one\. Yuck\.)$")
        check(line is not None and pattern.match(line) is not None, f"F8 rolls one d20 into the history: {line!r}")
        check(wait_for(lambda: server.loud_samples() > heard + 4000, WAIT), "the roll is heard through speech-dispatcher")
        code = quit_with_escape(desktop, wid, prog)
        check(code == 0, f"Esc ends the program (exit code {code})")
    finally:
        stop_program(prog)
        stop_program(orca, timeout=10)
        for rec in (own, server):
            if rec is not None:
                rec.close()


def status_line(pid):
    app = app_accessible(pid)
    label = find_accessible(app, lambda a: (a.name or "").startswith("Speech:")) if app else None
    return label.name if label is not None else ""


def run_orca_comes_and_goes(desktop, tmp, env):
    """The program first, then Orca: the program's next texts go through speech-dispatcher and
    its own voice is silent while Orca is up; once Orca quits, its own voice is heard again."""
    need_own_orca()
    own = Recorder(desktop, os.path.join(tmp, "own-later.raw"))
    server = sink_recorder(desktop, os.path.join(tmp, "server-later.raw"), SERVER_SINK)
    prog = orca = None
    try:
        wait_for(lambda: os.path.getsize(own.path) > 4410 and os.path.getsize(server.path) > 4410, WAIT)
        prog = start_program(desktop, env)
        wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
        check(wid is not None, "the window opens before Orca")
        if wid is None:
            return
        check(wait_for(lambda: own.loud_samples() > 4000, WAIT), "with no screen reader the greeting is in the own voice")
        check(wait_for(lambda: status_line(prog.pid) == "Speech: Tumblewick's own voice.", WAIT),
              f"the status line says so: {status_line(prog.pid)!r}")

        debug_file = os.path.join(tmp, "orca-later.debug")
        orca = start_orca(["--debug-file", debug_file], env=dict(env, PULSE_SINK=SERVER_SINK),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        check(wait_for(lambda: "Screen reader on." in orca_said(debug_file), WAIT), "Orca starts after the program")
        loud_until_quiet(server, WAIT)
        wait_for(lambda: False, 2)  # Orca registers on the accessibility bus; the program rereads it
        own_before = own.loud_samples()
        server_before = server.loud_samples()
        send_keys(desktop, wid, "F8")
        check(wait_for(lambda: server.loud_samples() > server_before + 8000, WAIT),
              "once Orca is up, the roll is heard through speech-dispatcher")
        loud_until_quiet(server, WAIT)
        check(own.loud_samples() == own_before,
              f"and the program's own voice stays silent: the two never sound at once "
              f"({own.loud_samples() - own_before} own samples)")
        check(status_line(prog.pid) == "Speech: through the screen reader's speech server.",
              f"the status line follows: {status_line(prog.pid)!r}")

        stop_program(orca, timeout=10)
        orca = None
        wait_for(lambda: False, 3)  # Orca leaves the accessibility bus; the program rereads it
        own_before = own.loud_samples()
        send_keys(desktop, wid, "F8")
        check(wait_for(lambda: own.loud_samples() > own_before + 4000, WAIT),
              "after Orca quit, the next key is heard in the program's own voice")
        check(wait_for(lambda: status_line(prog.pid) == "Speech: Tumblewick's own voice.", WAIT),
              f"the status line follows again: {status_line(prog.pid)!r}")
        code = quit_with_escape(desktop, wid, prog)
        check(code == 0, f"Esc ends the program (exit code {code})")
    finally:
        stop_program(prog)
        stop_program(orca, timeout=10)
        own.close()
        server.close()


def main():
    if not shutil.which("orca") or not shutil.which("speech-dispatcher"):
        print("FAIL orca and speech-dispatcher are needed (scripts/install-deps)", flush=True)
        return 1
    run_session("tumblewick-orca-", run_orca_session)


def run_orca_session(desktop, tmp):
    second_sink(desktop, SERVER_SINK)
    env = dict(desktop.env)
    home = os.path.join(tmp, "home")
    os.makedirs(home)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_DATA_HOME=os.path.join(home, ".local", "share"))
    env.pop("SPEECHD_ADDRESS", None)
    env[MARKER] = tmp
    desktop.env = env
    try:
        for case in (run_beside_orca, run_orca_comes_and_goes):
            try:
                case(desktop, tmp, env)
            except CannotStage as e:
                skip(case.__name__, str(e))
    finally:
        check(stop_marked(tmp), "every process the test started is stopped (speech-dispatcher's included)")


if __name__ == "__main__":
    sys.exit(main())
