#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real program's command line: what each option prints, and the exit status and the one
line on standard error for each bad value, a lost write to standard output and a display that
cannot be opened. --help, --version and --list-voices run with no display at all; the voice and
rate checks on Qt's offscreen platform, before any window.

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


def run(tmp, *args, lang="en_US.UTF-8", gui=False, extra=None, stdout=None):
    """The program's status, standard output and standard error. stdout: None to read it,
    "full" for /dev/full (every write fails), "closed" to start the program without one."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    env.update({"LANG": lang, "XDG_CONFIG_HOME": os.path.join(tmp, "config"),
                "XDG_RUNTIME_DIR": os.path.join(tmp, "runtime"), "HOME": tmp})
    if gui:
        env["QT_QPA_PLATFORM"] = "offscreen"
    env.update(extra or {})
    if stdout is None:
        p = subprocess.run([EXE, *args], env=env, capture_output=True, text=True, timeout=60)
        return p.returncode, p.stdout, p.stderr
    with open("/dev/full", "w") as full:
        p = subprocess.run([EXE, *args], env=env, stdout=full, stderr=subprocess.PIPE, text=True, timeout=60,
                           preexec_fn=(lambda: os.close(1)) if stdout == "closed" else None)
    return p.returncode, None, p.stderr


def main():
    with tempfile.TemporaryDirectory(prefix="tumblewick-options-") as tmp:
        os.makedirs(os.path.join(tmp, "config"))
        os.makedirs(os.path.join(tmp, "runtime"), mode=0o700)

        rc, out, err = run(tmp, "--help")
        check(rc == 0 and err == "", f"--help needs no display (status {rc}, stderr {err!r})")
        check(all(o in out for o in ("--version", "--list-voices", "--voice <name>", "--rate <wpm>")),
              "--help lists every option")
        check(os.path.join(tmp, "config", "tumblewick", "tumblewick.conf") in out, "--help names the settings file")
        # Started by its full path, the program still calls itself by the name one types.
        check(out.startswith("Usage: tumblewick [options]\n") and os.path.dirname(EXE) not in out,
              f"--help names the program 'tumblewick': {out.splitlines()[:1]}")
        rate = [line for line in out.splitlines() if "--rate" in line]
        check(rate and rate[0].rstrip().endswith("words a minute, 80 to 450."),
              f"--help gives the rate's range: {rate}")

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
            # A name that would retitle and clear the terminal reaches it as the characters it holds.
            (("--voice", "\x1b]0;owned\x07\x1b[2J"), True,
             "tumblewick: There is no voice named '\\x1B]0;owned\\x07\\x1B[2J'. (tumblewick --list-voices lists them.)"),
            (("--rate", "1000"), True,
             "tumblewick: The rate 1000 is out of range: the voice speaks from 80 to 450 words a minute."),
            (("--voice", "espeak ng german", "--rate", "79"), True,
             "tumblewick: The rate 79 is out of range: the voice speaks from 80 to 450 words a minute."),
        )
        for args, gui, message in bad:
            rc, out, err = run(tmp, *args, gui=gui)
            check((rc, out, err) == (2, "", message + "\n"),
                  f"{ascii(' '.join(args))}: status 2 and one line ({rc}, {err!r})")

        # A lost write to standard output is an error: one line on standard error, status 1.
        for args, how in ((("--list-voices",), "full"), (("--version",), "full"), (("--help",), "closed")):
            rc, _, err = run(tmp, *args, stdout=how)
            reason = "No space left on device" if how == "full" else "Bad file descriptor"
            check((rc, err) == (1, f"tumblewick: Could not write to standard output: {reason}.\n"),
                  f"{args[0]} with standard output {how}: status 1 and one line ({rc}, {err!r})")

        # With no display to open (none named, or one that is not there) the window cannot
        # open: one line, status 1, and nothing from Qt.
        for display in (None, ":4711"):
            rc, out, err = run(tmp, extra={"DISPLAY": display} if display else None)
            lines = err.splitlines()
            check(rc == 1 and out == "" and len(lines) == 1 and
                  lines[0].startswith("tumblewick: No display could be opened (") and
                  lines[0].endswith("): the window needs a desktop session, X11 or Wayland."),
                  f"DISPLAY={display}: no display, one line and status 1 ({rc}, {err!r})")
        rc, _, err = run(tmp, lang="de_DE.UTF-8")
        check(rc == 1 and err.startswith("tumblewick: Es konnte keine Anzeige geöffnet werden"),
              f"the line is in the user's language: {err!r}")

        check(os.listdir(os.path.join(tmp, "config")) == [], "no settings file or folder was created")

    if FAILURES:
        print(f"{len(FAILURES)} check(s) failed", flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
