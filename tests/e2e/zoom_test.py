#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the zoom keys: the real program under Xvfb with its own buses and sound
server.

  zoom_test.py <tumblewick executable> <repo root>

Ctrl+plus (Shift with equals on the test's US keyboard) and Ctrl with the keypad's plus zoom the
window's text to 125 %: each step is heard at the sound server, as long as espeak-ng's own
rendering of 'zoom 110 percent' and 'zoom 125 percent' (so it is the zoom that is heard, not an
error), the window grows to hold the larger text and the settings file keeps 'zoom = 125'.
Started again, the window opens at that zoom; Ctrl+0 says 'zoom 100 percent' and keeps it.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from e2e_test import (Recorder, check, find_window, run_session, send_keys, start_program,  # noqa: E402
                      stop_program, wait_for, xdotool, WAIT)
from e2e_test import quit_with_escape  # noqa: E402
from odds_test import quiet, rendered_samples  # noqa: E402


def window_size(desktop, wid):
    """(width, height) of the window's inside, as the X server has it."""
    out = xdotool(desktop, "getwindowgeometry", wid)
    size = out[out.index("Geometry:") + 1] if "Geometry:" in out else "0x0"
    width, height = size.split("x")
    return int(width), int(height)


def zoom_setting(settings):
    try:
        with open(settings, encoding="utf-8") as f:
            return [line.strip() for line in f if line.replace(" ", "").startswith("zoom=")]
    except FileNotFoundError:
        return []


def heard_as(rec, before, text, what):
    """Checks that what was heard since `before` is as long as espeak-ng's rendering of text."""
    now = quiet(rec)
    heard = now - before
    expected = rendered_samples(text)
    check(0.7 * expected <= heard <= 1.4 * expected,
          f"{what}: '{text}' is heard ({heard} sound samples, espeak-ng renders {expected})")
    return now


def run_zoom(desktop, tmp):
    config = os.path.join(tmp, "config")
    settings = os.path.join(config, "tumblewick", "tumblewick.conf")
    os.makedirs(os.path.dirname(settings))
    rec = Recorder(desktop, os.path.join(tmp, "zoom-monitor.raw"))
    prog = start_program(desktop, {"XDG_CONFIG_HOME": config})
    try:
        wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
        check(wid is not None, "the window is shown")
        if wid is None:
            return
        check(wait_for(lambda: rec.loud_samples() > 2000, WAIT), "the greeting is heard")
        before = quiet(rec)
        check(window_size(desktop, wid) == (778, 407), f"at 100 % the stored size: {window_size(desktop, wid)}")

        send_keys(desktop, wid, "ctrl+plus")
        before = heard_as(rec, before, "zoom 110 percent", "Ctrl+plus")
        send_keys(desktop, wid, "ctrl+KP_Add")
        before = heard_as(rec, before, "zoom 125 percent", "Ctrl with the keypad's plus")
        grown = wait_for(lambda: window_size(desktop, wid)[1] >= 500 and window_size(desktop, wid), WAIT)
        check(bool(grown), f"the window grows with the text: {window_size(desktop, wid)}")
        check(wait_for(lambda: zoom_setting(settings) == ["zoom = 125"], WAIT),
              f"the settings file keeps the zoom: {zoom_setting(settings)}")
        code = quit_with_escape(desktop, wid, prog)
        check(code == 0, f"Esc ends the program (exit code {code})")

        # Again: the window opens zoomed; Ctrl+0 takes it back to 100 %.
        prog = start_program(desktop, {"XDG_CONFIG_HOME": config})
        wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
        check(wid is not None, "the window is shown again")
        if wid is None:
            return
        check(wait_for(lambda: window_size(desktop, wid)[1] >= 500, WAIT),
              f"it opens at the kept zoom: {window_size(desktop, wid)}")
        check(wait_for(lambda: rec.loud_samples() > before + 2000, WAIT), "the greeting is heard again")
        before = quiet(rec)
        send_keys(desktop, wid, "ctrl+0")
        heard_as(rec, before, "zoom 100 percent", "Ctrl+0")
        check(wait_for(lambda: zoom_setting(settings) == ["zoom = 100"], WAIT),
              f"and keeps 100 %: {zoom_setting(settings)}")
        code = quit_with_escape(desktop, wid, prog)
        check(code == 0, f"Esc ends the program (exit code {code})")
    finally:
        stop_program(prog)
        rec.close()


if __name__ == "__main__":
    run_session("tumblewick-zoom-", run_zoom)
