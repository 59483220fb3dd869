// main() for test programs that need a QApplication: Qt's offscreen platform unless the
// developer chose another, the main thread entered into its COM apartment, drained by the
// event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/Application.h"
#include "platform/com/com.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  Application::SetTitle(QStringLiteral("Tumblewick"));
  (void)CoInitialize(nullptr);
  DrainApartmentOnEventLoop();
  const int rc = RUN_ALL_TESTS();
  if (auto apartment = CoGetApartment()) apartment->SetWaker(nullptr);
  CoUninitialize();
  return rc;
}
