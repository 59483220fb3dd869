#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Benchmark (make bench): the rolls shared with the table, through the real program in a private
desktop session (Xvfb, buses, sound server) beside a chat of our own on the loopback address
(tests/support/chat_server.py, HTTPS with a test certificate authority).

  share_bench.py <tumblewick executable> <repo root> [runs]

Rows (milliseconds, median with min-max over the runs):
- Enter on a typed roll to its post's arrival at the chat;
- F8 to its post's arrival (the 550 ms wait for more dice included);
- a die key to its first sample (once all is quiet), with the chat healthy and hung;
- Esc to the process's exit, with the chat healthy and hung (a post in flight).
The chat logs each post's arrival on the same monotonic clock as this script's; a key's time is
taken just before it is sent through XTEST, and a sound's by polling the sink's recorder.
"""
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
RUNS = int(sys.argv[3]) if len(sys.argv) > 3 else 10
sys.argv = sys.argv[:3]

from e2e_test import WAIT, Desktop, Recorder, find_window, focus_window, stop_program, wait_for, xdotool  # noqa: E402
from share_test import Chat, start  # noqa: E402
from odds_test import quiet  # noqa: E402
from screen_reader_bench import first_sound  # noqa: E402

ROWS = []


def row(what, values):
    values = [v for v in values if v is not None]
    if not values:
        ROWS.append(f"{what:<52} {'no result':>24}")
        return
    ms = [v * 1000 for v in values]
    ROWS.append(f"{what:<52} {statistics.median(ms):8.1f} ({min(ms):.1f}-{max(ms):.1f}) ms, {len(ms)} runs")


def key_at(desktop, wid, *keys):
    """Sends keys once the window has the focus; the time just before the last is sent."""
    focus_window(desktop, wid)
    if len(keys) > 1:
        xdotool(desktop, "key", *keys[:-1])
    sent = time.monotonic()
    xdotool(desktop, "key", keys[-1])
    return sent


def arrival(chat, path, count):
    posts = wait_for(lambda: len(chat.posts(path)) >= count and chat.posts(path), WAIT)
    return posts[count - 1]["time"] if posts else None


def quit_time(desktop, wid, prog):
    sent = key_at(desktop, wid, "Escape")
    try:
        prog.wait(timeout=WAIT)
    except subprocess.TimeoutExpired:
        return None
    return time.monotonic() - sent


def launch(desktop, tmp, chat, name, path):
    prog, _, _ = start(desktop, tmp, chat, name, path)
    wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
    return prog, wid


def bench_healthy(desktop, tmp, chat):
    rec = Recorder(desktop, os.path.join(tmp, "healthy.raw"))
    path = "/bench/1/204"
    prog, wid = launch(desktop, tmp, chat, "healthy", path)
    typed, f8, keys = [], [], []
    try:
        wait_for(lambda: rec.loud_samples() > 2000, WAIT)
        posted = 0
        for _ in range(RUNS):
            key_at(desktop, wid, "slash")
            time.sleep(0.2)
            sent = key_at(desktop, wid, "1", "d", "2", "0", "Return")
            posted += 1
            came = arrival(chat, path, posted)
            typed.append(came - sent if came else None)
            time.sleep(0.2)
        for _ in range(RUNS):
            sent = key_at(desktop, wid, "F8")
            posted += 1
            came = arrival(chat, path, posted)
            f8.append(came - sent if came else None)
            time.sleep(0.2)
        for _ in range(RUNS):
            quiet(rec, 0.4)
            keys.append(first_sound(rec, key_at(desktop, wid, "F4")))
            posted += 1
            arrival(chat, path, posted)
        row("Enter on a typed roll to its post at the chat", typed)
        row("F8 to its post at the chat (550 ms wait included)", f8)
        row("chat healthy: a die key to its first sample", keys)
        row("Esc to exit, chat healthy", [quit_time(desktop, wid, prog)])
    finally:
        stop_program(prog)
        rec.close()


def bench_hung(desktop, tmp, chat):
    keys, escapes = [], []
    for run in range(RUNS):
        rec = Recorder(desktop, os.path.join(tmp, f"hung-{run}.raw"))
        path = f"/bench/hung{run}/hang"
        prog, wid = launch(desktop, tmp, chat, f"hung-{run}", path)
        try:
            wait_for(lambda: rec.loud_samples() > 2000, WAIT)
            key_at(desktop, wid, "F8")
            wait_for(lambda: chat.posts(path), WAIT)  # the chat has it, and does not answer
            quiet(rec, 0.4)
            sent = key_at(desktop, wid, "F4")
            heard = first_sound(rec, sent)
            keys.append(heard)
            time.sleep(0.7)
            escapes.append(quit_time(desktop, wid, prog))
        finally:
            stop_program(prog)
            rec.close()
    row("chat hung: a die key to its first sample", keys)
    row("chat hung: Esc to exit", escapes)


def main():
    import tempfile
    import shutil
    tmp = tempfile.mkdtemp(prefix="tumblewick-share-bench-")
    desktop = Desktop(tmp)
    chat = Chat(os.path.join(tmp, "chat"))
    try:
        bench_healthy(desktop, tmp, chat)
        bench_hung(desktop, tmp, chat)
    finally:
        chat.close()
        desktop.close()
        shutil.rmtree(tmp, ignore_errors=True)
    for line in ROWS:
        print(line, flush=True)


if __name__ == "__main__":
    main()
