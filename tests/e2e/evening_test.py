#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of an evening at the table, with a restart in the middle: the real program
under Xvfb with its own buses, sound server, settings file and state folder.

  evening_test.py <tumblewick executable> <repo root>

Before the restart: a keyed roll, a repeat typed in the roll line ('6x 4d6kh3'), a saved roll
rolled from the line by a beginning of its name ('/longs'), and Shift+F1 cut off by Control
alone. After it: the evening's rolls back in the history below a line for the earlier session,
read by ear with Page Up, and rolled again with R. Each is heard at the sound server and read
back from the history through the accessibility bus; the settings file is byte for byte as it
was, and the history file holds each roll once, in order.
"""
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_test  # noqa: E402
from e2e_test import (Recorder, accessible_text, app_accessible, check, find_accessible, find_window,  # noqa: E402
                      finish_program, focus_window, run_session, stop_program, wait_for, xdotool, WAIT)

RATE = 44100  # the test sound server's rate, one channel
QUIET = 0.6   # seconds of silence that end an utterance

SETTINGS = (b"# my character\n"
            b"[rolls]\n"
            b"1 = Longsword, 1d8+3\n"
            b"2 = Attack, d20+5 adv\n")


def utterance(rec, start):
    """(first, last) sample heard from sample start on, once QUIET seconds of silence followed."""
    data = rec.samples()[start:].tobytes()
    head = len(data) - len(data.lstrip(b"\0"))
    if head == len(data):
        return None
    last = (len(data.rstrip(b"\0")) - 1) // 2
    if len(data) // 2 - last < QUIET * RATE:
        return None
    return start + head // 2, start + last


def keys(desktop, wid, *names):
    if not focus_window(desktop, wid):
        print(f"note: window {wid} did not take the focus; typing all the same", flush=True)
    xdotool(desktop, "key", "--delay", "60", *names)


def heard(desktop, rec, wid, *names):
    """Sends keys and returns the seconds of what they made heard, once it has ended."""
    start = len(rec.samples())
    keys(desktop, wid, *names)
    span = wait_for(lambda: utterance(rec, start), WAIT)
    return (span[1] - span[0]) / RATE if span else None


def typed(text):
    """The xdotool key names that type text into the roll line."""
    names = {" ": "space", "+": "plus", ";": "semicolon", "/": "slash"}
    return [names.get(c, c) for c in text]


def start(desktop, tmp, env, name):
    rec = Recorder(desktop, os.path.join(tmp, name + ".raw"))
    prog = subprocess.Popen([e2e_test.EXE], env=env, stderr=subprocess.PIPE, text=True)
    wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
    check(wid is not None, f"{name}: the window is shown")
    check(wait_for(lambda: utterance(rec, 0), WAIT) is not None, f"{name}: the greeting is heard")
    app = wait_for(lambda: app_accessible(prog.pid), WAIT)
    history = wait_for(lambda: find_accessible(app, lambda a: a.name == "History"), WAIT) if app else None
    check(history is not None, f"{name}: the history pane is on the accessibility bus")
    return prog, rec, wid, history


def lines(history):
    text = accessible_text(history) if history else None
    return text.strip().splitlines() if text and text.strip() else []


def plain(line):
    """A line as the history writes it: the pane holds a die's words to it by no-break spaces."""
    return line.replace("\xa0", " ") if line else line


def finish(desktop, prog, rec, wid, name):
    code, err = finish_program(desktop, prog, rec, wid)
    check(code == 0, f"{name}: Esc ends the program (exit code {code}, standard error {err!r})")


def kept(path):
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f]


def run_evening(desktop, tmp):
    config = os.path.join(tmp, "config")
    os.makedirs(os.path.join(config, "tumblewick"))
    settings = os.path.join(config, "tumblewick", "tumblewick.conf")
    with open(settings, "wb") as f:
        f.write(SETTINGS)
    env = dict(desktop.env)
    env["XDG_CONFIG_HOME"] = config
    history_file = os.path.join(env["XDG_STATE_HOME"], "tumblewick", "history.jsonl")

    # The first half of the evening.
    prog, rec, wid, history = start(desktop, tmp, env, "before the restart")
    if history is None:
        stop_program(prog)
        return
    check(heard(desktop, rec, wid, "F4", "F4") is not None, "F4 F4 is heard")
    first = wait_for(lambda: next((l for l in lines(history) if l.startswith("2d6 rolled ")), None), WAIT)
    check(first is not None and re.fullmatch(r"2d6 rolled \d+", first), f"F4 F4 rolls 2d6: {first!r}")

    seconds = heard(desktop, rec, wid, "slash", *typed("6x 4d6kh3"), "Return")
    rolls = wait_for(lambda: [l for l in lines(history) if l.startswith("4d6kh3 rolled ")] or None, WAIT) or []
    check(len(rolls) == 6 and all(re.fullmatch(r"4d6kh3 rolled \d+ \[.*\]", l) for l in rolls),
          f"'6x 4d6kh3' writes six rolls: {rolls!r}")
    check(seconds is not None and seconds > 3, f"the six rolls are heard at once ({seconds} s)")

    check(heard(desktop, rec, wid, "slash", *typed("longs"), "Return") is not None, "'/longs' is heard")
    saved = wait_for(lambda: (lines(history) or [""])[0] if lines(history)[0].startswith("Longsword") else None, WAIT)
    check(saved is not None and re.fullmatch(r"Longsword 1d8\+3 rolled \d+ \[\d\]", saved),
          f"'/longs' rolls the saved Longsword: {saved!r}")

    # Shift+F1's first part is over ten seconds; Control alone cuts it off.
    begin = len(rec.samples())
    keys(desktop, wid, "shift+F1")
    check(wait_for(lambda: rec.loud_samples() > 0 and utterance(rec, begin) is None
                   and len(rec.samples()[begin:].tobytes().rstrip(b"\0")) > RATE, WAIT),
          "Shift+F1 is heard")
    keys(desktop, wid, "ctrl")
    span = wait_for(lambda: utterance(rec, begin), WAIT)
    spoken = (span[1] - span[0]) / RATE if span else None
    check(spoken is not None and spoken < 5, f"Control alone silences Shift+F1 ({spoken} s heard)")
    before = lines(history)
    finish(desktop, prog, rec, wid, "before the restart")

    with open(settings, "rb") as f:
        check(f.read() == SETTINGS, "the settings file is byte for byte as it was")
    entries = kept(history_file) if os.path.exists(history_file) else []
    check([e["line"] for e in entries] == [plain(line) for line in reversed(before)],
          f"the history file holds each roll once, oldest first: {[e['line'] for e in entries]!r}")
    with open(history_file, "rb") as f:
        file_before = f.read()

    # After the restart: the evening is back.
    prog, rec, wid, history = start(desktop, tmp, env, "after the restart")
    if history is None:
        stop_program(prog)
        return
    shown = lines(history)
    check(len(shown) == len(before) + 1 and shown[0].startswith("Earlier session, ") and shown[1:] == before,
          f"the rolls come back below a line for the earlier session: {shown[:3]!r}")
    check(heard(desktop, rec, wid, "End") is not None, "End reads the newest roll of the earlier session aloud")
    seconds = heard(desktop, rec, wid, "Prior")
    check(seconds is not None and seconds > 1, f"Page Up reads the roll before it ({seconds} s)")
    check(heard(desktop, rec, wid, "r") is not None, "R is heard")
    again = wait_for(lambda: lines(history)[0] if not lines(history)[0].startswith("Earlier") else None, WAIT)
    check(again is not None and re.fullmatch(r"4d6kh3 rolled \d+ \[.*\]", again),
          f"R rolls the roll read (the last of the repeat) again: {again!r}")
    finish(desktop, prog, rec, wid, "after the restart")

    with open(history_file, "rb") as f:
        file_after = f.read()
    check(file_after.startswith(file_before), "the earlier rolls stay in the history file byte for byte")
    entries = kept(history_file)
    check(len(entries) == len(before) + 1 and entries[-1]["line"] == plain(again)
          and entries[-1]["session"] != entries[0]["session"],
          "the roll made again is kept once, in a session of its own")
    with open(settings, "rb") as f:
        check(f.read() == SETTINGS, "the settings file is still byte for byte as it was")


if __name__ == "__main__":
    run_session("tumblewick-evening-", run_evening)
