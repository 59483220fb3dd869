#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end: the voice and the rate chosen on the command line or in the settings file, heard
at the sound server, under Xvfb with the real espeak-ng voices.

  voice_rate_test.py <tumblewick executable> <repo root>

--voice and --rate override the settings file; a faster rate gives a shorter greeting; a bad
value in the settings file is reported in one line on standard error and the program still
starts, speaks and rolls; the file is never changed.
"""
import os
import subprocess

from e2e_test import EXE, Recorder, check, find_window, focus_window, run_session, send_keys, wait_for, WAIT

VOICE = "eSpeak NG English (America)"
RATE = 22050  # samples a second in the recording
SETTINGS = b"# written by hand\nvoice = Nobody\nrate = fast\n"


def sound_span(recorder):
    """(first, last) index of the non-zero samples, and the number of samples recorded."""
    data = recorder.samples().tobytes()
    n = len(data) // 2
    # A sample is loud where either of its bytes is non-zero; stripping zero bytes finds both ends in C.
    head = len(data) - len(data.lstrip(b"\0"))
    if head == len(data):
        return None, None, n
    return head // 2, (len(data.rstrip(b"\0")) - 1) // 2, n


def heard_and_quiet_again(recorder, quiet_seconds=1.5):
    """True once something was heard and the recording has run on in silence after it."""
    first, last, n = sound_span(recorder)
    return first is not None and n - last > quiet_seconds * RATE


def run_program(desktop, tmp, name, args, config):
    """Starts the program, waits for its greeting to end; returns (greeting length in seconds,
    the program, the recorder) with the program still running."""
    env = dict(desktop.env)
    env["XDG_CONFIG_HOME"] = config
    rec = Recorder(desktop, os.path.join(tmp, name + ".raw"))
    prog = subprocess.Popen([EXE, *args], env=env, stderr=subprocess.PIPE, text=True)
    wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
    check(wid is not None, f"{name}: the window is shown")
    done = wait_for(lambda: heard_and_quiet_again(rec), WAIT)
    check(done, f"{name}: the greeting is heard at the sound server")
    first, last, _ = sound_span(rec)
    return ((last - first) / RATE if done else None), prog, rec, wid


def finish(desktop, prog, rec, wid):
    """Esc; returns (exit status, the lines the program wrote to standard error)."""
    if wid:
        send_keys(desktop, wid, "Escape")
    try:
        code = prog.wait(timeout=WAIT)
    except subprocess.TimeoutExpired:
        prog.kill()
        code = None
    err = prog.stderr.read()
    rec.close()
    return code, [l for l in err.splitlines() if l.startswith("tumblewick:")]


def run_voice_rate(desktop, tmp):
    config = os.path.join(tmp, "config")
    os.makedirs(os.path.join(config, "tumblewick"))
    settings = os.path.join(config, "tumblewick", "tumblewick.conf")
    with open(settings, "wb") as f:
        f.write(SETTINGS)
    written = os.stat(settings).st_mtime_ns
    lengths = {}
    for rate in ("130", "400"):
        length, prog, rec, wid = run_program(desktop, tmp, "rate" + rate, ["--voice", VOICE, "--rate", rate],
                                             config)
        lengths[rate] = length
        code, lines = finish(desktop, prog, rec, wid)
        check(code == 0 and lines == [], f"--rate {rate}: the options override the file's bad values silently "
                                         f"(exit {code}, {lines})")
    slow, fast = lengths["130"], lengths["400"]
    check(slow and fast and fast < 0.75 * slow,
          f"--rate 400 speaks the greeting faster than --rate 130 ({fast} s against {slow} s)")

    # No options: the file's bad voice and rate are reported, the defaults speak, a roll is heard.
    _, prog, rec, wid = run_program(desktop, tmp, "settings", [], config)
    if wid:
        _, before, _ = sound_span(rec)
        check(focus_window(desktop, wid), "the window takes the focus")
        send_keys(desktop, wid, "F8")
        check(wait_for(lambda: sound_span(rec)[1] is not None and sound_span(rec)[1] > (before or 0), WAIT),
              "with bad settings a roll is still heard")
    code, lines = finish(desktop, prog, rec, wid)
    check(code == 0, f"with bad settings the program runs and quits normally (exit {code})")
    check(len(lines) == 2 and "'Nobody'" in lines[0] and "'fast'" in lines[1] and all(settings in l for l in lines),
          f"one line for each bad value, naming the file: {lines}")
    with open(settings, "rb") as f:
        check(f.read() == SETTINGS and os.stat(settings).st_mtime_ns == written, "the settings file is unchanged")
    check(sorted(os.listdir(os.path.join(config, "tumblewick"))) == ["tumblewick.conf"],
          "nothing else is written beside it")


if __name__ == "__main__":
    run_session("tumblewick-voice-rate-", run_voice_rate)
