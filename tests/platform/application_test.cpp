// SPDX-License-Identifier: GPL-3.0-or-later
// The application object installs the message box as the exception display, captioned
// with the application title, and puts the previous display back when it goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <string>

#include "platform/Application.h"
#include "platform/com/com.h"

TEST(Application, ShowsExceptionsInACriticalBoxWhileItLives) {
  {
    int argc = 1;
    char name[] = "application_test";
    char* argv[] = {name, nullptr};
    Application app(argc, argv);
    Application::SetTitle(QStringLiteral("Tumblewick"));
    EXPECT_NE(CoGetApartment(), nullptr);

    // Answers the box as soon as the modal loop shows it.
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      answer.stop();
      text = box->text();
      caption = box->windowTitle();
      icon = box->icon();
      box->accept();
    });
    answer.start();
    testing::internal::CaptureStderr();
    ShowException(Exception(std::string("Speech Engine not selected")));
    // (Qt's own warnings may go there too.)
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("Speech Engine"), std::string::npos);
    EXPECT_EQ(text, QStringLiteral("Speech Engine not selected."));
    EXPECT_EQ(caption, QStringLiteral("Tumblewick"));
    EXPECT_EQ(icon, QMessageBox::Critical);
  }
  EXPECT_EQ(CoGetApartment(), nullptr);
  testing::internal::CaptureStderr();
  ShowException(QStringLiteral("after"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "after.\n");
}
