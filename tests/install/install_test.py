#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Install test: `cmake --install --strip` of the build into a temporary DESTDIR, then what a
desktop and a packager meet there.

  install_test.py <build dir> <repo root> <application id>

Checks the installed files (exactly these, nothing else), the desktop entry and the
AppStream metainfo through their validators, the manual page through groff's warnings and
against --help, and the installed program's version, read from its own version note after
stripping: printed by --version, and in the window's caption.
"""
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

BUILD, ROOT, APP_ID = sys.argv[1], sys.argv[2], sys.argv[3]
TMP = tempfile.mkdtemp(prefix="tumblewick-install-")
DESTDIR = os.path.join(TMP, "dest")
USR = os.path.join(DESTDIR, "usr")
EXE = os.path.join(USR, "bin", "tumblewick")

# e2e_test reads the program and the repo root from its command line when imported.
sys.argv = [sys.argv[0], EXE, ROOT]
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))
from e2e_test import FAILURES, Desktop, check, find_window, start_program, stop_program, wait_for  # noqa: E402


def run(*args, **kwargs):
    return subprocess.run(list(args), capture_output=True, text=True, **kwargs)


def expected_files():
    icons = os.path.join(ROOT, "resources", "icons", "hicolor")
    files = {
        "bin/tumblewick",
        f"share/applications/{APP_ID}.desktop",
        f"share/metainfo/{APP_ID}.metainfo.xml",
        f"share/icons/hicolor/scalable/apps/{APP_ID}.svg",
        "share/man/man6/tumblewick.6.gz",
    }
    files |= {f"share/icons/hicolor/{size}/apps/{APP_ID}.png" for size in os.listdir(icons)}
    return files


def installed_files():
    found = set()
    for top, _, names in os.walk(DESTDIR):
        for name in names:
            found.add(os.path.relpath(os.path.join(top, name), USR))
    return found


def desktop_entry():
    entry = {}
    with open(os.path.join(USR, "share", "applications", APP_ID + ".desktop"), encoding="utf-8") as f:
        for line in f:
            key, sep, value = line.rstrip("\n").partition("=")
            if sep:
                entry[key] = value
    return entry


def check_layout():
    expected, found = expected_files(), installed_files()
    check(found == expected, "the install holds exactly the expected files"
          + (f"; missing {sorted(expected - found)}" if expected - found else "")
          + (f"; unexpected {sorted(found - expected)}" if found - expected else ""))
    check(os.access(EXE, os.X_OK), "the program is installed executable")
    dynamic = run("readelf", "-d", EXE).stdout
    check("(RUNPATH)" not in dynamic and "(RPATH)" not in dynamic,
          "the installed program sets no RUNPATH or RPATH\n" + "".join(
              line + "\n" for line in dynamic.splitlines() if "PATH" in line))
    entry = desktop_entry()
    check(entry.get("Exec", "").split(" ")[0] == "tumblewick", "the desktop entry starts the installed program")
    check(entry.get("Icon") == APP_ID and f"share/icons/hicolor/48x48/apps/{APP_ID}.png" in found,
          "the desktop entry names the installed icon")
    categories = entry.get("Categories", "").split(";")
    check("Game" in categories and "Accessibility" in categories, "listed under games and accessibility")


def check_validators():
    desktop = run("desktop-file-validate", os.path.join(USR, "share", "applications", APP_ID + ".desktop"))
    check(desktop.returncode == 0, "desktop-file-validate accepts the desktop entry\n" + desktop.stdout + desktop.stderr)
    # --pedantic: even its hints (an upper-case letter in the id, say) count.
    metainfo = run("appstreamcli", "validate", "--pedantic", "--no-net",
                   os.path.join(USR, "share", "metainfo", APP_ID + ".metainfo.xml"))
    # AppStream 1.0's <developer> replaces the deprecated <developer_name>; Debian 12's validator
    # (0.16) predates it and only notes the tag as unknown.
    issues = [line for line in metainfo.stdout.splitlines()
              if re.match(r"[EWIP]: ", line) and not re.match(r"I: [^:]+:\d+: unknown-tag developer$", line)]
    check(metainfo.returncode == 0 and not issues,
          "appstreamcli validate --pedantic finds nothing in the metainfo\n" + metainfo.stdout + metainfo.stderr)
    tree = run("appstreamcli", "validate-tree", "--no-net", DESTDIR)
    check(tree.returncode == 0, "appstreamcli validate-tree accepts the installed tree\n" + tree.stdout + tree.stderr)
    with gzip.open(os.path.join(USR, "share", "man", "man6", "tumblewick.6.gz"), "rt", encoding="utf-8") as f:
        page = f.read()
    groff = run("groff", "-man", "-ww", "-z", "-Tutf8", input=page)
    check(groff.returncode == 0 and not groff.stderr, "the manual page formats without warnings\n" + groff.stderr)


def check_command_line():
    """The stripped program answers --version from its own version note, with no display, and
    the manual page describes every option --help lists."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    version = run(EXE, "--version", env=env)
    check(version.returncode == 0 and version.stdout == "Tumblewick 1.2\n",
          f"the installed program's --version prints 'Tumblewick 1.2' with no display: {version.stdout!r}")
    usage = run(EXE, "--help", env=env)
    options = set(re.findall(r"--[a-z][a-z-]+", usage.stdout))
    with gzip.open(os.path.join(USR, "share", "man", "man6", "tumblewick.6.gz"), "rt", encoding="utf-8") as f:
        page = run("groff", "-man", "-Tascii", "-P-cbou", input=f.read()).stdout
    check(usage.returncode == 0 and options and all(o in page for o in options),
          f"the manual page describes every option of --help {sorted(options)}; "
          f"missing {sorted(o for o in options if o not in page)}")


def check_caption(desktop):
    prog = start_program(desktop)
    try:
        wid = wait_for(lambda: find_window(desktop, "Tumblewick 1.2"), 20)
        check(wid is not None, "the installed, stripped program's window is captioned 'Tumblewick 1.2'")
    finally:
        stop_program(prog, timeout=10)


def main():
    try:
        env = dict(os.environ, DESTDIR=DESTDIR)
        result = run("cmake", "--install", BUILD, "--prefix", "/usr", "--strip", env=env)
        if not check(result.returncode == 0, "cmake --install --strip into a temporary DESTDIR"):
            print(result.stdout + result.stderr)
            return 1
        check_layout()
        check_validators()
        check_command_line()
        desktop = Desktop(TMP)
        try:
            check_caption(desktop)
        finally:
            desktop.close()
    finally:
        shutil.rmtree(TMP, ignore_errors=True)
    if FAILURES:
        print(f"{len(FAILURES)} check(s) failed", flush=True)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
