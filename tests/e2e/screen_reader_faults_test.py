#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end: the real program beside a screen-reader path that is not healthy, in one
private session.

  screen_reader_faults_test.py <tumblewick executable> <repo root>

- The accessibility bus hangs (its dbus-daemon stopped): the window and the greeting still come.
- With the desktop's screen-reader flag on, speech-dispatcher is missing, has only its dummy
  output module, hangs, or its output module stops in the middle of a text: the greeting and the
  keys are heard in the program's own voice, no error box appears, the status line says why.
- Esc ends the program in each state. How long each step took is printed; the bounds on those
  times are make bench's to measure, not this test's to assert.

speech-dispatcher's audio goes to a second null sink, so that its sound and the program's own
voice are recorded apart. Every process the test started is stopped by its process id
(speech-dispatcher's, which detach, found by a marker in their environment).
"""
import os
import signal
import subprocess
import sys
import time

from e2e_test import (EXE, WAIT, Recorder, app_accessible, check, find_accessible, find_window, run_session,
                      stop_program, wait_for, xdotool)
from e2e_test import second_sink, skip
from orca_test import MARKER, marked_pids, sink_recorder, stop_marked
from staging import CannotStage, need_mount_namespace

SERVER_SINK = "speech_server_null"
OWN = "Speech: Tumblewick's own voice"


def unshared(binds, argv):
    """argv run in a mount namespace of its own, with /bin/false over each path of binds."""
    mounts = " && ".join(f"mount --bind /bin/false {b}" for b in binds)
    return ["unshare", "-m", "sh", "-c", f'{mounts} && exec "$@"', "sh", *argv]


def server_pids(marker, name):
    """The processes the test started (marked) whose command line holds name."""
    pids = []
    for pid in marked_pids(marker):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                if name.encode() in f.read():
                    pids.append(pid)
        except OSError:
            pass
    return pids


def set_screen_reader_flag(desktop, on):
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status", "string:ScreenReaderEnabled",
                    f"variant:boolean:{'true' if on else 'false'}"], env=desktop.env, capture_output=True)


def press(desktop, wid, key):
    """Focuses the window through X alone (nothing here may ask the accessibility bus) and types.
    Nothing to type into when the window did not come (a check has failed already)."""
    if wid is None:
        return
    xdotool(desktop, "windowfocus", "--sync", wid)
    xdotool(desktop, "key", key)


def escape_seconds(desktop, wid, prog):
    """Esc to the program's exit, in seconds (None when it did not end)."""
    xdotool(desktop, "windowfocus", "--sync", wid)
    time.sleep(0.3)  # the window takes keys a moment after the X focus (no window manager)
    start = time.monotonic()
    xdotool(desktop, "key", "Escape")
    try:
        prog.wait(timeout=WAIT)
    except subprocess.TimeoutExpired:
        return None
    return time.monotonic() - start


def status_line(pid):
    app = app_accessible(pid)
    label = find_accessible(app, lambda a: (a.name or "").startswith("Speech:")) if app else None
    return label.name if label is not None else None


def no_error_box(desktop):
    return find_window(desktop, "Tumblewick") is None


def run_hung_accessibility_bus(desktop, tmp):
    # First, before this process asks the accessibility bus anything (pyatspi would wait on it).
    launcher = desktop.procs[2].pid
    daemons = subprocess.run(["pgrep", "-P", str(launcher), "-x", "dbus-daemon"], capture_output=True,
                             text=True).stdout.split()
    if not check(daemons != [], "the accessibility bus's dbus-daemon is found"):
        return
    own = Recorder(desktop, os.path.join(tmp, "hung-a11y.raw"))
    prog = None
    try:
        wait_for(lambda: os.path.getsize(own.path) > 4410, WAIT)  # the recorder runs
        for pid in daemons:
            os.kill(int(pid), signal.SIGSTOP)
        start = time.monotonic()
        prog = subprocess.Popen([EXE], env=desktop.env)
        wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
        shown = time.monotonic() - start
        check(wid is not None,
              f"with the accessibility bus hung the window is shown ({shown * 1000:.0f} ms after the start)")
        heard = wait_for(lambda: own.loud_samples() > 2000, WAIT)
        greeted = time.monotonic() - start
        check(heard, f"and the greeting is heard ({greeted * 1000:.0f} ms after the start, the "
                     "recorder's own latency included)")
        if wid:
            seconds = escape_seconds(desktop, wid, prog)
            check(seconds is not None,
                  f"Esc ends the program with the accessibility bus hung ({seconds and seconds * 1000:.0f} ms)")
    finally:
        for pid in daemons:
            os.kill(int(pid), signal.SIGCONT)
        stop_program(prog)
        own.close()


class Scene:
    """The program started beside a screen reader (the desktop's flag on) in some
    speech-dispatcher state, recorded on both sinks."""

    def __init__(self, desktop, tmp, name, argv=None, env=None):
        self.desktop, self.name = desktop, name
        self.own = Recorder(desktop, os.path.join(tmp, name + "-own.raw"))
        self.server = sink_recorder(desktop, os.path.join(tmp, name + "-server.raw"), SERVER_SINK)
        wait_for(lambda: os.path.getsize(self.own.path) > 4410 and os.path.getsize(self.server.path) > 4410, WAIT)
        self.prog = subprocess.Popen(argv or [EXE], env=env or desktop.env, stderr=subprocess.PIPE, text=True)
        self.wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
        check(self.wid is not None, f"{name}: the window is shown")

    def own_heard(self, before=0, at_least=4000, timeout=WAIT):
        return wait_for(lambda: self.own.loud_samples() > before + at_least, timeout)

    def close(self):
        seconds = escape_seconds(self.desktop, self.wid, self.prog) if self.wid else None
        check(seconds is not None, f"{self.name}: Esc ends the program ({seconds and seconds * 1000:.0f} ms)")
        stop_program(self.prog)
        err = self.prog.stderr.read() if self.prog.stderr else ""
        for rec in (self.own, self.server):
            rec.close()
        return err


def greeting_in_own_voice(scene, why):
    check(scene.own_heard(), f"{scene.name}: the greeting is heard in the program's own voice")
    check(no_error_box(scene.desktop), f"{scene.name}: no error box")
    wait_for(lambda: why in (status_line(scene.prog.pid) or ""), WAIT)
    line = status_line(scene.prog.pid) or ""
    check(line.startswith(OWN + ",") and why in line, f"{scene.name}: the status line says why: {line!r}")
    before = scene.own.loud_samples()
    press(scene.desktop, scene.wid, "F8")
    check(scene.own_heard(before), f"{scene.name}: a key is heard in the program's own voice")


def start_server(desktop, binds=()):
    """speech-dispatcher started in the session (its audio on the second sink), as a screen
    reader would have started it; with binds, in a mount namespace where those are /bin/false."""
    argv = ["spd-say", "-w", "-l", "en", "-P", "message", "ready"]
    env = dict(desktop.env, PULSE_SINK=SERVER_SINK)
    subprocess.run(unshared(binds, argv) if binds else argv, env=env, timeout=60, capture_output=True)
    return wait_for(lambda: server_pids(desktop.env[MARKER], "speech-dispatcher"), WAIT)


def missing_server(desktop, tmp):
    """speech-dispatcher not installed (for the program only)."""
    need_mount_namespace()
    # The client library leaks its report of the failed start; under LeakSanitizer its frame is
    # found, and the leak suppressed (tests/lsan.supp), only with the slow unwinder.
    env = dict(desktop.env)
    if "ASAN_OPTIONS" in env:
        env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
    scene = Scene(desktop, tmp, "missing speech-dispatcher", unshared(["/usr/bin/speech-dispatcher"], [EXE]), env)
    greeting_in_own_voice(scene, "cannot be started")
    err = scene.close()
    check("cannot be started" in err, f"missing: standard error says why: {err.strip()[-200:]!r}")


def dummy_module_only(desktop, tmp):
    """Only the dummy output module: its recorded message must not be what the player hears."""
    need_mount_namespace()
    check(start_server(desktop, ["/usr/lib/speech-dispatcher-modules/sd_espeak-ng"]) != [],
          "a speech-dispatcher with only its dummy module runs")
    scene = Scene(desktop, tmp, "dummy module only")
    server_before = scene.server.loud_samples()
    greeting_in_own_voice(scene, "has no voice")
    check(scene.server.loud_samples() == server_before,
          "dummy module only: nothing of the program's is played by the dummy module")
    scene.close()


def hung_server(desktop, tmp):
    """The server hangs (stopped) before the program starts."""
    pids = start_server(desktop)
    check(pids != [], "speech-dispatcher runs")
    for pid in pids:
        os.kill(pid, signal.SIGSTOP)
    try:
        scene = Scene(desktop, tmp, "hung speech-dispatcher")
        greeting_in_own_voice(scene, "does not answer")
        scene.close()
    finally:
        for pid in pids:
            os.kill(pid, signal.SIGCONT)


def run_server_states(desktop, tmp):
    second_sink(desktop, SERVER_SINK)
    set_screen_reader_flag(desktop, True)
    try:
        for name, case in (("missing speech-dispatcher", missing_server), ("dummy module only", dummy_module_only),
                           ("hung speech-dispatcher", hung_server), ("output module stopped", output_module_stopped)):
            try:
                case(desktop, tmp)
            except CannotStage as e:
                skip(name, str(e))
            stop_marked(desktop.env[MARKER])
    finally:
        set_screen_reader_flag(desktop, False)
        check(stop_marked(desktop.env[MARKER]), "every speech-dispatcher process the test started is stopped")


def output_module_stopped(desktop, tmp):
    """The output module stops in the middle of the program's text."""
    check(start_server(desktop) != [], "speech-dispatcher runs")
    scene = Scene(desktop, tmp, "output module stopped")
    check(wait_for(lambda: scene.server.loud_samples() > 4000, WAIT),
          "output module stopped: the greeting is heard through speech-dispatcher")
    check(wait_for(lambda: (status_line(scene.prog.pid) or "").startswith("Speech: through"), WAIT),
          f"the status line says so: {status_line(scene.prog.pid)!r}")
    wait_for(lambda: False, 2.5)  # the greeting is over
    modules = server_pids(desktop.env[MARKER], "sd_espeak-ng")
    heard = scene.server.loud_samples()
    press(scene.desktop, scene.wid, "F1")  # the help text: long
    check(wait_for(lambda: scene.server.loud_samples() > heard + 4000, WAIT), "the help text begins")
    for pid in modules:
        os.kill(pid, signal.SIGSTOP)
    try:
        own_before = scene.own.loud_samples()
        start = time.monotonic()
        press(scene.desktop, scene.wid, "F8")
        heard = scene.own_heard(own_before, at_least=200, timeout=WAIT)
        seconds = time.monotonic() - start
        check(heard, f"the next key is heard in the program's own voice {seconds * 1000:.0f} ms after it")
        check(no_error_box(desktop), "output module stopped: no error box")
        scene.close()
    finally:
        for pid in modules:
            os.kill(pid, signal.SIGCONT)


def setup(desktop, tmp):
    env = dict(desktop.env)
    home = os.path.join(tmp, "home")
    os.makedirs(home)
    env.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"), XDG_DATA_HOME=os.path.join(home, ".local", "share"))
    env.pop("SPEECHD_ADDRESS", None)
    env[MARKER] = tmp
    desktop.env = env


def main():
    for tool in ("speech-dispatcher", "unshare"):
        if not subprocess.run(["sh", "-c", f"command -v {tool}"], capture_output=True).returncode == 0:
            print(f"FAIL {tool} is needed (scripts/install-deps)", flush=True)
            return 1
    run_session("tumblewick-faults-", run_hung_accessibility_bus, setup, run_server_states)


if __name__ == "__main__":
    sys.exit(main())
