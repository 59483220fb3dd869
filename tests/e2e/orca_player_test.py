#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end: the real program beside Orca as a player has it, in one private session, with no
QT_LINUX_ACCESSIBILITY_ALWAYS_ON and the desktop's IsEnabled false at start-up.

  orca_player_test.py <tumblewick executable> <repo root>

- The accessibility bus pauses for 200 ms as the program starts: the window is still found.
- The program starts first and speaks a long text in its own voice; Orca starts meanwhile: Orca
  finds the window, its history and its controls, and the two voices sound together only
  briefly (printed in ms, from the two sinks in 10 ms frames); the rest is heard through
  speech-dispatcher.
- Another client's long message holds speech-dispatcher while a key comes every 3 s: each
  answer is heard once after it, through the server, the own voice silent throughout.
- A typed roll: the last line Orca puts on the braille display is the roll's history line.
- Orca's 'read status bar' command reads the status line.

speech-dispatcher's audio goes to a second null sink, so that its sound and the program's own
voice are recorded apart. The test's Orca runs in a PID namespace of its own
(tests/support/staging.py); it ignores SIGTERM for long, so it is stopped by its process id with
SIGKILL after a short wait. speech-dispatcher's processes, which detach, are found by a marker
in their environment and stopped by id.
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import time

import e2e_test
from e2e_test import (WAIT, Recorder, app_accessible, check, find_accessible, find_window, focus_window, run_session,
                      second_sink, send_keys, stop_program, wait_for, xdotool)
from orca_test import MARKER, SERVER_SINK, loud_until_quiet, orca_said, sink_recorder, stop_marked
from staging import need_own_orca, start_orca

FRAME = 220  # 10 ms at 22050 Hz
LONG_MESSAGE = ("This is a long message of another program on the speech server. It reads a whole paragraph, "
                "sentence after sentence, for many seconds, and nobody may cut it short. It goes on and on, with "
                "one more sentence, and then another one, and a last one for good measure, until it ends.")


def stop_orca(orca):
    """Orca 43 ignores SIGTERM for over 10 s: a short wait, then SIGKILL by its process id."""
    if orca is None or orca.poll() is not None:
        return
    orca.terminate()
    try:
        orca.wait(timeout=2)
    except subprocess.TimeoutExpired:
        orca.kill()
        orca.wait()


def launch_orca(desktop, tmp, name):
    debug_file = os.path.join(tmp, name + ".debug")
    orca = start_orca(["--debug-file", debug_file], env=dict(desktop.env, PULSE_SINK=SERVER_SINK),
                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return orca, debug_file


def orca_braille(debug_file):
    try:
        with open(debug_file, errors="replace") as f:
            return re.findall(r"BRAILLE LINE:\s*'(.*?)'", f.read())
    except OSError:
        return []


def loud_frames(rec, start_sample):
    """For each 10 ms frame from start_sample, whether it holds sound."""
    samples = rec.samples()[start_sample:]
    return [any(samples[i:i + FRAME]) for i in range(0, len(samples) - FRAME + 1, FRAME)]


def bursts(rec, start_sample, gap_ms=150):
    """The lengths in ms of the stretches of sound from start_sample, apart by gap_ms of quiet."""
    frames = loud_frames(rec, start_sample)
    found, length, quiet = [], 0, 0
    for loud in frames:
        if loud:
            length += quiet + 1 if length else 1
            quiet = 0
        elif length:
            quiet += 1
            if quiet * 10 >= gap_ms:
                found.append(length * 10)
                length, quiet = 0, 0
    if length:
        found.append(length * 10)
    return found


def set_is_enabled(desktop, on):
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:IsEnabled",
                    f"variant:boolean:{'true' if on else 'false'}"], env=desktop.env, capture_output=True)


def get_is_enabled(desktop):
    out = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus",
                          "org.freedesktop.DBus.Properties.Get", "string:org.a11y.Status", "string:IsEnabled"],
                         env=desktop.env, capture_output=True, text=True).stdout
    return "true" in out


def status_line(pid):
    app = app_accessible(pid)
    bar = find_accessible(app, lambda a: (a.name or "").startswith("Speech:")) if app else None
    return (bar.name, bar.getRoleName()) if bar is not None else ("", "")


def run_paused_bus(desktop, tmp):
    launcher = desktop.procs[2].pid
    daemons = subprocess.run(["pgrep", "-P", str(launcher), "-x", "dbus-daemon"], capture_output=True,
                             text=True).stdout.split()
    if not check(daemons != [], "the accessibility bus's dbus-daemon is found"):
        return
    prog = None
    try:
        for pid in daemons:
            os.kill(int(pid), signal.SIGSTOP)
        prog = subprocess.Popen([e2e_test.EXE], env=desktop.env, stderr=subprocess.DEVNULL)
        time.sleep(0.2)
        for pid in daemons:
            os.kill(int(pid), signal.SIGCONT)
        start = time.monotonic()
        app = wait_for(lambda: app_accessible(prog.pid), WAIT)
        check(app is not None, "with the accessibility bus paused 200 ms at start-up the window is found "
                               f"({(time.monotonic() - start) * 1000:.0f} ms after the pause)")
        wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
        if wid:
            send_keys(desktop, wid, "Escape")
            check(wait_for(lambda: prog.poll() is not None, WAIT), "and Esc ends it")
    finally:
        for pid in daemons:
            os.kill(int(pid), signal.SIGCONT)
        stop_program(prog)


def run_orca_comes_late(desktop, tmp):
    need_own_orca()
    own = Recorder(desktop, os.path.join(tmp, "own.raw"))
    server = sink_recorder(desktop, os.path.join(tmp, "server.raw"), SERVER_SINK)
    prog = orca = None
    try:
        wait_for(lambda: os.path.getsize(own.path) > 4410 and os.path.getsize(server.path) > 4410, WAIT)
        prog = subprocess.Popen([e2e_test.EXE], env=desktop.env, stderr=subprocess.DEVNULL)
        wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
        if not check(wid is not None, "the window opens before Orca"):
            return
        check(wait_for(lambda: own.loud_samples() > 4000, WAIT), "the greeting is heard in the own voice")
        loud_until_quiet(own, WAIT, quiet=0.8)

        # The help, long, in the own voice; Orca starts while it is heard.
        before = own.loud_samples()
        send_keys(desktop, wid, "F1")
        check(wait_for(lambda: own.loud_samples() > before + 11025, WAIT), "the help begins in the own voice")
        own_from, server_from = len(own.samples()), len(server.samples())
        server_loud = server.loud_samples()
        orca_start = time.monotonic()
        orca, debug_file = launch_orca(desktop, tmp, "orca")
        app = wait_for(lambda: app_accessible(prog.pid), WAIT, step=0.02)
        seen = time.monotonic() - orca_start
        check(app is not None, f"the window is on the accessibility bus for Orca ({seen * 1000:.0f} ms after "
                               "Orca was started)")
        history = find_accessible(app, lambda a: a.name == "History") if app else None
        buttons = find_accessible(app, lambda a: a.getRoleName() == "push button") if app else None
        check(history is not None and buttons is not None, "with its history and its controls")
        check(app is not None and any(app.getChildAtIndex(i).getRoleName() == "frame"
                                      for i in range(app.childCount)), "the window is a frame")
        check(wait_for(lambda: "Screen reader on." in orca_said(debug_file), WAIT), "Orca says 'Screen reader on.'")
        loud_until_quiet(server, WAIT, quiet=1.5)
        loud_until_quiet(own, WAIT, quiet=1.0)
        a, b = loud_frames(own, own_from), loud_frames(server, server_from)
        both = sum(1 for x, y in zip(a, b) if x and y)
        check(both * 10 <= 100, f"the two voices sound together {both * 10} ms when Orca comes")
        # 'Screen reader on.' is about a second; the rest of the help many more.
        rest = (server.loud_samples() - server_loud) / 22050
        check(rest > 3, f"the rest is heard through speech-dispatcher ({rest:.1f} s of sound there since Orca came)")

        focus_window(desktop, wid)
        check(wait_for(lambda: any("Tumblewick" in s for s in orca_said(debug_file)), WAIT),
              f"Orca announces the window: {orca_said(debug_file)[-3:]!r}")
        run_busy_server(desktop, tmp, prog, wid, own, server)
        run_braille(desktop, prog, wid, debug_file)
        run_status_bar(desktop, prog, wid, debug_file)
    finally:
        stop_program(prog)
        stop_orca(orca)
        own.close()
        server.close()


def run_busy_server(desktop, tmp, prog, wid, own, server):
    """Keys every 3 s while another client's long message holds the server: each answer is
    heard once after the message, on the server; the own voice stays silent. Told apart by the
    stretches of sound: the answer's (one alone, first) against Orca's shorter key echoes."""
    send_keys(desktop, wid, "F8")
    loud_until_quiet(server, WAIT, quiet=1.0)
    from_sample = len(server.samples())
    send_keys(desktop, wid, "Return")
    loud_until_quiet(server, WAIT, quiet=1.0)
    answer = max(bursts(server, from_sample), default=0)
    # The other client's message alone, for its stretches.
    from_sample = len(server.samples())
    subprocess.run(["spd-say", "-w", "-l", "en", "-P", "message", LONG_MESSAGE],
                   env=dict(desktop.env, PULSE_SINK=SERVER_SINK), timeout=60, capture_output=True)
    loud_until_quiet(server, WAIT, quiet=1.0)
    message = len(bursts(server, from_sample))
    own_before = own.loud_samples()
    from_sample = len(server.samples())
    start = server.loud_samples()
    other = subprocess.Popen(["spd-say", "-l", "en", "-P", "message", LONG_MESSAGE],
                             env=dict(desktop.env, PULSE_SINK=SERVER_SINK),
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(lambda: server.loud_samples() > start + 4000, WAIT)
    keys = 4
    for _ in range(keys):
        send_keys(desktop, wid, "Return")
        time.sleep(3)
    loud_until_quiet(server, 60, quiet=2.0)
    other.wait(timeout=WAIT)
    after = bursts(server, from_sample)[message:]
    heard = sum(1 for b in after if abs(b - answer) <= 0.15 * answer)
    check(own.loud_samples() == own_before,
          f"behind another client's long message the own voice is silent ({own.loud_samples() - own_before} samples)")
    check(answer > 0 and heard == keys,
          f"and each of the {keys} answers is heard once on the server after it ({heard} stretches of {answer} ms "
          f"after the message's {message}: {after})")
    name, role = status_line(prog.pid)
    check(name == "Speech: through the screen reader's speech server.", f"the status line says so: {name!r}")
    check(role == "status bar", f"the status line is a status bar: {role!r}")


def run_braille(desktop, prog, wid, debug_file):
    focus_window(desktop, wid)
    xdotool(desktop, "key", "slash")
    time.sleep(0.8)
    xdotool(desktop, "type", "--delay", "120", "2d6")
    time.sleep(0.5)
    count = len(orca_braille(debug_file))
    xdotool(desktop, "key", "Return")
    time.sleep(2.5)
    lines = orca_braille(debug_file)[count:]
    check(lines != [] and "rolled" in lines[-1],
          f"after a typed roll the braille display keeps the roll: {lines[-3:]!r}")


def run_status_bar(desktop, prog, wid, debug_file):
    focus_window(desktop, wid)
    count = len(orca_said(debug_file))
    said = []
    for _ in range(3):  # Orca counts the second press by its own clock: a loaded machine may split them
        # Orca+KP_Enter twice: the status bar (once: the title). Orca's key is held for both.
        xdotool(desktop, "keydown", "KP_Insert")
        xdotool(desktop, "key", "--delay", "100", "KP_Enter", "KP_Enter")
        xdotool(desktop, "keyup", "KP_Insert")
        said = wait_for(lambda: [s for s in orca_said(debug_file)[count:] if s.startswith("Speech: ")], 4)
        if said:
            break
    check(bool(said), f"Orca's 'read status bar' reads the status line: {orca_said(debug_file)[count:]!r}")


def setup(desktop, tmp):
    second_sink(desktop, SERVER_SINK)
    env = dict(desktop.env)
    home = os.path.join(tmp, "home")
    os.makedirs(home)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_DATA_HOME=os.path.join(home, ".local", "share"))
    env.pop("SPEECHD_ADDRESS", None)
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)  # as on a player's desktop
    env[MARKER] = tmp
    desktop.env = env
    set_is_enabled(desktop, False)
    check(not get_is_enabled(desktop), "the desktop's IsEnabled is false at start-up")


def main():
    if not shutil.which("orca") or not shutil.which("speech-dispatcher"):
        print("FAIL orca and speech-dispatcher are needed (scripts/install-deps)", flush=True)
        return 1

    def scenarios(desktop, tmp):
        try:
            setup(desktop, tmp)
            run_paused_bus(desktop, tmp)
            run_orca_comes_late(desktop, tmp)
        finally:
            check(stop_marked(tmp), "every process the test started is stopped (speech-dispatcher's included)")

    run_session("tumblewick-orca-player-", scenarios)


if __name__ == "__main__":
    sys.exit(main())
