// SPDX-License-Identifier: GPL-3.0-or-later
// The runtime's plain functions: locale and voice order, mode descriptions, language
// identifiers, text preparation and mouth shapes. No espeak-ng involved.
#include <gtest/gtest.h>

#include <set>

#include "platform/tts/Mouth.h"
#include "platform/tts/SpokenText.h"
#include "platform/tts/Utf8.h"
#include "platform/tts/Voices.h"
#include "platform/tts/Worker.h"

namespace {

using tts::VoiceInfo;

TEST(Locale, TagFromLocaleName) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "de-de"}, {"en_GB", "en-gb"}, {"sr_RS@latin", "sr-rs"}, {"fr", "fr"}, {"C", ""}, {"POSIX", ""},
      {"C.UTF-8", ""},          {"", ""},
  };
  for (const auto& [locale, tag] : cases) EXPECT_EQ(tts::LanguageTagFromLocale(locale), tag) << locale;
}

std::vector<VoiceInfo> SampleVoices() {
  return {
      {"German", "gmw/de", {{5, "de"}}, 1, 0},
      {"English (America)", "gmw/en-US", {{2, "en-us"}, {3, "en"}}, 1, 0},
      {"Afrikaans", "gmw/af", {{5, "af"}}, 1, 0},
      {"English (Great Britain)", "gmw/en", {{2, "en-gb"}, {2, "en"}}, 2, 30},
      {"English (Scotland)", "gmw/en-GB-scotland", {{5, "en-gb-scotland"}, {4, "en"}}, 1, 0},
      {"Swiss German", "gmw/de-CH", {{5, "de-ch"}}, 1, 0},
      {"French (Belgium)", "roa/fr-BE", {{5, "fr-be"}, {8, "fr"}}, 1, 0},
      {"French (France)", "roa/fr", {{5, "fr-fr"}, {5, "fr"}}, 1, 0},
  };
}

std::vector<std::string> Order(std::string_view text, std::string_view locale) {
  const auto voices = SampleVoices();
  std::vector<std::string> ids;
  for (std::size_t i : tts::OrderVoices(voices, text, locale)) ids.push_back(voices[i].identifier);
  return ids;
}

TEST(VoiceOrder, TextLanguageFirstThenTheLocalesThenByName) {
  using V = std::vector<std::string>;
  // English texts on a German desktop: English ("en" by priority), then German, then the rest.
  EXPECT_EQ(Order("en", "de-de"),
            (V{"gmw/en", "gmw/en-US", "gmw/en-GB-scotland", "gmw/de", "gmw/de-CH", "gmw/af", "roa/fr-BE", "roa/fr"}));
  // German texts on an American desktop: German, then the locale's English (its dialect
  // first), then the rest.
  EXPECT_EQ(Order("de", "en-us"),
            (V{"gmw/de", "gmw/de-CH", "gmw/en-US", "gmw/en", "gmw/en-GB-scotland", "gmw/af", "roa/fr-BE", "roa/fr"}));
}

TEST(VoiceOrder, FirstVoiceForLocaleAndTextLanguage) {
  struct Case {
    const char* locale;
    const char* text;
    const char* first;
  };
  const Case cases[] = {
      {"en-us", "en", "gmw/en-US"},  // the locale's dialect of the text language
      {"en-gb", "en", "gmw/en"},
      {"en-au", "en", "gmw/en"},  // no voice for the region: the bare language
      {"de-de", "en", "gmw/en"},  // the texts' language, not the locale's
      {"fr-fr", "en", "gmw/en"},
      {"", "en", "gmw/en"},
      {"xx-yy", "en", "gmw/en"},
      {"de-de", "de", "gmw/de"},  // a loaded translation leads
      {"de-ch", "de", "gmw/de-CH"},
      {"en-us", "de", "gmw/de"},
      {"fr-be", "fr", "roa/fr-BE"},
      {"de-de", "fr", "roa/fr"},
      {"en-us", "", "gmw/en-US"},       // no text language given: English
      {"EN_us", "EN", "gmw/en-US"},     // spelt any way
      {"fr-fr", "xx", "roa/fr"},        // no voice for the texts: the locale's lead
      {"en-gb", "en-us", "gmw/en-US"},  // a text language with a region keeps it
      {"", "xx", "gmw/af"},             // neither: by name
  };
  for (const Case& c : cases) EXPECT_EQ(Order(c.text, c.locale).front(), c.first) << c.locale << " / " << c.text;
}

TEST(VoiceOrder, TextLanguageIsSetForTheProcess) {
  EXPECT_EQ(tts::TextLanguage(), "en");
  tts::SetTextLanguage("de_AT");
  EXPECT_EQ(tts::TextLanguage(), "de-at");
  tts::SetTextLanguage("");
  EXPECT_EQ(tts::TextLanguage(), "en");
}

TEST(Modes, DescriptionsFromTheVoices) {
  auto voices = SampleVoices();
  voices.push_back({"German", "other/de", {{5, "de"}}, 0, 0});  // a second voice named German
  const auto modes = tts::BuildModes(voices, "en", "en-gb", "1.51");
  ASSERT_EQ(modes.size(), voices.size());
  const TTSMODEINFOA& gb = modes.front().info;
  EXPECT_STREQ(gb.szModeName, "eSpeak NG English (Great Britain)");
  EXPECT_STREQ(gb.szProductName, "eSpeak NG 1.51");
  EXPECT_STREQ(gb.language.szDialect, "en-gb");
  EXPECT_EQ(gb.language.LanguageID, 0x0809);
  EXPECT_EQ(gb.wGender, GENDER_FEMALE);
  EXPECT_EQ(gb.wAge, 30);
  EXPECT_EQ(gb.gModeID, tts::ModeGuid("gmw/en"));
  EXPECT_NE(tts::ModeGuid("gmw/en"), tts::ModeGuid("gmw/en-US"));

  std::set<std::string> names;
  for (const auto& m : modes) names.insert(m.info.szModeName);
  EXPECT_EQ(names.size(), modes.size());
  EXPECT_TRUE(names.count("eSpeak NG German [other/de]"));
}

TEST(Modes, LongNamesAreCutAtACharacterBoundary) {
  std::string name;
  while (name.size() < 400) name += "\xC3\xA9";  // é
  const auto modes = tts::BuildModes({{name, "x/long", {{5, "xx"}}, 0, 0}}, "en", "", "1.51");
  const std::string_view cut = modes.front().info.szModeName;
  EXPECT_LT(cut.size(), TTSI_NAMELEN);
  EXPECT_EQ((cut.size() - 10) % 2, 0u);  // "eSpeak NG " then whole characters
}

TEST(LanguageId, FromTags) {
  const std::pair<const char*, LANGID> cases[] = {
      {"en-gb", 0x0809}, {"en-us", 0x0409}, {"en-gb-x-rp", 0x0809},
      {"en", 0x0409},    {"de", 0x0407},    {"pt-br", 0x0416},
      {"cmn", 0x0804},   {"xx", 0},         {"", 0},
  };
  for (const auto& [tag, id] : cases) EXPECT_EQ(tts::LanguageIdForTag(tag), id) << tag;
}

// The byte offset in the caller's text of every code point, and the text's length last.
std::vector<std::uint32_t> Offsets(const tts::SpokenText& t) {
  std::vector<std::uint32_t> offsets;
  for (std::size_t i = 0; i <= t.CodePoints(); ++i) offsets.push_back(t.RawOffset(i));
  return offsets;
}

TEST(SpokenText, StopsAtNulReplacesInvalidBytesAndKeepsOffsets) {
  const tts::SpokenText text(std::string_view("a\xC3\xA9 b\0ignored", 12));
  EXPECT_EQ(text.Text(), "a\xC3\xA9 b");
  EXPECT_EQ(Offsets(text), (std::vector<std::uint32_t>{0, 1, 3, 4, 5}));

  // a stray continuation byte, an overlong form, a surrogate and a cut-off sequence
  const tts::SpokenText bad("\x80x\xC0\xAFy\xED\xA0\x80z\xE2\x82");
  EXPECT_EQ(bad.Text(),
            "\xEF\xBF\xBDx\xEF\xBF\xBD\xEF\xBF\xBDy\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(Offsets(bad), (std::vector<std::uint32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(SpokenText, OffsetsHoldAcrossLongTextsOfMixedWidths) {
  // Characters of one to four bytes, a genuine U+FFFD and bad bytes, far past the points
  // where offsets are stored, against offsets counted by hand.
  const std::string pieces[] = {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x8E\xB2", "\xEF\xBF\xBD", "\xFF"};
  std::string raw;
  std::vector<std::uint32_t> expected;
  for (int i = 0; i < 1000; ++i) {
    expected.push_back(static_cast<std::uint32_t>(raw.size()));
    raw += pieces[(i * 7 + i / 3) % 6];
  }
  expected.push_back(static_cast<std::uint32_t>(raw.size()));
  EXPECT_EQ(Offsets(tts::SpokenText(raw)), expected);
}

TEST(SpokenText, IsStoredInLittleMoreThanItsOwnSize) {
  const std::string ascii(1 << 20, 'a');
  EXPECT_LT(tts::SpokenText(ascii).Footprint(), ascii.size() + ascii.size() / 16);
  std::string wide;
  while (wide.size() < ascii.size()) wide += "\xC3\xA9\xE2\x82\xAC";  // é€
  EXPECT_LT(tts::SpokenText(wide).Footprint(), wide.size() + wide.size() / 16);
}

TEST(SpokenText, ControlCharactersBecomeSpaces) {
  std::string raw;
  for (char c = 1; c < 0x20; ++c) raw += c;
  raw += "\x7F";
  std::string expected(31, ' ');
  expected[8] = '\t', expected[9] = '\n', expected[12] = '\r';
  expected += "\x7F";
  EXPECT_EQ(tts::SpokenText(raw).Text(), expected);
}

TEST(Utf8, DecodesStrictlyAndEncodesBack) {
  struct Case {
    std::string_view bytes;
    char32_t codePoint;
    std::size_t size;
  };
  const Case cases[] = {
      {"A", U'A', 1},
      {"\xC3\xA9", U'\u00E9', 2},
      {"\xE2\x82\xAC", U'\u20AC', 3},
      {"\xF0\x9F\x8E\xB2", U'\U0001F3B2', 4},
      {"\xC0\x80", U'\uFFFD', 1},          // overlong
      {"\xE0\x80\xAF", U'\uFFFD', 1},      // overlong
      {"\xED\xB0\x80", U'\uFFFD', 1},      // surrogate
      {"\xF4\x90\x80\x80", U'\uFFFD', 1},  // past U+10FFFF
      {"\xC3", U'\uFFFD', 1},              // cut off
      {"\xBF", U'\uFFFD', 1},              // continuation byte
  };
  for (const Case& c : cases) {
    const tts::Utf8Char d = tts::DecodeUtf8(c.bytes, 0);
    EXPECT_EQ(d.codePoint, c.codePoint) << testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(d.size, c.size);
    if (d.valid) {
      std::string back;
      tts::AppendUtf8(back, d.codePoint);
      EXPECT_EQ(back, c.bytes);
    }
  }
}

TEST(Mouth, ShapesFollowThePhoneme) {
  const TTSMOUTH open = tts::MouthForPhoneme("a"), rounded = tts::MouthForPhoneme("u\xCB\x90");  // uː
  const TTSMOUTH bilabial = tts::MouthForPhoneme("m"), rest = tts::MouthForPhoneme("");
  EXPECT_GT(open.bJawOpen, rounded.bJawOpen);
  EXPECT_LT(rounded.bMouthWidth, open.bMouthWidth);
  EXPECT_GT(rounded.bMouthUpturn, open.bMouthUpturn);
  EXPECT_EQ(bilabial.bMouthHeight, 0);
  EXPECT_GT(bilabial.bLipTension, open.bLipTension);
  EXPECT_EQ(rest.bJawOpen, 0);
  // stress marks are skipped; an affricate takes its fricative's shape
  EXPECT_EQ(tts::MouthForPhoneme("\xCB\x88"
                                 "a")
                .bJawOpen,
            open.bJawOpen);
  EXPECT_EQ(tts::MouthForPhoneme("t\xCA\x83").bMouthWidth, tts::MouthForPhoneme("\xCA\x83").bMouthWidth);
  EXPECT_EQ(tts::FirstIpaUnit("\xCB\x88\xC9\x92"), u'\u0252');  // ˈɒ
  EXPECT_EQ(tts::FirstIpaUnit(""), 0);
}

}  // namespace
