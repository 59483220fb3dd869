#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the typed roll line: the real program under Xvfb with its own buses and
sound server.

  roll_line_test.py <tumblewick executable> <repo root>

/ gives the focus to the entry named 'Roll' on the accessibility bus; a roll with keep-highest
typed into it is echoed aloud key by key, Enter rolls it, and it is heard and read back from the
history with its dice adding up; a line that is no roll is answered aloud, rolls nothing and stays
for correcting; Esc in the line leaves it and the program runs on, until Esc in the history.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_test import (Recorder, accessible_text, app_accessible, check, find_accessible,  # noqa: E402
                      find_window, run_session, send_keys, start_program, stop_program, wait_for, WAIT)
from e2e_test import quit_with_escape  # noqa: E402
import pyatspi  # noqa: E402


def run_roll_line(desktop, tmp):
    rec = Recorder(desktop, os.path.join(tmp, "roll-line-monitor.raw"))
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

        def lines():
            text = accessible_text(history)
            return text.strip().splitlines() if text and text.strip() else []

        def roll_line():
            return find_accessible(app, lambda a: a.name == "Roll" and a.getRole() == pyatspi.ROLE_TEXT)

        def line_focused():
            line = roll_line()
            return line is not None and line.getState().contains(pyatspi.STATE_FOCUSED)

        heard = rec.loud_samples()
        send_keys(desktop, wid, "slash")
        check(wait_for(line_focused, WAIT), "/ gives the focus to the entry 'Roll'")
        check(wait_for(lambda: rec.loud_samples() > heard + 1000, WAIT), "opening the line is heard")

        heard = rec.loud_samples()
        send_keys(desktop, wid, "4", "d", "6", "k", "h", "3")
        check(wait_for(lambda: accessible_text(roll_line()) == "4d6kh3", WAIT),
              f"the line holds what was typed: {accessible_text(roll_line())!r}")
        check(wait_for(lambda: rec.loud_samples() > heard + 1000, WAIT), "the typed keys are echoed aloud")

        heard = rec.loud_samples()
        send_keys(desktop, wid, "Return")
        line = wait_for(lambda: lines()[0] if lines() else None, WAIT)
        match = re.match(r"^4d6kh3 rolled (\d+) \[(.*)\]$", line or "")
        dice = match.group(2).split(", ") if match else []
        kept = [int(d) for d in dice if d.isdigit()]
        # A die is held to its word by a no-break space, which a screen reader reads as a space.
        dropped = [int(d.split()[0]) for d in dice if d.endswith("\xa0dropped")]
        check(match is not None and len(kept) == 3 and len(dropped) == 1 and all(1 <= d <= 6 for d in kept + dropped)
              and int(match.group(1)) == sum(kept) and dropped[0] <= min(kept),
              f"Enter rolls four d6, keeps the highest three and adds them up: {line!r}")
        check(wait_for(lambda: rec.loud_samples() > heard + 4000, WAIT), "the roll is heard")
        check(wait_for(lambda: history.getState().contains(pyatspi.STATE_FOCUSED), WAIT),
              "the focus goes back to the history")

        send_keys(desktop, wid, "slash")
        check(wait_for(line_focused, WAIT), "/ opens the line again")
        send_keys(desktop, wid, "2", "d", "6", "x")
        wait_for(lambda: accessible_text(roll_line()) == "2d6x", WAIT)
        heard = rec.loud_samples()
        send_keys(desktop, wid, "Return")
        check(wait_for(lambda: rec.loud_samples() > heard + 4000, WAIT), "a line that is no roll is answered aloud")
        check(lines() == [line], f"and rolls nothing: {lines()!r}")
        check(line_focused() and accessible_text(roll_line()) == "2d6x", "the line keeps it for correcting")

        send_keys(desktop, wid, "Escape")
        check(wait_for(lambda: history.getState().contains(pyatspi.STATE_FOCUSED), WAIT),
              "Esc in the line gives the focus back to the history")
        check(not wait_for(lambda: prog.poll() is not None, 1.0),
              "and the program runs on")
        check(lines() == [line], "without rolling")

        code = quit_with_escape(desktop, wid, prog)
        check(code == 0, f"Esc in the history ends the program (exit code {code})")
    finally:
        stop_program(prog)
        rec.close()


if __name__ == "__main__":
    run_session("tumblewick-roll-line-", run_roll_line)
