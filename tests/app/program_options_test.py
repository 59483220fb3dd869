#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program's command line: what each option prints, and the exit status and the one
line on standard error for each bad value. --help, --version and --list-voices run with no
display at all; the voice and rate checks on Qt's offscreen platform, before any window.

  program_options_test.py <tumblewick executable> <major.minor version>
"""
import os
import subprocess
import sys
import tempfile

EXE, VERSION = sys.argv[1], sys.argv[2]
FAILURES = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        FAILURES.append(what)


def run(tmp, *args, lang="en_US.UTF-8", gui=False, extra=None):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    env.update({"LANG": lang, "XDG_CONFIG_HOME": os.path.join(tmp, "config"),
                "XDG_RUNTIME_DIR": os.path.join(tmp, "runtime"), "HOME": tmp})
    if gui:
        env["QT_QPA_PLATFORM"] = "offscreen"
    env.update(extra or {})
    p = subprocess.run([EXE, *args], env=env, capture_output=True, text=True, timeout=60)
    return p.returncode, p.stdout, p.stderr


def main():
    with tempfile.TemporaryDirectory(prefix="tumblewick-options-") as tmp:
        os.makedirs(os.path.join(tmp, "config"))
        os.makedirs(os.path.join(tmp, "runtime"), mode=0o700)

        rc, out, err = run(tmp, "--help")
        check(rc == 0 and err == "", f"--help needs no display (status {rc}, stderr {err!r})")
        check(all(o in out for o in ("--version", "--list-voices", "--voice <name>", "--rate <wpm>")),
              "--help lists every option")
        check(os.path.join(tmp, "config", "tumblewick", "tumblewick.conf") in out, "--help names the settings file")

        rc, out, err = run(tmp, "--version")
        check((rc, out, err) == (0, f"Tumblewick {VERSION}\n", ""), f"--version prints the caption: {out!r}")

        # The texts are in the locale's language where there is a string table for it (German,
        # French), else English (Italian); the voices for the texts' language come first.
        for lang, first, locale_voice in (("en_US.UTF-8", "eSpeak NG English (America)\ten-us", None),
                                          ("de_DE.UTF-8", "eSpeak NG German\tde", None),
                                          ("fr_FR.UTF-8", "eSpeak NG French (France)\tfr-fr", None),
                                          ("it_IT.UTF-8", "eSpeak NG English (Great Britain)\ten-gb",
                                           "eSpeak NG Italian")):
            rc, out, err = run(tmp, "--list-voices", lang=lang)
            lines = out.splitlines()
            check(rc == 0 and err == "" and len(lines) > 10 and all("\t" in l for l in lines),
                  f"LANG={lang}: --list-voices prints one voice a line with its language (status {rc})")
            check(lines[:1] == [first], f"LANG={lang}: the texts' voice comes first: {lines[:1]}")
            if locale_voice:
                names = [l.split("\t")[0] for l in lines]
                english = [i for i, l in enumerate(lines) if l.split("\t")[1].startswith("en")]
                check(locale_voice in names and names.index(locale_voice) == max(english) + 1,
                      f"LANG={lang}: {locale_voice} follows the English voices")

        empty = os.path.join(tmp, "no-voices")
        os.makedirs(empty)
        rc, out, err = run(tmp, "--list-voices", extra={"ESPEAK_DATA_PATH": empty})
        # (espeak-ng itself may add a line of its own about its missing data before ours.)
        check(rc == 1 and out == "" and err.endswith("tumblewick: No speech engines installed.\n"),
              f"--list-voices without voices says so (status {rc}, {err!r})")

        bad = (
            (("--bogus",), False, "tumblewick: Unknown option 'bogus'. (tumblewick --help lists the options.)"),
            (("--rate",), False, "tumblewick: Missing value after '--rate'. (tumblewick --help lists the options.)"),
            (("--rate", "fast"), False, "tumblewick: --rate needs a whole number of words a minute, not 'fast'. "
                                        "(tumblewick --help lists the options.)"),
            (("--voice", "Nobody"), True,
             "tumblewick: There is no voice named 'Nobody'. (tumblewick --list-voices lists them.)"),
            (("--rate", "1000"), True,
             "tumblewick: The rate 1000 is out of range: the voice speaks from 80 to 450 words a minute."),
            (("--voice", "espeak ng german", "--rate", "79"), True,
             "tumblewick: The rate 79 is out of range: the voice speaks from 80 to 450 words a minute."),
        )
        for args, gui, message in bad:
            rc, out, err = run(tmp, *args, gui=gui)
            check((rc, out, err) == (2, "", message + "\n"),
                  f"{' '.join(args)}: status 2 and one line ({rc}, {err!r})")

        check(os.listdir(os.path.join(tmp, "config")) == [], "no settings file or folder was created")

    if FAILURES:
        print(f"{len(FAILURES)} check(s) failed", flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
