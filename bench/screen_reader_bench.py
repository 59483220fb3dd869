#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Benchmark (make bench): the real program beside an unhealthy screen-reader path, in a
private desktop session (Xvfb, buses, sound server) like the end-to-end tests'.

  screen_reader_bench.py <tumblewick executable> <repo root> [runs]

Rows (milliseconds, median with min-max over the runs):
- launch to the greeting's first sample, with the accessibility bus hung and without, and
  beside a screen reader whose speech-dispatcher hangs (the own voice answers);
- Esc to the process's exit, with speech-dispatcher healthy, hung, its output module stalled,
  killed, and with the program's own voice;
- a key to its first sample once the output module stalled mid-text (the own voice answers).
Sounds are timed by polling the sink's recorder every 5 ms: its own latency is included.
"""
import array
import os
import signal
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
RUNS = int(sys.argv[3]) if len(sys.argv) > 3 else 1
sys.argv = sys.argv[:3]

from e2e_test import EXE, WAIT, Desktop, Recorder, find_window, second_sink, stop_program, wait_for  # noqa: E402
from orca_test import MARKER, stop_marked  # noqa: E402
from screen_reader_faults_test import (SERVER_SINK, escape_seconds, press, server_pids, set_screen_reader_flag,  # noqa: E402
                                       setup, start_server)

ROWS = []


def row(what, values):
    values = [v for v in values if v is not None]
    if not values:
        ROWS.append(f"{what:<66} {'no result':>24}")
        return
    ms = [v * 1000 for v in values]
    ROWS.append(f"{what:<66} {statistics.median(ms):8.1f} ({min(ms):.1f}-{max(ms):.1f}) ms, {len(ms)} runs")


def first_sound(rec, since, timeout=WAIT):
    """Seconds from since until a loud sample is recorded after the call (only what comes after
    the call is read, so that a poll costs little)."""
    rec.out.flush()
    offset = os.path.getsize(rec.path) // 2 * 2
    end = time.monotonic() + timeout
    with open(rec.path, "rb") as f:
        f.seek(offset)
        while time.monotonic() < end:
            rec.out.flush()
            chunk = f.read()
            if len(chunk) % 2:
                f.seek(-1, os.SEEK_CUR)
                chunk = chunk[:-1]
            if chunk and array.array("h", chunk).count(0) < len(chunk) // 2:
                return time.monotonic() - since
            time.sleep(0.005)
    return None


def unmarked_recorder(desktop, path):
    """A recorder that outlives the clean-ups of marked processes between the runs."""
    saved = desktop.env
    desktop.env = {k: v for k, v in saved.items() if k != MARKER}
    try:
        return Recorder(desktop, path)
    finally:
        desktop.env = saved


def launch(desktop, rec, argv=None):
    start = time.monotonic()
    prog = subprocess.Popen(argv or [EXE], env=desktop.env, stderr=subprocess.DEVNULL)
    greeting = first_sound(rec, start)
    wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
    return prog, wid, greeting


def quit_time(desktop, prog, wid):
    seconds = escape_seconds(desktop, wid, prog) if wid else None
    stop_program(prog)
    return seconds


def bench_accessibility_bus(desktop, tmp):
    launcher = desktop.procs[2].pid
    daemons = subprocess.run(["pgrep", "-P", str(launcher), "-x", "dbus-daemon"], capture_output=True,
                             text=True).stdout.split()
    rec = Recorder(desktop, os.path.join(tmp, "launch.raw"))
    wait_for(lambda: os.path.getsize(rec.path) > 4410, WAIT)
    try:
        for hung in (False, True):
            greetings, exits = [], []
            for _ in range(RUNS):
                if hung:
                    for pid in daemons:
                        os.kill(int(pid), signal.SIGSTOP)
                try:
                    prog, wid, greeting = launch(desktop, rec)
                    wait_for(lambda: False, 1.5)  # the greeting is over
                    greetings.append(greeting)
                    exits.append(quit_time(desktop, prog, wid))
                finally:
                    for pid in daemons:
                        os.kill(int(pid), signal.SIGCONT)
            state = "accessibility bus hung" if hung else "healthy desktop"
            row(f"launch -> first sample of the greeting ({state})", greetings)
            if not hung:
                row("Esc -> exit (own voice, no screen reader)", exits)
            else:
                row("Esc -> exit (accessibility bus hung)", exits)
    finally:
        rec.close()


def bench_server_states(desktop, tmp):
    set_screen_reader_flag(desktop, True)
    own = unmarked_recorder(desktop, os.path.join(tmp, "own.raw"))
    wait_for(lambda: os.path.getsize(own.path) > 4410, WAIT)
    marker = desktop.env[MARKER]
    try:
        healthy, hung, stalled, killed, key_after_stall, greeting_hung = [], [], [], [], [], []
        for _ in range(RUNS):
            start_server(desktop)
            servers = server_pids(marker, "--spawn")
            for pid in servers:
                os.kill(pid, signal.SIGSTOP)
            try:
                prog, wid, greeting = launch(desktop, own)
                greeting_hung.append(greeting)
                wait_for(lambda: False, 2)
                quit_time(desktop, prog, wid)
            finally:
                for pid in servers:
                    os.kill(pid, signal.SIGCONT)
            prog, wid, _ = launch(desktop, own)
            wait_for(lambda: False, 3)
            healthy.append(quit_time(desktop, prog, wid))

            prog, wid, _ = launch(desktop, own)
            wait_for(lambda: False, 3)
            servers = server_pids(marker, "--spawn")
            for pid in servers:
                os.kill(pid, signal.SIGSTOP)
            hung.append(quit_time(desktop, prog, wid))
            for pid in servers:
                os.kill(pid, signal.SIGCONT)

            prog, wid, _ = launch(desktop, own)
            wait_for(lambda: False, 3)
            press(desktop, wid, "F1")  # a long text
            wait_for(lambda: False, 0.8)
            modules = server_pids(marker, "sd_espeak-ng")
            for pid in modules:
                os.kill(pid, signal.SIGSTOP)
            start = time.monotonic()
            press(desktop, wid, "F8")
            key_after_stall.append(first_sound(own, start))
            wait_for(lambda: False, 1)
            stalled.append(quit_time(desktop, prog, wid))
            for pid in modules:
                os.kill(pid, signal.SIGCONT)

            prog, wid, _ = launch(desktop, own)
            wait_for(lambda: False, 3)
            for pid in server_pids(marker, "speech-dispatcher"):  # the server and its modules
                os.kill(pid, signal.SIGKILL)
            wait_for(lambda: not server_pids(marker, "speech-dispatcher"), WAIT)
            killed.append(quit_time(desktop, prog, wid))
            if server_pids(marker, "speech-dispatcher"):
                print("note: a speech-dispatcher was started while quitting", flush=True)
            stop_marked(marker)
        row("launch -> first sample of the greeting (speech-dispatcher hung)", greeting_hung)
        row("Esc -> exit (beside a screen reader, speech-dispatcher healthy)", healthy)
        row("Esc -> exit (speech-dispatcher hung)", hung)
        row("Esc -> exit (its output module stalled mid-text)", stalled)
        row("Esc -> exit (speech-dispatcher killed)", killed)
        row("key -> first sample after the output module stalled (own voice)", key_after_stall)
    finally:
        own.close()
        set_screen_reader_flag(desktop, False)
        stop_marked(marker)


def main():
    import shutil
    import tempfile
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))  # the session is still closed
    tmp = tempfile.mkdtemp(prefix="tumblewick-srbench-")
    desktop = Desktop(tmp)
    try:
        bench_accessibility_bus(desktop, tmp)
        setup(desktop, tmp)
        second_sink(desktop, SERVER_SINK)  # speech-dispatcher's, recorded apart
        bench_server_states(desktop, tmp)
    finally:
        desktop.close()
        shutil.rmtree(tmp, ignore_errors=True)
    for line in ROWS:
        print(line, flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
