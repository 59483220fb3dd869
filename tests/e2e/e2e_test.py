#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test: the real program under Xvfb, with its own session bus, accessibility
bus and a user-mode PulseAudio whose null sink is recorded.

  e2e_test.py <tumblewick executable> <repo root>

Checks what a user meets: the window captioned with the version, the greeting heard, a
roll heard and written at the top of the history (read back through the accessibility
bus), Esc quitting, and the error box when no voice is installed.
"""
import array
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from staging import SKIPPED, CannotStage  # noqa: E402

EXE, ROOT = sys.argv[1], sys.argv[2]
SINK = "tumblewick_null"
# Seconds to wait for anything the program shows, says or does: generous, for a loaded
# two-core machine running the sanitizer builds. Waits end as soon as the condition holds.
WAIT = 60
FAILURES = []
SKIPS = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        FAILURES.append(what)
    return condition


def wait_for(predicate, timeout, step=0.05):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(step)
    return predicate()


class Desktop:
    """Xvfb, a session bus, the accessibility bus and a sound server, all private."""

    def __init__(self, tmp):
        self.tmp = tmp
        self.procs = []
        env = dict(os.environ)
        for var in ("AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
            env.pop(var, None)
        # The desktop's settings in memory: a test that turns the screen-reader flag on (the bus
        # launcher keeps it in GSettings) never changes the user's.
        env["GSETTINGS_BACKEND"] = "memory"
        env["XDG_RUNTIME_DIR"] = os.path.join(tmp, "xdg")
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        # The history the program keeps across sessions goes to the session's folder, never
        # to the user's own.
        env["XDG_STATE_HOME"] = os.path.join(tmp, "state")
        env["XAUTHORITY"] = os.path.join(tmp, "Xauthority")
        open(env["XAUTHORITY"], "w").close()
        read_fd, write_fd = os.pipe()
        # -noreset: by default the server resets whenever its last client leaves (every xdotool
        # call here is a client), and drops a client that connects during the reset.
        self.procs.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env))
        os.close(write_fd)
        display = b""
        while not display.endswith(b"\n"):
            chunk = os.read(read_fd, 16)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            display += chunk
        os.close(read_fd)
        env["DISPLAY"] = ":" + display.decode().strip()
        bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--address=unix:path=" + os.path.join(tmp, "bus"),
             "--print-address"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
        self.procs.append(bus)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        launcher = shutil.which("at-spi-bus-launcher") or "/usr/libexec/at-spi-bus-launcher"
        self.procs.append(subprocess.Popen([launcher, "--launch-immediately", "--a11y=1"], env=env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.pulse_dir = os.path.join(tmp, "pulse")
        out = subprocess.run([os.path.join(ROOT, "scripts", "test-sound-server"), "start", self.pulse_dir],
                             check=True, capture_output=True, text=True, env=env).stdout
        for line in out.splitlines():
            key, _, value = line.partition("=")
            env[key] = value
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env["QT_QPA_PLATFORM"] = "xcb"
        self.env = env
        # pyatspi in this process talks to the same private buses.
        os.environ["DISPLAY"] = env["DISPLAY"]
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = env["DBUS_SESSION_BUS_ADDRESS"]
        # The program and pyatspi find the accessibility bus through the launcher's name on the
        # session bus; the registry on it is started on demand.
        if not wait_for(lambda: self._session_name_owned("org.a11y.Bus"), WAIT):
            raise RuntimeError("the accessibility bus launcher did not start")

    def _session_name_owned(self, name):
        out = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
                              "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                             env=self.env, capture_output=True, text=True).stdout
        return out.split() == ["boolean", "true"]

    def close(self):
        subprocess.run([os.path.join(ROOT, "scripts", "test-sound-server"), "stop", self.pulse_dir],
                       env=self.env, check=False)
        for p in reversed(self.procs):
            p.terminate()
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()


class Recorder:
    """Records the null sink's monitor; every non-zero sample is sound that was played."""

    def __init__(self, desktop, path):
        self.path = path
        self.out = open(path, "wb")
        self.proc = subprocess.Popen(
            ["parec", "-d", SINK + ".monitor", "--raw", "--format=s16le", "--rate=22050", "--channels=1",
             "--latency-msec=10"], stdout=self.out, env=desktop.env)

    def samples(self):
        """Every whole sample recorded so far."""
        self.out.flush()
        with open(self.path, "rb") as f:
            data = f.read()
        return array.array("h", data[:len(data) // 2 * 2])

    def loud_samples(self):
        # Counted in C: the tests poll this, and a loop in Python would take a core of a small machine.
        data = self.samples()
        return len(data) - data.count(0)

    def close(self):
        self.proc.terminate()
        self.proc.wait(timeout=5)
        self.out.close()


def second_sink(desktop, name):
    """Loads another null sink (the format of the first) into the session's sound server, for a
    second voice recorded apart; CannotStage when the server will not have one."""
    done = subprocess.run(["pactl", "load-module", "module-null-sink", f"sink_name={name}", "format=s16le",
                           "rate=22050", "channels=1"], env=desktop.env, capture_output=True, text=True)
    if done.returncode != 0:
        raise CannotStage(f"no second sound sink could be loaded ({(done.stderr or done.stdout).strip()})")


def xdotool(desktop, *args):
    return subprocess.run(["xdotool", *args], env=desktop.env, capture_output=True, text=True).stdout.split()


def find_window(desktop, name):
    ids = xdotool(desktop, "search", "--onlyvisible", "--name", "^" + re.escape(name) + "$")
    return ids[0] if ids else None


def focus_window(desktop, wid, timeout=WAIT):
    """Gives the window the X focus and waits until the X server reports it focused and the
    program itself takes the window as active: Qt drops keys that come before that."""
    xdotool(desktop, "windowfocus", "--sync", wid)
    pid = wait_for(lambda: xdotool(desktop, "getwindowpid", wid), timeout)
    pid = int(pid[0]) if pid else None
    name = subprocess.run(["xdotool", "getwindowname", wid], env=desktop.env, capture_output=True,
                          text=True).stdout.rstrip("\n")

    def focused():
        if xdotool(desktop, "getwindowfocus", "-f") != [wid]:
            # Something else took it (or nothing had it yet): ask again.
            xdotool(desktop, "windowfocus", wid)
            return False
        app = app_accessible(pid) if pid is not None else None
        try:
            frames = [app.getChildAtIndex(i) for i in range(app.childCount)] if app is not None else []
            active = [f for f in frames if f is not None and f.getState().contains(pyatspi.STATE_ACTIVE)]
            # The window itself where its caption tells it apart, else any window of the program.
            return any(f.name == name for f in active) or (active and not any(f.name == name for f in frames))
        except Exception:
            return False

    return bool(wait_for(focused, timeout))


def send_keys(desktop, wid, *keys):
    """Types keys into the window as a user would: focuses it, waits until it has the focus
    (focus_window), then sends them through XTEST to the focused window. A key sent to the
    window as a synthetic event is not always taken. Returns whether the focus was confirmed."""
    focused = focus_window(desktop, wid)
    if not focused:
        print(f"note: window {wid} did not take the focus; typing all the same", flush=True)
    xdotool(desktop, "key", *keys)
    return focused


def quit_with_escape(desktop, wid, prog):
    """Presses Esc in the window and waits for the program to end: its exit status, or None when
    it did not end within the suite's wait."""
    send_keys(desktop, wid, "Escape")
    try:
        return prog.wait(timeout=WAIT)
    except subprocess.TimeoutExpired:
        return None


def finish_program(desktop, prog, rec, wid):
    """Esc in the window (where it was found), then the program's exit status (None when it did
    not end within the suite's wait) and what it wrote to standard error; the recorder is closed."""
    if wid:
        code = quit_with_escape(desktop, wid, prog)
    else:
        try:
            code = prog.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            code = None
    stop_program(prog)
    err = prog.stderr.read()
    rec.close()
    return code, err


def app_accessible(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def find_accessible(root, predicate):
    if root is None:
        return None
    try:
        if predicate(root):
            return root
        for i in range(root.childCount):
            found = find_accessible(root.getChildAtIndex(i), predicate)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def accessible_text(acc):
    try:
        text = acc.queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return None


def start_program(desktop, extra_env=None):
    env = dict(desktop.env)
    env.update(extra_env or {})
    return subprocess.Popen([EXE], env=env)


def stop_program(prog, timeout=WAIT):
    """Ends the program if it still runs: asks it to stop, and kills it if it does not."""
    if prog is None or prog.poll() is not None:
        return
    prog.terminate()
    try:
        prog.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        prog.kill()
        prog.wait()


def run_normal(desktop, tmp):
    rec = Recorder(desktop, os.path.join(tmp, "monitor.raw"))
    prog = start_program(desktop)
    try:
        wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), WAIT)
        check(wid is not None, "a window captioned 'Tumblewick 1.2' is shown")
        if wid is None:
            return
        check(wait_for(lambda: rec.loud_samples() > 2000, WAIT), "the greeting is heard at the sound server")
        app = wait_for(lambda: app_accessible(prog.pid), WAIT)
        check(app is not None, "the program is on the accessibility bus")
        history = wait_for(lambda: find_accessible(app, lambda a: a.name == "History"), WAIT)
        check(history is not None, "the history pane is found by its accessible name")
        d20 = find_accessible(app, lambda a: a.name == "D20" and a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        check(d20 is not None, "a screen reader finds the keypad button 'D20'")
        heard_before = rec.loud_samples()
        send_keys(desktop, wid, "F8")
        pattern = re.compile(r"^1d20( rolled \d+|rolled a natural 20\. Good job master!|rolled a natural one\. Yuck\.)$")

        def first_line():
            text = accessible_text(history) if history is not None else None
            return text.strip().splitlines()[0] if text and text.strip() else None

        line = wait_for(first_line, WAIT)
        check(line is not None and pattern.match(line) is not None, f"F8 rolls one d20 into the history: {line!r}")
        check(wait_for(lambda: rec.loud_samples() > heard_before + 4000, WAIT), "the roll is heard")
        send_keys(desktop, wid, "F4", "F4")
        line2 = wait_for(lambda: (first_line() if first_line() != line else None), WAIT)
        check(line2 is not None and re.match(r"^2d6 rolled ([2-9]|1[0-2])$", line2) is not None,
              f"F4 twice stacks two d6, newest line on top: {line2!r}")
        heard_before = rec.loud_samples()
        send_keys(desktop, wid, "Return")
        check(wait_for(lambda: rec.loud_samples() > heard_before + 4000, WAIT), "Enter repeats the last roll aloud")
        code = quit_with_escape(desktop, wid, prog)
        check(code == 0, f"Esc ends the program (exit code {code})")
    finally:
        stop_program(prog)
        rec.close()


def run_without_voices(desktop, tmp):
    empty = os.path.join(tmp, "no-voices")
    os.makedirs(empty)
    prog = start_program(desktop, {"ESPEAK_DATA_PATH": empty})
    try:
        expected = ("Could not initialize speech engine, please correct the problem and try again. "
                    "(No speech engines installed.)")
        app = wait_for(lambda: app_accessible(prog.pid), WAIT)
        check(app is not None, "without voices the program still starts")
        label = wait_for(lambda: find_accessible(app, lambda a: a.name == expected or accessible_text(a) == expected), WAIT)
        check(label is not None, "without voices the error box says why")
        box = wait_for(lambda: find_window(desktop, "Tumblewick"), WAIT)
        check(box is not None, "the error box is captioned with the application title 'Tumblewick'")
        if box:
            send_keys(desktop, box, "Return")
        check(prog.poll() is None, "the program keeps running after the box")
    finally:
        stop_program(prog)


def skip(case, reason):
    """Reports a case that cannot be staged here; the script goes on with the others."""
    print(f"SKIP {case}: {reason}", flush=True)
    SKIPS.append(case)


def run_session(prefix, *scenarios):
    """Runs each scenario(desktop, tmp) in one private desktop session under a fresh temporary
    folder, removes both, and ends the script: status 1 when a check failed, else SKIPPED when
    a case could not be staged here (a scenario that raised CannotStage), else 0."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    tmp = tempfile.mkdtemp(prefix=prefix)
    desktop = Desktop(tmp)
    try:
        for scenario in scenarios:
            try:
                scenario(desktop, tmp)
            except CannotStage as e:
                skip(scenario.__name__, str(e))
    finally:
        desktop.close()
        shutil.rmtree(tmp, ignore_errors=True)
    sys.exit(exit_status())


def exit_status():
    """1 when a check failed, SKIPPED when a case was skipped, else 0; says which."""
    if FAILURES:
        print(f"{len(FAILURES)} check(s) failed", flush=True)
        return 1
    if SKIPS:
        print(f"{len(SKIPS)} case(s) skipped: {', '.join(SKIPS)}", flush=True)
        return SKIPPED
    return 0


if __name__ == "__main__":
    run_session("tumblewick-e2e-", run_normal, run_without_voices)
