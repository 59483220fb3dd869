# SPDX-License-Identifier: GPL-3.0-or-later
# The settings that name the project to the desktop and to the player: the application id
# (the desktop entry's and the AppStream metainfo's file names, the installed icon's name,
# and the desktop file name the program tells the desktop), the about panel's four texts and
# its web address, and where the AppStream screenshot is published. A packager or a fork sets
# them with -D at configure time; README.md lists them. The defaults are the project's own.
# The about texts are UTF-8; the panel fits each into its label, shrinking or eliding it.
set(TUMBLEWICK_APP_ID "org.tumblewick.tumblewick" CACHE STRING
    "Reverse-DNS application id of the desktop entry, the metainfo and the icon")
if(NOT TUMBLEWICK_APP_ID MATCHES "^[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+$")
  message(FATAL_ERROR "TUMBLEWICK_APP_ID '${TUMBLEWICK_APP_ID}' is not a reverse-DNS id such as org.tumblewick.tumblewick")
endif()

set(TUMBLEWICK_ABOUT_COPYRIGHT "GPLv3+ © 2026" CACHE STRING "About panel: licence-and-copyright line")
set(TUMBLEWICK_ABOUT_AUTHOR "Tumblewick devs" CACHE STRING "About panel: the author's name")
set(TUMBLEWICK_ABOUT_EMAIL "dice@tumblewick.org" CACHE STRING "About panel: the author's e-mail address")
set(TUMBLEWICK_ABOUT_URL "https://tumblewick.org" CACHE STRING "About panel: the web address the link opens; the home page")
set(TUMBLEWICK_SCREENSHOT_URL "${TUMBLEWICK_ABOUT_URL}/screenshot.png" CACHE STRING
    "AppStream: where docs/screenshot.png is published")

# The program links only the system's libraries: no RUNPATH in the installed executable
# (Qt's standard project set-up would add $ORIGIN-relative ones).
set(CMAKE_INSTALL_RPATH "")
