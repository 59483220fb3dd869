#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end: the player's own keys through the real window, heard at the sound server, and
kept in the settings file across a restart.

  player_controls_test.py <tumblewick executable> <repo root>

Two rolls; PageUp speaks the older one as the history writes it (its length against espeak-ng's
own rendering of that text) and End the newer; Ctrl+Down makes the same entry heard slower;
Ctrl+Shift+2 saves the last roll. The settings file then differs from the player's by exactly
the rate's line and the saved roll's, every other byte (comments, CRLF, an unknown key) kept.
After a restart the greeting comes at the slower rate, and Ctrl with the main row's second key
rolls the saved roll on a French keyboard too, where that key is 'é'; the file stays as it was.
"""
import os
import re
import subprocess
import wave

from e2e_test import (EXE, Recorder, accessible_text, app_accessible, check, find_accessible, find_window,
                      finish_program, focus_window, run_session, wait_for, xdotool, WAIT)

RATE = 22050  # samples a second in the recording
QUIET = 0.8   # seconds of silence that end an utterance
SETTINGS = (b"# Tumblewick, as I left it\r\n"
            b"voice = eSpeak NG English (America)\r\n"
            b"volume = 11\r\n"
            b"\r\n"
            b"[rolls]\r\n"
            b"1 = Fireball of the ancient red dragon, 8d6\r\n")


def utterance(rec, start):
    """(first, last) sample of what was heard from sample start on, once QUIET seconds of silence
    followed it; None while it goes on or before anything was heard."""
    data = rec.samples()[start:].tobytes()
    head = len(data) - len(data.lstrip(b"\0"))
    if head == len(data):
        return None
    last = (len(data.rstrip(b"\0")) - 1) // 2
    if len(data) // 2 - last < QUIET * RATE:
        return None
    return start + head // 2, start + last


def speak_keys(desktop, rec, wid, *keys):
    """Sends keys and returns the seconds of the utterance they start, once it has ended."""
    start = len(rec.samples())
    if not focus_window(desktop, wid):
        print(f"note: window {wid} did not take the focus; typing all the same", flush=True)
    xdotool(desktop, *keys)
    span = wait_for(lambda: utterance(rec, start), WAIT)
    return (span[1] - span[0]) / RATE if span else None


def espeak_seconds(tmp, text, wpm):
    """The length of espeak-ng's own rendering of text in the program's voice, silence trimmed."""
    path = os.path.join(tmp, "expected.wav")
    subprocess.run(["espeak-ng", "-v", "en-us", "-s", str(wpm), "-w", path, text], check=True)
    with wave.open(path) as w:
        frames = w.readframes(w.getnframes())
        rate = w.getframerate()
    head = len(frames) - len(frames.lstrip(b"\0"))
    return (len(frames.rstrip(b"\0")) - head) / 2 / rate


def start(desktop, tmp, config, name):
    env = dict(desktop.env)
    env["XDG_CONFIG_HOME"] = config
    rec = Recorder(desktop, os.path.join(tmp, name + ".raw"))
    prog = subprocess.Popen([EXE], env=env, stderr=subprocess.PIPE, text=True)
    wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
    check(wid is not None, f"{name}: the window is shown")
    greeting = wait_for(lambda: utterance(rec, 0), WAIT)
    check(greeting is not None, f"{name}: the greeting is heard")
    history = None
    app = wait_for(lambda: app_accessible(prog.pid), WAIT)
    if app:
        history = wait_for(lambda: find_accessible(app, lambda a: a.name == "History"), WAIT)
    check(history is not None, f"{name}: the history pane is on the accessibility bus")
    length = (greeting[1] - greeting[0]) / RATE if greeting else None
    return prog, rec, wid, history, length


def lines(history):
    text = accessible_text(history) if history else None
    return text.strip().splitlines() if text and text.strip() else []




def run_player_controls(desktop, tmp):
    config = os.path.join(tmp, "config")
    os.makedirs(os.path.join(config, "tumblewick"))
    settings = os.path.join(config, "tumblewick", "tumblewick.conf")
    with open(settings, "wb") as f:
        f.write(SETTINGS)

    prog, rec, wid, history, greeting = start(desktop, tmp, config, "first")
    try:
        if not (wid and history):
            return
        speak_keys(desktop, rec, wid, "key", "ctrl+1")
        older = wait_for(lambda: lines(history)[0] if lines(history) else None, WAIT)
        speak_keys(desktop, rec, wid, "key", "F4")
        newer = wait_for(lambda: lines(history)[0] if len(lines(history)) == 2 else None, WAIT)
        check(re.match(r"^Fireball of the ancient red dragon 8d6 rolled \d+ \[[1-6](, [1-6]){7}\]$", older or "") is not None
              and re.match(r"^1d6 rolled [1-6]$", newer or "") is not None,
              f"two rolls in the history: {older!r}, {newer!r}")
        if not (older and newer):
            return

        up = speak_keys(desktop, rec, wid, "key", "Prior")
        expected = espeak_seconds(tmp, f"1 of 2: {older}", 175)
        check(up is not None and 0.8 * expected < up < 1.25 * expected,
              f"PageUp speaks '1 of 2: {older}' ({up} s heard, espeak-ng renders it in {expected:.2f} s)")
        end = speak_keys(desktop, rec, wid, "key", "End")
        check(end is not None and up is not None and end < 0.7 * up,
              f"End speaks the newer, shorter entry ({end} s against {up} s)")
        check(lines(history) == [newer, older], "the review leaves the history pane as it is")

        speak_keys(desktop, rec, wid, "key", "ctrl+Down")
        slower = speak_keys(desktop, rec, wid, "key", "Home")
        check(up is not None and slower is not None and slower > 1.12 * up,
              f"after Ctrl+Down the same entry is heard slower ({slower} s against {up} s; 175 to 138 words a minute)")

        saved = speak_keys(desktop, rec, wid, "key", "ctrl+shift+2")
        check(saved is not None, "Ctrl+Shift+2 is answered aloud")
    finally:
        code, err = finish_program(desktop, prog, rec, wid)
    check(code == 0, f"Esc ends the first session (exit {code})")
    unused = f"tumblewick: {settings}:3: 'volume' is not a setting (voice, rate, brief and zoom are); skipped."
    check([l for l in err.splitlines() if l.startswith("tumblewick:")] == [unused],
          f"standard error names only the key the program does not use: {err!r}")
    after = SETTINGS.replace(b"volume = 11\r\n", b"volume = 11\r\nrate = 138\r\n") + b"2 = 1d6, 1d6\r\n"
    with open(settings, "rb") as f:
        written = f.read()
    check(written == after, f"the file changed by the rate's line and the saved roll's only: {written!r}")
    check(sorted(os.listdir(os.path.join(config, "tumblewick"))) == ["tumblewick.conf"],
          "no temporary file is left beside it")

    prog, rec, wid, history, again = start(desktop, tmp, config, "second")
    try:
        check(greeting and again and again > 1.12 * greeting,
              f"after the restart the greeting comes at the kept, slower rate ({again} s against {greeting} s)")
        if not (wid and history):
            return
        # A French layout: the main row's second key is 'é' and Ctrl with it still means Control 2.
        subprocess.run(["setxkbmap", "-layout", "fr"], env=desktop.env, check=True)
        speak_keys(desktop, rec, wid, "keydown", "ctrl", "key", "11", "keyup", "ctrl")
        line = wait_for(lambda: lines(history)[0] if lines(history) else None, WAIT)
        # Saved without a name, it is named by its dice, which the history writes once.
        check(re.match(r"^1d6 rolled ([1-6]) \[\1\]$", line or "") is not None,
              f"Ctrl+2 rolls the roll saved before the restart, on a French layout too: {line!r}")
    finally:
        subprocess.run(["setxkbmap", "-layout", "us"], env=desktop.env, check=False)
        code, _ = finish_program(desktop, prog, rec, wid)
    check(code == 0, f"Esc ends the second session (exit {code})")
    with open(settings, "rb") as f:
        check(f.read() == after, "a session without changes leaves the file as it was")


if __name__ == "__main__":
    run_session("tumblewick-controls-", run_player_controls)
