# SPDX-License-Identifier: GPL-3.0-or-later
"""What a test script needs of this machine to stage a case, and how it says when it cannot.

A case that needs something the machine cannot give (a mount namespace, a PID namespace, a
second sound sink, an Orca of the test's own) raises CannotStage with a one-line reason; the
script reports the case skipped, runs its other cases, and exits with SKIPPED, which ctest
takes as 'skipped' (SKIP_RETURN_CODE).

Orca allows one instance per user: started while another Orca of the same user runs (the
developer's own screen reader, or another test's), it says so and exits, and with --replace it
would stop the other. start_orca runs the test's Orca in a PID namespace of its own, where no
other Orca is visible to its one-instance check, and where everything it starts
(speech-dispatcher and its modules) ends with it. Where no PID namespace can be made and
another Orca of this user runs, the case cannot be staged.
"""
import functools
import os
import signal
import subprocess

SKIPPED = 77  # the SKIP_RETURN_CODE of every script test


class CannotStage(Exception):
    """A case this machine cannot set up; str() is the one-line reason."""


def _fails(argv):
    """None when argv runs and exits 0, else what it said (its last line of standard error)."""
    try:
        done = subprocess.run(argv, capture_output=True, text=True, timeout=30)
    except (OSError, subprocess.TimeoutExpired) as e:
        return str(e)
    if done.returncode == 0:
        return None
    lines = (done.stderr or done.stdout).strip().splitlines()
    return lines[-1] if lines else f"exit status {done.returncode}"


@functools.lru_cache(maxsize=None)
def mount_namespace_problem():
    """None when this process may make a mount namespace and bind-mount in it (as root, with a
    root that is a mount point), else why not."""
    if os.geteuid() != 0:
        return "needs root for a mount namespace"
    why = _fails(["unshare", "-m", "sh", "-c", "mount --bind /bin/true /bin/false"])
    return None if why is None else f"no mount namespace can be made here ({why})"


@functools.lru_cache(maxsize=None)
def pid_namespace_problem():
    """None when a PID namespace with its own /proc can be made here, else why not."""
    why = _fails(["unshare", "--pid", "--fork", "--mount-proc", "true"])
    return None if why is None else f"no PID namespace can be made here ({why})"


def need_mount_namespace():
    why = mount_namespace_problem()
    if why:
        raise CannotStage(why)


def other_orcas():
    """The process ids of the Orcas of this user that run now."""
    out = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True)
    return out.stdout.split()


class OrcaProcess(subprocess.Popen):
    """Orca as the test started it: inside a PID namespace (the process started is unshare,
    which ignores SIGTERM and waits for Orca), or plain. Signals go to Orca itself."""

    def send_signal(self, sig):
        if self.poll() is not None:
            return
        target = self.pid
        try:
            with open(f"/proc/{self.pid}/task/{self.pid}/children") as f:
                children = f.read().split()
            if children:
                target = int(children[0])
        except OSError:
            pass
        try:
            os.kill(target, sig)
        except ProcessLookupError:
            pass

    def terminate(self):
        self.send_signal(signal.SIGTERM)

    def kill(self):
        # unshare itself, which takes Orca and all it started with it (--kill-child).
        super().send_signal(signal.SIGKILL)


def need_own_orca():
    """Raises CannotStage when the test cannot have an Orca of its own here: no PID namespace
    can be made, and another Orca of this user runs."""
    if pid_namespace_problem() is None:
        return
    others = other_orcas()
    if others:
        raise CannotStage(f"another Orca of this user runs (process {' '.join(others)}) and Orca allows one "
                          f"per user; {pid_namespace_problem()} for one of the test's own")


def start_orca(args, **popen_args):
    """Starts `orca *args` so that it neither sees nor disturbs another Orca of this user.
    Raises CannotStage when that is impossible here."""
    need_own_orca()
    if pid_namespace_problem() is None:
        argv = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child", "orca", *args]
    else:
        argv = ["orca", *args]
    return OrcaProcess(argv, **popen_args)
