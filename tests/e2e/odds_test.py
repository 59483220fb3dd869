#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of a question of odds in the typed roll line: the real program under Xvfb
with its own buses and sound server.

  odds_test.py <tumblewick executable> <repo root>

'1d20+5 adv ?15' is typed into the line and Enter asks it: the answer is heard at the sound
server, as long as espeak-ng's own rendering of its text (so it is the answer that is heard, not
an error), and the window's status line holds it on the accessibility bus; nothing is rolled and
the history stays empty; the line is emptied and stays open while the answer holds the focus (so
that a braille display shows it), and Enter, which goes to the line again, says the answer again.
Esc in the line, then in the history, ends the program.
"""
import array
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_test import (Recorder, accessible_text, app_accessible, check, find_accessible,  # noqa: E402
                      find_window, run_session, send_keys, start_program, stop_program, wait_for, WAIT)
from e2e_test import quit_with_escape  # noqa: E402
import pyatspi  # noqa: E402

QUESTION = "1d20+5 adv ?15"
# 1 - (9/20)^2 = 79.75 %, rounded half away from zero.
ANSWER = "d20 plus 5 with advantage: 15 or more, 79.8 percent"


def rendered_samples(text):
    """The non-zero samples of espeak-ng's own rendering of text (22050 Hz, as recorded)."""
    wav = subprocess.run(["espeak-ng", "-v", "en", "--stdout", text], capture_output=True, check=True).stdout
    data = array.array("h", wav[44:len(wav) // 2 * 2])
    return len(data) - data.count(0)


def quiet(rec, seconds=0.6, timeout=WAIT):
    """Waits until nothing more is heard for `seconds`; returns the loud samples by then."""
    deadline = time.monotonic() + timeout
    last = rec.loud_samples()
    since = time.monotonic()
    while time.monotonic() < deadline:
        time.sleep(0.05)
        now = rec.loud_samples()
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= seconds:
            break
    return last


def run_odds(desktop, tmp):
    rec = Recorder(desktop, os.path.join(tmp, "odds-monitor.raw"))
    prog = start_program(desktop)
    try:
        wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
        check(wid is not None, "the window is shown")
        if wid is None:
            return
        check(wait_for(lambda: rec.loud_samples() > 2000, WAIT), "the greeting is heard")
        app = wait_for(lambda: app_accessible(prog.pid), WAIT)
        history = wait_for(lambda: find_accessible(app, lambda a: a.name == "History"), WAIT) if app else None
        check(history is not None, "the history pane is found on the accessibility bus")
        if history is None:
            return

        def roll_line():
            return find_accessible(app, lambda a: a.name == "Roll" and a.getRole() == pyatspi.ROLE_TEXT)

        def line_focused():
            line = roll_line()
            return line is not None and line.getState().contains(pyatspi.STATE_FOCUSED)

        def status():
            # The status bar's one item; while the answer holds the focus, the bar itself.
            label = find_accessible(app, lambda a: a.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATUS_BAR)
                                    and a.name and (a.name.startswith("Speech:") or a.name == ANSWER))
            return label.name if label is not None else None

        def answer_focused():
            answer = find_accessible(app, lambda a: a.name == ANSWER and a.getState().contains(pyatspi.STATE_FOCUSED))
            return answer is not None

        send_keys(desktop, wid, "slash")
        check(wait_for(line_focused, WAIT), "/ gives the focus to the entry 'Roll'")
        keys = [{"+": "plus", " ": "space", "?": "question"}.get(c, c) for c in QUESTION]
        send_keys(desktop, wid, *keys)
        check(wait_for(lambda: accessible_text(roll_line()) == QUESTION, WAIT),
              f"the line holds the question: {accessible_text(roll_line())!r}")
        before = quiet(rec)

        send_keys(desktop, wid, "Return")
        check(wait_for(lambda: status() == ANSWER, WAIT), f"the status line shows the answer: {status()!r}")
        heard = quiet(rec) - before
        expected = rendered_samples(ANSWER)
        check(0.7 * expected <= heard <= 1.4 * expected,
              f"the answer is heard, as long as its text ({heard} sound samples, espeak-ng renders {expected})")
        check(accessible_text(history) in ("", None), f"nothing is rolled: the history is {accessible_text(history)!r}")
        check(accessible_text(roll_line()) == "", "the line is emptied and stays open")
        check(wait_for(answer_focused, WAIT), "the answer holds the focus, for a braille display")

        send_keys(desktop, wid, "Return")
        again = quiet(rec) - before - heard
        check(0.7 * expected <= again <= 1.4 * expected,
              f"Enter on the empty line says the answer again ({again} sound samples)")
        check(accessible_text(history) in ("", None), "and rolls nothing")

        send_keys(desktop, wid, "Escape")
        check(wait_for(lambda: history.getState().contains(pyatspi.STATE_FOCUSED), WAIT),
              "Esc in the line gives the focus back to the history")
        code = quit_with_escape(desktop, wid, prog)
        check(code == 0, f"Esc in the history ends the program (exit code {code})")
    finally:
        stop_program(prog)
        rec.close()


if __name__ == "__main__":
    run_session("tumblewick-odds-", run_odds)
