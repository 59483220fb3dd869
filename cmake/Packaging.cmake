# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (`make package`, or `cpack -G DEB` in a build folder): what
# `cmake --install` puts under the prefix, plus the copyright and changelog Debian asks of
# every package. Shared-library dependencies come from dpkg-shlibdeps.
include(GNUInstallDirs)

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tumblewick")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}")
set(CPACK_PACKAGE_VENDOR "${TUMBLEWICK_ABOUT_AUTHOR}")
set(CPACK_PACKAGE_CONTACT "${TUMBLEWICK_ABOUT_AUTHOR} <${TUMBLEWICK_ABOUT_EMAIL}>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TUMBLEWICK_ABOUT_URL}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME "tumblewick")
set(CPACK_DEBIAN_PACKAGE_VERSION "${CPACK_PACKAGE_VERSION}")
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# Not "games": Debian keeps those in /usr/games with section-6 manual pages; this is a tool
# for the table, installed as a program.
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The voices are data that libespeak-ng only suggests; without them the program is mute.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "espeak-ng-data")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, qt6-translations-l10n")
# The synopsis, then the extended description: CPack indents every line after the first.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "talking dice roller for tabletop role-playing
Tumblewick is a dice roller for tabletop role-playing games, made for blind
and low-vision players. Press a function key to pick a die (F2 to F9 for d2
to d100); every step is said aloud, the running count, the kind of die and
the result, and each roll is written at the top of a history in the window.
.
It speaks with its own espeak-ng voice, answers every key at once and cuts
itself off when a new key comes; the window also works with a screen reader.")

# Debian's copyright file and, for a package without a Debian revision, a changelog.gz.
set(doc ${CMAKE_INSTALL_DATADIR}/doc/tumblewick)
set(debian_in ${PROJECT_SOURCE_DIR}/resources/debian)
set(debian_out ${PROJECT_BINARY_DIR}/debian)
configure_file(${debian_in}/copyright ${debian_out}/copyright @ONLY)
configure_file(${debian_in}/changelog.in ${debian_out}/changelog @ONLY)
add_custom_command(OUTPUT ${debian_out}/changelog.gz
  COMMAND gzip -9nc ${debian_out}/changelog > ${debian_out}/changelog.gz
  DEPENDS ${debian_out}/changelog
  COMMENT "Compressing the Debian changelog")
add_custom_target(tumblewick_changelog ALL DEPENDS ${debian_out}/changelog.gz)
install(FILES ${debian_out}/copyright ${debian_out}/changelog.gz DESTINATION ${doc})

include(CPack)
