#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the rolls shared with the table: the real program under Xvfb with its own
buses and sound server, and a chat of our own on the loopback address (tests/support/
chat_server.py: HTTPS with a certificate authority made for the run, which the program is
pointed at through TUMBLEWICK_SHARE_CA_FILE, never the system's store).

  share_test.py <tumblewick executable> <repo root>

F8 and a typed roll each reach the chat with the exact history line and the player's name; the
settings file is made readable by its owner alone and standard error names the chat's host, never
its address; Ctrl+T on a roll already posted answers aloud and posts nothing more. With the chat
hung, the keys still answer and roll, and Esc ends the program; rolls it never takes are given
up after 30 seconds, shown in the status line, and Ctrl+T shares the last one again. The times are printed; their
bounds are the benchmark's (make bench).
"""
import json
import os
import re
import stat
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e_test  # noqa: E402
from e2e_test import (Recorder, accessible_text, app_accessible, check, find_accessible,  # noqa: E402
                      find_window, run_session, send_keys, stop_program, wait_for, WAIT)

CHAT_SERVER = os.path.join(e2e_test.ROOT, "tests", "support", "chat_server.py")


class Chat:
    """The chat of our own, and the posts it logged."""

    def __init__(self, folder):
        self.folder = folder
        self.proc = subprocess.Popen(["/usr/bin/python3", CHAT_SERVER, folder], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True)
        self.port = int(self.proc.stdout.readline().split()[1])
        self.ca = self.proc.stdout.readline().split()[1]

    def url(self, path):
        return f"https://127.0.0.1:{self.port}{path}"

    def posts(self, path):
        try:
            with open(os.path.join(self.folder, "posts.jsonl")) as f:
                posts = [json.loads(line) for line in f if line.strip()]
        except OSError:
            return []
        return [p for p in posts if p["path"] == path]

    def switch(self, path, answers):
        """Posts to path answer as answers would from now on."""
        self.proc.stdin.write(f"switch {path} {answers}\n")
        self.proc.stdin.flush()
        return self.proc.stdout.readline().strip() == f"switched {path}"

    def close(self):
        self.proc.stdin.close()
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def start(desktop, tmp, chat, name, path, again=False):
    """Starts the program with a settings file naming the chat at path (again: the same files as
    the start before, its history kept)."""
    config = os.path.join(tmp, name)
    settings = os.path.join(config, "tumblewick", "tumblewick.conf")
    if not again:
        os.makedirs(os.path.join(config, "tumblewick"))
        with open(settings, "w") as f:
            f.write(f"# the table's chat\n[share]\nurl = {chat.url(path)}\nname = Aria\nformat = discord\n")
        os.chmod(settings, 0o644)
    env = dict(desktop.env)
    env["XDG_CONFIG_HOME"] = config
    env["XDG_STATE_HOME"] = os.path.join(config, "state")  # a history of its own: no earlier rolls
    env["TUMBLEWICK_SHARE_CA_FILE"] = chat.ca
    stderr_path = os.path.join(tmp, name + ("-again" if again else "") + "-stderr.txt")
    with open(stderr_path, "w") as stderr:
        prog = subprocess.Popen([e2e_test.EXE], env=env, stderr=stderr)
    return prog, settings, stderr_path


def window_parts(desktop, prog, rec):
    wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
    check(wid is not None, "the window is shown")
    if wid is None:
        return None, None, None
    check(wait_for(lambda: rec.loud_samples() > 2000, WAIT), "the greeting is heard")
    app = wait_for(lambda: app_accessible(prog.pid), WAIT)
    history = wait_for(lambda: find_accessible(app, lambda a: a.name == "History"), WAIT) if app else None
    check(history is not None, "the history pane is found on the accessibility bus")
    return wid, app, history


def first_line(history):
    """The history's newest line as the roll wrote it: the pane keeps the words of a die with it
    by no-break spaces, which the chat gets as plain ones."""
    text = accessible_text(history)
    return text.strip().splitlines()[0].replace("\u00a0", " ") if text and text.strip() else None


def status_line(app):
    label = find_accessible(app, lambda a: (a.name or "").startswith("Speech:"))
    return label.name if label is not None else ""


def run_shared(desktop, tmp):
    chat = Chat(os.path.join(tmp, "chat"))
    rec = Recorder(desktop, os.path.join(tmp, "share-monitor.raw"))
    path = "/api/webhooks/1/204"
    prog, settings, stderr_path = start(desktop, tmp, chat, "shared", path)
    try:
        wid, app, history = window_parts(desktop, prog, rec)
        if history is None:
            return
        mode = stat.S_IMODE(os.stat(settings).st_mode)
        check(mode == 0o600, f"the settings file holding the chat's address is made mode 0600: {oct(mode)}")
        with open(stderr_path) as f:
            errors = f.read()
        check("/api/webhooks" not in errors and f":{chat.port}" not in errors,
              f"standard error never shows the chat's address: {errors!r}")
        check("mode 0600" in errors, f"standard error says the file's mode was changed: {errors!r}")

        def contents():
            return [json.loads(p["body"]).get("content") for p in chat.posts(path)]

        sent = time.monotonic()
        send_keys(desktop, wid, "F8")
        line = wait_for(lambda: first_line(history), WAIT)
        check(line is not None and re.match(r"^1d20( rolled \d+|rolled a natural (20|one)\..*)$", line) is not None,
              f"F8 rolls a d20 into the history: {line!r}")
        posted = wait_for(lambda: contents(), WAIT)
        print(f"note: F8 to its post at the chat: {(time.monotonic() - sent) * 1000:.0f} ms "
              "(polled; make bench measures it)", flush=True)
        check(posted == [f"Aria: {line}"], f"F8's roll reaches the chat as its history line, named: {posted!r}")
        body = json.loads(chat.posts(path)[0]["body"]) if chat.posts(path) else {}
        check(body.get("username") == "Aria", f"Discord's form names the player: {body!r}")

        def line_focused():
            entry = find_accessible(app, lambda a: a.name == "Roll" and a.getRole() == pyatspi.ROLE_TEXT)
            return entry is not None and entry.getState().contains(pyatspi.STATE_FOCUSED)

        send_keys(desktop, wid, "slash")
        check(wait_for(line_focused, WAIT), "/ opens the roll line")
        send_keys(desktop, wid, "1", "d", "2", "0", "plus", "5", "space", "a", "d", "v")
        sent = time.monotonic()
        send_keys(desktop, wid, "Return")
        typed = wait_for(lambda: (first_line(history) if first_line(history) != line else None), WAIT)
        check(typed is not None and re.match(r"^1d20\+5 adv rolled .* \[\d+( dropped)?, \d+( dropped)?\]$", typed) is not None,
              f"the typed roll is written with its dice: {typed!r}")
        posted = wait_for(lambda: len(contents()) >= 2 and contents(), WAIT)
        print(f"note: Enter on the typed roll to its post: {(time.monotonic() - sent) * 1000:.0f} ms", flush=True)
        check(posted and posted[-1] == f"Aria: {typed}", f"the typed roll reaches the chat exactly: {posted!r}")
        check(wait_for(lambda: "Shared with the table." in status_line(app), WAIT),
              f"the status line shows the last post was taken: {status_line(app)!r}")

        heard = rec.loud_samples()
        send_keys(desktop, wid, "ctrl+t")
        check(wait_for(lambda: rec.loud_samples() > heard + 1000, WAIT), "Ctrl+T on a roll posted is answered aloud")
        time.sleep(0.5)
        check(len(chat.posts(path)) == 2, f"and nothing is posted twice: {len(chat.posts(path))} posts")

        code = e2e_test.quit_with_escape(desktop, wid, prog)
        check(code == 0, f"Esc ends the program (exit code {code})")

        # Started again: the rolls kept from before are shown, and not posted again.
        prog, _, _ = start(desktop, tmp, chat, "shared", path, again=True)
        wid, app, history = window_parts(desktop, prog, rec)
        if history is None:
            return
        check(wait_for(lambda: typed in (accessible_text(history) or "").replace("\u00a0", " "), WAIT),
              "after a restart the earlier rolls are in the history")
        time.sleep(1.0)
        check(len(chat.posts(path)) == 2, f"and nothing kept from before is posted: {len(chat.posts(path))} posts")
        code = e2e_test.quit_with_escape(desktop, wid, prog)
        check(code == 0, f"Esc ends the restarted program (exit code {code})")
    finally:
        stop_program(prog)
        rec.close()
        chat.close()


def run_hung(desktop, tmp):
    chat = Chat(os.path.join(tmp, "hung-chat"))
    rec = Recorder(desktop, os.path.join(tmp, "hung-monitor.raw"))
    path = "/api/webhooks/2/hang"
    prog, _, _ = start(desktop, tmp, chat, "hung", path)
    try:
        wid, app, history = window_parts(desktop, prog, rec)
        if history is None:
            return
        send_keys(desktop, wid, "F8")
        line = wait_for(lambda: first_line(history), WAIT)
        check(line is not None, f"F8 rolls with the chat hung: {line!r}")
        check(wait_for(lambda: chat.posts(path), WAIT), "the post reached the chat, which does not answer")
        heard = rec.loud_samples()
        send_keys(desktop, wid, "F4", "F4")
        check(wait_for(lambda: rec.loud_samples() > heard + 1000, WAIT), "the next keys are heard while it hangs")
        second = wait_for(lambda: (first_line(history) if first_line(history) != line else None), WAIT)
        check(second is not None and second.startswith("2d6 rolled "), f"and they roll: {second!r}")
        pressed = time.monotonic()
        code = e2e_test.quit_with_escape(desktop, wid, prog)
        print(f"note: Esc to exit with the chat hung: {(time.monotonic() - pressed) * 1000:.0f} ms "
              "(make bench measures it)", flush=True)
        check(code == 0, f"Esc ends the program with the chat hung (exit code {code})")
    finally:
        stop_program(prog)
        rec.close()
        chat.close()


def run_given_up(desktop, tmp):
    """Two rolls the hung chat never takes: given up after the stated 30 seconds, shown in the
    status line and named on standard error by the chat's host; once the chat answers again,
    Ctrl+T shares the roll last heard."""
    chat = Chat(os.path.join(tmp, "dead-chat"))
    rec = Recorder(desktop, os.path.join(tmp, "dead-monitor.raw"))
    path = "/api/webhooks/3/hang"
    prog, _, stderr_path = start(desktop, tmp, chat, "dead", path)
    try:
        wid, app, history = window_parts(desktop, prog, rec)
        if history is None:
            return
        send_keys(desktop, wid, "F8")
        line = wait_for(lambda: first_line(history), WAIT)
        send_keys(desktop, wid, "F4")
        second = wait_for(lambda: (first_line(history) if first_line(history) != line else None), WAIT)
        check(second is not None, f"two rolls while the chat hangs: {line!r}, {second!r}")
        given_up = "Not shared: the chat did not answer."
        check(wait_for(lambda: given_up in status_line(app), 30 + WAIT),
              f"after 30 seconds the status line says the post was given up: {status_line(app)!r}")

        def errors():
            with open(stderr_path) as f:
                return f.read()
        check(wait_for(lambda: errors().count("the chat at 127.0.0.1: no answer within 30 seconds") == 2, WAIT),
              f"standard error names the chat's host for each roll given up: {errors()!r}")
        check("/api/webhooks" not in errors(), "and never its address")

        check(chat.switch(path, "204"), "the chat answers again")
        before = len(chat.posts(path))
        send_keys(desktop, wid, "ctrl+t")
        posts = wait_for(lambda: [p for p in chat.posts(path)[before:]
                                  if json.loads(p["body"])["content"] == f"Aria: {second}"], WAIT)
        check(bool(posts), f"Ctrl+T shares the roll last heard again, and it is taken: {second!r}")
        check(wait_for(lambda: "Shared with the table." in status_line(app), WAIT),
              f"the status line shows it was taken: {status_line(app)!r}")
        code = e2e_test.quit_with_escape(desktop, wid, prog)
        check(code == 0, f"Esc ends the program (exit code {code})")
    finally:
        stop_program(prog)
        rec.close()
        chat.close()


if __name__ == "__main__":
    run_session("tumblewick-share-", run_shared, run_hung, run_given_up)
