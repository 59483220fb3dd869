#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of table play: the real program under Xvfb with its own buses and sound
server, and a settings file of its own.

  table_play_test.py <tumblewick executable> <repo root>

A modifier typed after F8 and a saved roll from the settings file (Ctrl+1) are heard at the
sound server and read back from the history through the accessibility bus; Space reads the
dice aloud; a bad saved roll is reported on standard error with its line, and the program
starts all the same.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_test  # noqa: E402
from e2e_test import (Recorder, accessible_text, app_accessible, check, find_accessible,  # noqa: E402
                      find_window, run_session, send_keys, stop_program, wait_for, WAIT)
from e2e_test import quit_with_escape  # noqa: E402

SETTINGS = """[rolls]
1 = Longsword, 1d8+3
2 = Broken, 1d
"""


def run_table_play(desktop, tmp):
    config = os.path.join(tmp, "config")
    os.makedirs(os.path.join(config, "tumblewick"))
    with open(os.path.join(config, "tumblewick", "tumblewick.conf"), "w") as f:
        f.write(SETTINGS)
    env = dict(desktop.env)
    env["XDG_CONFIG_HOME"] = config
    stderr_path = os.path.join(tmp, "stderr.txt")
    rec = Recorder(desktop, os.path.join(tmp, "table-monitor.raw"))
    with open(stderr_path, "w") as stderr:
        prog = subprocess.Popen([e2e_test.EXE], env=env, stderr=stderr)
    try:
        wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
        check(wid is not None, "the program starts despite a bad saved roll")
        if wid is None:
            return
        with open(stderr_path) as f:
            errors = f.read()
        check(re.search(r"tumblewick\.conf:3: saved roll skipped: .*: 2 = Broken, 1d$", errors, re.M) is not None,
              f"the bad saved roll is reported on standard error with its line: {errors!r}")
        check(wait_for(lambda: rec.loud_samples() > 2000, WAIT), "the greeting is heard")
        app = wait_for(lambda: app_accessible(prog.pid), WAIT)
        history = wait_for(lambda: find_accessible(app, lambda a: a.name == "History"), WAIT) if app else None
        check(history is not None, "the history pane is found on the accessibility bus")
        if history is None:
            return

        def first_line():
            text = accessible_text(history)
            return text.strip().splitlines()[0] if text and text.strip() else None

        heard = rec.loud_samples()
        send_keys(desktop, wid, "F8", "plus", "5")
        line = wait_for(first_line, WAIT)
        match = re.match(r"^1d20\+5 rolled (\d+)$", line or "")
        natural = re.match(r"^1d20\+5 rolled a natural (20\. Good job master! Total 25|one\. Yuck\. Total 6)\.$",
                           line or "")
        check((match is not None and 7 <= int(match.group(1)) <= 24) or natural is not None,
              f"F8 plus 5 rolls a d20 with the modifier into the history: {line!r}")
        check(wait_for(lambda: rec.loud_samples() > heard + 4000, WAIT), "the modified roll is heard")

        heard = rec.loud_samples()
        send_keys(desktop, wid, "ctrl+1")
        line2 = wait_for(lambda: (first_line() if first_line() != line else None), WAIT)
        match = re.match(r"^Longsword 1d8\+3 rolled (\d+) \[(\d+)\]$", line2 or "")
        check(match is not None and 1 <= int(match.group(2)) <= 8 and int(match.group(1)) == int(match.group(2)) + 3,
              f"Ctrl+1 rolls the saved Longsword at once, its die in brackets: {line2!r}")
        check(wait_for(lambda: rec.loud_samples() > heard + 4000, WAIT), "the saved roll is heard")

        heard = rec.loud_samples()
        send_keys(desktop, wid, "space")
        check(wait_for(lambda: rec.loud_samples() > heard + 2000, WAIT), "Space reads the die aloud")
        check(first_line() == line2, "Space leaves the history as it is")

        code = quit_with_escape(desktop, wid, prog)
        check(code == 0, f"Esc ends the program (exit code {code})")
    finally:
        stop_program(prog)
        rec.close()


if __name__ == "__main__":
    run_session("tumblewick-table-", run_table_play)
