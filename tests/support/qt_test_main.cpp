// SPDX-License-Identifier: GPL-3.0-or-later
// main() for test programs that need a Qt application object: Qt's offscreen platform
// unless the developer chose another, the main thread entered into its COM apartment,
// drained by the event loop. Built twice: qt_test_main with a QApplication (widget tests)
// and core_test_main with a QCoreApplication (TUMBLEWICK_TEST_CORE_ONLY, no widgets).
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/EventLoop.h"
#include "platform/com/com.h"

#ifdef TUMBLEWICK_TEST_CORE_ONLY
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#else
#include <QApplication>

#include "platform/Application.h"
using TestApplication = QApplication;
#endif

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  ::testing::InitGoogleTest(&argc, argv);
  TestApplication app(argc, argv);
#ifndef TUMBLEWICK_TEST_CORE_ONLY
  Application::SetTitle(QStringLiteral("Tumblewick"));
#endif
  (void)CoInitialize(nullptr);
  platform::DrainApartmentOnEventLoop();
  const int rc = RUN_ALL_TESTS();
  if (auto apartment = CoGetApartment()) apartment->SetWaker(nullptr);
  CoUninitialize();
  return rc;
}
