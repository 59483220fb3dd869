// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tts/Voices.h"

#include <QByteArray>
#include <QUuid>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/tts/Guid.h"

namespace tts {
namespace {

// Copied voice descriptions become an ordered list of speech API modes here. BuildModes takes its
// order from OrderVoices, which ranks each voice with Fit, first against the text language and
// then against the locale, and it fills one record per voice with name-based GUIDs and a
// table-driven language identifier. Tags are brought to lower case with hyphens before they are
// compared. The text language is the one piece of state that changes between calls; a mutex guards
// it, and the ordering functions take their languages as arguments instead of reading it.
constexpr std::string_view kDefaultTextLanguage = "en";  // the program's own texts are English

std::mutex g_textLanguageMutex;
std::string g_textLanguage(kDefaultTextLanguage);

// Fixed namespace of the mode GUIDs. Changing it changes every mode's identity.
const QUuid kModeNamespace = QUuid::fromString(QStringLiteral("{7b0bb7d7-4f7c-4493-b657-0e361823651c}"));

std::string Normalized(std::string_view tag) {
  // ASCII case only, whatever the user's locale
  QByteArray out = QByteArray(tag.data(), static_cast<qsizetype>(tag.size())).toLower();
  return out.replace('_', '-').toStdString();
}

// A tag without a hyphen comes back whole, since substr accepts npos as the length. The result is
// a view into the argument, so the tag's storage must outlive it.
std::string_view PrimaryOf(std::string_view tag) { return tag.substr(0, tag.find('-')); }

// How well a voice fits a wanted tag: 0 exact, 1 the bare language, 2 another region of it,
// 3 not at all; and the priority espeak-ng gives the voice for the matching entry.
std::pair<int, int> Fit(const VoiceInfo& voice, std::string_view wanted) {
  // Only the voice's tags are normalised in this function, so wanted must already be in normalised
  // form or an exact match is missed.
  const std::string_view primary = PrimaryOf(wanted);
  std::pair<int, int> best{3, 0};
  for (const VoiceLanguage& l : voice.languages) {
    const std::string tag = Normalized(l.tag);
    int cls = 3;
    if (tag == wanted)
      cls = 0;
    else if (tag == primary)
      cls = 1;
    else if (PrimaryOf(tag) == primary)
      cls = 2;
    // Pairs compare by class first and by priority only within a class. For wanted "en-gb", a
    // voice listing "en-gb" at 5 and "en" at 2 yields {0, 5}, not {1, 2}. A voice with no
    // languages keeps {3, 0}.
    best = std::min(best, std::pair{cls, l.priority});
  }
  return best;
}

}  // namespace

GUID ToGuid(const QUuid& u) {
  GUID g;
  g.Data1 = u.data1;
  g.Data2 = u.data2;
  g.Data3 = u.data3;
  std::memcpy(g.Data4, u.data4, sizeof g.Data4);
  return g;
}

GUID EngineGuid() {
  static const GUID g = ToGuid(QUuid::createUuidV5(kModeNamespace, QByteArrayLiteral("engine:espeak-ng")));
  return g;
}

GUID ModeGuid(std::string_view voiceIdentifier) {
  // The "voice:" prefix keeps these names apart from the "engine:" name hashed in the same
  // namespace. It is part of the hashed input, so changing it changes every mode's GUID.
  const QByteArray name =
      QByteArrayLiteral("voice:") + QByteArray(voiceIdentifier.data(), static_cast<qsizetype>(voiceIdentifier.size()));
  return ToGuid(QUuid::createUuidV5(kModeNamespace, name));
}

std::string LanguageTagFromLocale(std::string_view locale) {
  // The encoding and modifier are cut before the comparison below, so "C.UTF-8" is recognised as
  // "C" and gives an empty tag too.
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  return Normalized(locale);
}

std::string UserLanguageTag() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable ends the search even when it names no language: LC_ALL=C with
    // LANG=de_DE gives an empty tag, not "de-de".
    if (value && *value) return LanguageTagFromLocale(value);
  }
  return {};
}

LANGID LanguageIdForTag(std::string_view rawTag) {
  // Primary language codes of the speech API (Windows LANG_* values).
  static const std::map<std::string_view, WORD> kPrimary = {
      {"af", 0x36},  {"am", 0x5e},  {"ar", 0x01}, {"as", 0x4d}, {"az", 0x2c}, {"be", 0x23}, {"bg", 0x02}, {"bn", 0x45},
      {"ca", 0x03},  {"cmn", 0x04}, {"cs", 0x05}, {"cy", 0x52}, {"da", 0x06}, {"de", 0x07}, {"el", 0x08}, {"en", 0x09},
      {"es", 0x0a},  {"et", 0x25},  {"eu", 0x2d}, {"fa", 0x29}, {"fi", 0x0b}, {"fr", 0x0c}, {"ga", 0x3c}, {"gd", 0x91},
      {"gu", 0x47},  {"he", 0x0d},  {"hi", 0x39}, {"hr", 0x1a}, {"hu", 0x0e}, {"hy", 0x2b}, {"id", 0x21}, {"is", 0x0f},
      {"it", 0x10},  {"ja", 0x11},  {"ka", 0x37}, {"kk", 0x3f}, {"kn", 0x4b}, {"ko", 0x12}, {"ky", 0x40}, {"lt", 0x27},
      {"lv", 0x26},  {"mk", 0x2f},  {"ml", 0x4c}, {"mn", 0x50}, {"mr", 0x4e}, {"ms", 0x3e}, {"mt", 0x3a}, {"nb", 0x14},
      {"ne", 0x61},  {"nl", 0x13},  {"no", 0x14}, {"or", 0x48}, {"pa", 0x46}, {"pl", 0x15}, {"pt", 0x16}, {"ro", 0x18},
      {"ru", 0x19},  {"si", 0x5b},  {"sk", 0x1b}, {"sl", 0x24}, {"sq", 0x1c}, {"sr", 0x1a}, {"sv", 0x1d}, {"sw", 0x41},
      {"ta", 0x49},  {"te", 0x4a},  {"th", 0x1e}, {"tr", 0x1f}, {"tt", 0x44}, {"uk", 0x22}, {"ur", 0x20}, {"vi", 0x2a},
      {"yue", 0x04}, {"zh", 0x04},
  };
  // Sub-languages for the regions the voices name (Windows SUBLANG_* values).
  static const std::map<std::string_view, WORD> kRegion = {
      {"en-us", 1},     {"en-gb", 2},  {"en-au", 3},    {"en-ca", 4}, {"en-nz", 5}, {"en-ie", 6}, {"en-za", 7},
      {"en-jm", 8},     {"en-029", 9}, {"en-in", 0x10}, {"pt-br", 1}, {"pt-pt", 2}, {"es-es", 3}, {"es-mx", 2},
      {"es-419", 0x16}, {"fr-fr", 1},  {"fr-be", 2},    {"fr-ca", 3}, {"fr-ch", 4}, {"de-de", 1}, {"de-ch", 2},
      {"de-at", 3},     {"zh-tw", 1},  {"zh-cn", 2},    {"zh-hk", 3},
  };
  const std::string tag = Normalized(rawTag);
  std::string primary(PrimaryOf(tag));
  const auto p = kPrimary.find(primary);
  if (p == kPrimary.end()) return 0;
  // These two codes imply their region, so they are settled before any region in the tag is looked
  // at: "cmn" gives 0x0804 and "yue" 0x0C04.
  if (primary == "cmn") return static_cast<LANGID>(p->second | (2u << 10));              // Mandarin: China
  if (primary == "yue") return static_cast<LANGID>(p->second | (3u << 10));              // Cantonese: Hong Kong
  if (tag.size() == primary.size()) return static_cast<LANGID>(p->second | (1u << 10));  // default region
  // A tag longer than its primary part has a hyphen right after it, so skipping one more character
  // stays in range.
  std::string_view rest = std::string_view(tag).substr(primary.size() + 1);
  // Only the first subtag after the language counts: "en-gb-scotland" looks up "en-gb" and gives
  // 0x09 | (2 << 10) = 0x0809. A region that is not in the table leaves the upper bits zero.
  const std::string regional = primary + "-" + std::string(PrimaryOf(rest));
  const auto r = kRegion.find(regional);
  return static_cast<LANGID>(p->second | ((r == kRegion.end() ? 0u : r->second) << 10));
}

void SetTextLanguage(std::string_view tag) {
  std::string normalized = Normalized(tag);
  const std::lock_guard lock(g_textLanguageMutex);
  g_textLanguage = normalized.empty() ? std::string(kDefaultTextLanguage) : std::move(normalized);
}

std::string TextLanguage() {
  const std::lock_guard lock(g_textLanguageMutex);
  // The copy is made while the lock is held, so a concurrent SetTextLanguage cannot change the
  // string halfway through.
  return g_textLanguage;
}

std::vector<std::size_t> OrderVoices(const std::vector<VoiceInfo>& voices, std::string_view textLanguage,
                                     std::string_view localeTag) {
  std::string text = Normalized(textLanguage);
  if (text.empty()) text = kDefaultTextLanguage;
  const std::string locale = Normalized(localeTag);
  // The locale picks the dialect of the text language where it names one ("en-us" for "en");
  // a text language with its own region keeps it.
  const bool localeIsDialect = !locale.empty() && PrimaryOf(locale) == PrimaryOf(text) && text == PrimaryOf(text);
  // Text "en" with locale "en-gb" wants "en-gb", while text "pt-br" with locale "pt-pt" still
  // wants "pt-br".
  const std::string& textWanted = localeIsDialect ? locale : text;

  // The string pointers refer into voices, which must stay unchanged until the sort is done. The
  // index carries the input position through the sort and is not compared.
  struct Key {
    int group;  // 0 the text language, 1 the locale's, 2 the rest
    int cls;
    int priority;
    const std::string* name;
    const std::string* identifier;
    std::size_t index;
  };
  std::vector<Key> keys;
  keys.reserve(voices.size());
  for (std::size_t i = 0; i < voices.size(); ++i) {
    Key key{2, 0, 0, &voices[i].name, &voices[i].identifier, i};
    auto [cls, priority] = Fit(voices[i], textWanted);
    if (cls < 3) {
      key.group = 0;
    } else if (!locale.empty()) {
      // The locale is tried only for voices that do not fit the text language. With text "en" and
      // locale "de-de", an "en-us" voice lands in group 0 with class 2, a "de" voice in group 1
      // with class 1, and a "fr" voice in group 2.
      std::tie(cls, priority) = Fit(voices[i], locale);
      if (cls < 3) key.group = 1;
    }
    if (key.group < 2) {  // the rest go by name alone
      key.cls = cls;
      key.priority = priority;
    }
    keys.push_back(key);
  }
  // The group outweighs everything else, so even a distant regional voice for the text language
  // comes before an exact match for the locale.
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    return std::tie(a.group, a.cls, a.priority, *a.name, *a.identifier) <
           std::tie(b.group, b.cls, b.priority, *b.name, *b.identifier);
  });
  std::vector<std::size_t> order;
  order.reserve(keys.size());
  for (const Key& k : keys) order.push_back(k.index);
  return order;
}

std::vector<ModeEntry> BuildModes(const std::vector<VoiceInfo>& voices, std::string_view textLanguage,
                                  std::string_view localeTag, std::string_view version) {
  // Names are counted over all voices before any mode is built, so the first of several namesakes
  // gets its identifier suffix as well as the later ones.
  std::map<std::string, int> nameCount;
  for (const VoiceInfo& v : voices) ++nameCount[v.name];

  const std::string product = std::string(kManufacturer) + " " + std::string(version);
  std::vector<ModeEntry> modes;
  modes.reserve(voices.size());
  for (std::size_t index : OrderVoices(voices, textLanguage, localeTag)) {
    const VoiceInfo& v = voices[index];
    ModeEntry m;
    m.voice = v;
    TTSMODEINFOA& info = m.info;
    std::string modeName = std::string(kManufacturer) + " " + (v.name.empty() ? v.identifier : v.name);
    if (nameCount[v.name] > 1) modeName += " [" + v.identifier + "]";
    info.gEngineID = EngineGuid();
    info.gModeID = ModeGuid(v.identifier);
    CopyField(info.szMfgName, kManufacturer);
    CopyField(info.szProductName, product);
    CopyField(info.szModeName, modeName);
    // Only the first language describes the mode, although OrderVoices may have placed the voice
    // by another one. A voice without languages gets an empty dialect and language identifier 0.
    const std::string tag = v.languages.empty() ? std::string() : v.languages.front().tag;
    info.language.LanguageID = LanguageIdForTag(tag);
    CopyField(info.language.szDialect, tag);
    CopyField(info.szSpeaker, v.name);
    CopyField(info.szStyle, "Normal");
    info.wGender = v.gender == 1 ? GENDER_MALE : v.gender == 2 ? GENDER_FEMALE : GENDER_NEUTRAL;
    // The field is an unsigned 16-bit value, so the age is clamped before the cast: -1 becomes 0
    // and 70000 becomes 65535 instead of wrapping.
    info.wAge = static_cast<WORD>(std::clamp(v.age, 0, 0xFFFF));
    // What the engine really does: speaks any word by rule, sets speed and pitch, sends a
    // mouth shape per phoneme and the position of each word.
    info.dwFeatures =
        TTSFEATURE_ANYWORD | TTSFEATURE_SPEED | TTSFEATURE_PITCH | TTSFEATURE_VISUAL | TTSFEATURE_WORDPOSITION;
    info.dwInterfaces = TTSI_ITTSCENTRAL | TTSI_ITTSATTRIBUTES | TTSI_ITTSDIALOGS;
    info.dwEngineFeatures = 0;
    modes.push_back(std::move(m));
  }
  return modes;
}

}  // namespace tts
