// SPDX-License-Identifier: GPL-3.0-or-later
// UniResources over this test program's own version resource (file version 7.8.9.10), the
// shell-open wrappers' arguments, and the embedded resources (string table, icon, manifest).
//
// ShellExecuteA is replaced at link time by the recording definition below: the linker takes
// it in place of the platform library's, so the wrappers' exact arguments can be checked.
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QSize>
#include <QTranslator>

#include <string>
#include <vector>

#include "platform/Shell.h"
#include "resources/Resources.h"
#include "ui/UniResources.h"

namespace {
struct ShellCall {
  HWND owner;
  bool verbNull;
  std::string file, parameters, directory;
  int show;
};
std::vector<ShellCall> g_calls;
}  // namespace

HINSTANCE ShellExecuteA(HWND owner, const char* verb, const char* file, const char* parameters, const char* directory,
                        int showCommand) noexcept {
  g_calls.push_back({owner, verb == nullptr, file ? file : "<null>", parameters ? parameters : "<null>",
                     directory ? directory : "<null>", showCommand});
  return SE_ERR_NOASSOC;  // a failure, which the wrappers do not report
}

TEST(UniResources, CaptionCarriesMajorMinorOfTheFileVersion) {
  EXPECT_EQ(FileVersionText(), QStringLiteral("7.8"));
  EXPECT_EQ(AppTitleWithVersion(), QStringLiteral("Tumblewick 7.8"));
}

TEST(UniResources, ShellOpenAsksForTheDefaultVerbWithShowCommand5) {
  g_calls.clear();
  ShellOpen(QStringLiteral("https://example.org/dice?a=1&b=2"));
  ShellExecuteFile(QStringLiteral("notes.txt"), QStringLiteral("-x"), QStringLiteral("work dir"), 1);
  ASSERT_EQ(g_calls.size(), 2u);
  EXPECT_EQ(g_calls[0].owner, nullptr);
  EXPECT_TRUE(g_calls[0].verbNull);
  EXPECT_EQ(g_calls[0].file, "https://example.org/dice?a=1&b=2");
  EXPECT_EQ(g_calls[0].parameters, "");
  EXPECT_EQ(g_calls[0].directory, "");
  EXPECT_EQ(g_calls[0].show, 5);
  EXPECT_EQ(g_calls[1].file, "notes.txt");
  EXPECT_EQ(g_calls[1].parameters, "-x");
  EXPECT_EQ(g_calls[1].directory, "work dir");
  EXPECT_EQ(g_calls[1].show, 1);
}

TEST(Resources, StringTableHoldsEverySystemText) {
  QTranslator table;
  ASSERT_TRUE(resources::LoadStringTable(table));
  const struct {
    const char* context;
    const char* text;
  } texts[] = {
      {"UniResources", "Tumblewick"},
      {"TMain", "Welcome Master Zevrin. Press F1 for instructions."},
      {"TMain",
       "We are pleased to be your magical dice, Zevrin. Roll dice by pressing the function keys.. By pressing more "
       "than once, rolls are stacked. Press enter to make me repeat the last roll."},
      {"TMain", "Could not initialize speech engine, please correct the problem and try again. (%s)"},
      {"TVorpethSpeech", "Speech Engine not initialized"},
      {"TVorpethSpeech", "Specified Speech Engine not found"},
      {"TVorpethSpeech", "Speech Engine not selected"},
      {"TVorpethSpeech", "Cannot open file"},
  };
  for (const auto& t : texts) {
    // An absent entry translates to an empty string.
    EXPECT_EQ(table.translate(t.context, t.text), QString::fromUtf8(t.text)) << t.context << ": " << t.text;
  }
}

TEST(Resources, IconHoldsEightImagesInFourSizesAndTwoDepths) {
  QFile ico(QString::fromLatin1(resources::kMainIcon));
  ASSERT_TRUE(ico.open(QIODevice::ReadOnly));
  const QByteArray bytes = ico.readAll();
  auto u16 = [&](qsizetype at) {
    return static_cast<int>(static_cast<quint8>(bytes[at]) | static_cast<quint8>(bytes[at + 1]) << 8);
  };
  // ICONDIR: reserved 0, type 1 (icon), count; then 16-byte entries: width, height,
  // palette size, reserved, planes, bits per pixel, ...
  ASSERT_GE(bytes.size(), 6 + 8 * 16);
  ASSERT_EQ(u16(2), 1);
  ASSERT_EQ(u16(4), 8);
  QSet<QString> entries;
  for (int i = 0; i < 8; ++i) {
    const qsizetype e = 6 + 16 * i;
    const int width = static_cast<quint8>(bytes[e]), height = static_cast<quint8>(bytes[e + 1]);
    EXPECT_EQ(width, height);
    entries.insert(QStringLiteral("%1/%2").arg(width).arg(u16(e + 6)));
  }
  EXPECT_EQ(entries, (QSet<QString>{"48/8", "48/32", "32/8", "32/32", "24/8", "24/32", "16/8", "16/32"}));

  // Qt's ico plugin reads every image, which the window icon and the about panel rely on.
  QImageReader reader(QString::fromLatin1(resources::kMainIcon));
  ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString() << " (is Qt's ico plugin installed?)";
  ASSERT_EQ(reader.imageCount(), 8);
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(reader.jumpToImage(i));
    EXPECT_FALSE(reader.read().isNull()) << i;
  }
  EXPECT_FALSE(QImage(QString::fromLatin1(resources::kMainIconPng)).isNull());
}

TEST(Resources, ManifestDeclaresCommonControlsAndItsOwnIdentity) {
  QFile manifest(QString::fromLatin1(resources::kManifest));
  ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
  const QByteArray xml = manifest.readAll();
  EXPECT_TRUE(xml.contains(R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"));
  EXPECT_TRUE(xml.contains(R"(version="1.0.0.0" processorArchitecture="*")"));
}
