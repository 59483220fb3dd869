#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test: the real program in the player's language.

  locale_test.py <tumblewick executable> <repo root>

Under LANG=de_DE.UTF-8: the greeting is heard, the screen reader finds the controls by
their German names, and rolls read back from the history in German; then, for French,
Spanish and Dutch, the greeting is heard and a roll reads back in that language.
"""
import os
import re
import subprocess

from e2e_test import Recorder, accessible_text, app_accessible, check, find_accessible, find_window
from e2e_test import quit_with_escape
from e2e_test import focus_window, run_session, send_keys, start_program, stop_program, wait_for, WAIT

# The history line of one d20, whichever way it falls, and the history's accessible name.
LANGUAGES = {
    "de_DE.UTF-8": ("Verlauf", r"^1W20( ergibt \d+|: eine natürliche 20\. Gut gemacht, Meister!"
                               r"|: eine natürliche Eins\. Igitt\.)$"),
    "fr_FR.UTF-8": ("Historique", r"^1d20\u00a0: (\d+|un 20 naturel\. Bien joué, maître\u00a0!|un 1 naturel\. Beurk\.)$"),
    "es_ES.UTF-8": ("Historial", r"^1d20: (sale \d+|¡un 20 natural! ¡Buen trabajo, máster!|un 1 natural\. Puaj\.)$"),
    "nl_NL.UTF-8": ("Geschiedenis", r"^1d20: (\d+|een natuurlijke 20|een natuurlijke 1) gegooid"),
}


def in_language(locale):
    env = {"LANG": locale}
    for var in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        env[var] = ""
    return env


def roll(desktop, wid, history, keys, previous):
    """Presses keys and returns the new first line of the history (None if none came)."""
    def first_line():
        text = accessible_text(history)
        line = text.strip().splitlines()[0] if text and text.strip() else None
        return line if line != previous else None

    send_keys(desktop, wid, *keys)
    return wait_for(first_line, WAIT)


def run_language(desktop, rec, locale, thorough):
    history_name, d20_line = LANGUAGES[locale]
    greeted_before = rec.loud_samples()
    # Each language a player of its own: no history kept from the runs before.
    env = in_language(locale)
    env["XDG_STATE_HOME"] = os.path.join(desktop.tmp, "state-" + locale)
    prog = start_program(desktop, env)
    try:
        wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
        check(wid is not None, f"{locale}: the window 'Tumblewick 1.2' is shown")
        if wid is None:
            return
        check(wait_for(lambda: rec.loud_samples() > greeted_before + 2000, WAIT), f"{locale}: the greeting is heard")
        app = wait_for(lambda: app_accessible(prog.pid), WAIT)
        history = wait_for(lambda: find_accessible(app, lambda a: a.name == history_name), WAIT)
        check(history is not None, f"{locale}: the history pane is found by its name {history_name!r}")
        if history is None:
            return
        if thorough:
            w20 = find_accessible(app, lambda a: a.name == "W20")
            check(w20 is not None, f"{locale}: a screen reader finds the keypad button 'W20'")
        check(focus_window(desktop, wid), f"{locale}: the window is active")
        heard_before = rec.loud_samples()
        line = roll(desktop, wid, history, ["F8"], None)
        check(line is not None and re.match(d20_line, line) is not None,
              f"{locale}: F8 writes one d20 in the history: {line!r}")
        check(wait_for(lambda: rec.loud_samples() > heard_before + 4000, WAIT), f"{locale}: the roll is heard")
        if thorough:
            line2 = roll(desktop, wid, history, ["F4", "F4"], line)
            check(line2 is not None and re.match(r"^2W6 ergibt ([2-9]|1[0-2])$", line2) is not None,
                  f"{locale}: two d6 read back as {line2!r}")
        if thorough:
            # Esc is checked once, in the first program of the session; the others are ended
            # by the test.
            code = quit_with_escape(desktop, wid, prog)
            check(code == 0, f"{locale}: Esc ends the program (exit code {code})")
    finally:
        stop_program(prog)


def run_languages(desktop, tmp):
    # One recording for the session: each program's sound is what it adds to it.
    rec = Recorder(desktop, os.path.join(tmp, "monitor.raw"))
    try:
        for locale in LANGUAGES:
            run_language(desktop, rec, locale, thorough=locale.startswith("de_"))
    finally:
        rec.close()


if __name__ == "__main__":
    run_session("tumblewick-locale-", run_languages)
