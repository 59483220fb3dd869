// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the window caption this program would show: AppTitleWithVersion(), read from
// this executable's own version resource. Run by the caption tests (CMakeLists.txt).
#include <cstdio>

#include "ui/UniResources.h"

int main() {
  std::printf("[%s]\n", AppTitleWithVersion().toUtf8().constData());
  return 0;
}
