// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsDocument.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace app {

namespace {

// Holds a settings file as a list of classified lines, so that one setting can be changed while
// the other lines keep their bytes. FromBytes splits the bytes and ClassifyLine records each
// line's kind, name and value offsets; Bytes joins content and endings again. Sections are not
// stored but worked out from the header lines at each call, and lookups and edits go through them.
// Line indexes therefore hold only until a line is inserted or removed. An edited line is always
// classified anew, which keeps its offsets in step with its content.
class SettingsWriter {
  Q_DECLARE_TR_FUNCTIONS(SettingsWriter)
};

constexpr QByteArrayView kBom("\xEF\xBB\xBF");

// The length of the blank at the start of bytes: one byte, the three of a byte order mark, or 0.
qsizetype BlankAt(QByteArrayView bytes, qsizetype i) {
  // An index at the end is allowed and gives 0, so callers need no check of their own.
  if (i >= bytes.size()) return 0;
  const char c = bytes[i];
  if (c == ' ' || c == '\t' || c == '\v' || c == '\f') return 1;
  return bytes.sliced(i).startsWith(kBom) ? kBom.size() : 0;
}
// The length of the blank that ends bytes before index end.
qsizetype BlankBefore(QByteArrayView bytes, qsizetype end) {
  if (end <= 0) return 0;
  const char c = bytes[end - 1];
  if (c == ' ' || c == '\t' || c == '\v' || c == '\f') return 1;
  return bytes.first(end).endsWith(kBom) ? kBom.size() : 0;
}

// [begin, end) of bytes without the blanks at its ends.
std::pair<qsizetype, qsizetype> TrimmedRange(QByteArrayView bytes, qsizetype begin, qsizetype end) {
  // Looking only at the bytes before end keeps a byte order mark that crosses the end of the range
  // from counting as a blank.
  while (begin < end) {
    const qsizetype n = BlankAt(bytes.first(end), begin);
    if (n == 0) break;
    begin += n;
  }
  while (end > begin) {
    const qsizetype n = BlankBefore(bytes, end);
    // A blank that would reach back past begin is not taken, so the range never turns inside out.
    if (n == 0 || end - n < begin) break;
    end -= n;
  }
  return {begin, end};
}

QByteArrayView Trimmed(QByteArrayView bytes) {
  const auto [begin, end] = TrimmedRange(bytes, 0, bytes.size());
  return bytes.sliced(begin, end - begin);
}

// Tells numbered keys such as 10 from named ones; a number that overflows counts as a name.
std::optional<long long> Number(const QString& key) {
  bool ok = false;
  const long long n = key.toLongLong(&ok);
  return ok ? std::optional(n) : std::nullopt;
}

// Text of the file's bytes; a byte order mark at their start is kept as U+FEFF, which
// QString::fromUtf8 would drop.
QString Text(QByteArrayView bytes) {
  QStringDecoder decoder(QStringDecoder::Utf8,
                         QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
  return decoder.decode(bytes);
}

// The keys before the first header and those under [General] or [] belong to one section,
// whichever of these names is asked for.
bool IsTopName(QStringView name) {
  return name.isEmpty() || name.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// A null byte is refused first because it is valid UTF-8 and the decoder would let it through.
// Stateless makes a sequence cut off at the end an error instead of something kept for a next
// call.
bool IsSettingsText(QByteArrayView bytes) {
  if (bytes.contains('\0')) return false;
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  [[maybe_unused]] const QString text = decoder.decode(bytes);  // decodes when converted
  return !decoder.hasError();
}

// Stores offsets into content, not views, so they stay right when the line is copied or moved. For
// "rate = 120 " the '=' is at 5, the value starts at 7 and ends at 10, and the last blank lies
// outside it. The order of the tests matters: a comment or header that contains '=' is not a key.
SettingsLine ClassifyLine(QByteArray content, QByteArray ending) {
  SettingsLine line;
  line.content = std::move(content);
  line.ending = std::move(ending);
  const QByteArrayView bytes(line.content);
  const QByteArrayView text = Trimmed(bytes);
  if (text.isEmpty()) {
    line.kind = SettingsLine::Kind::blank;
  } else if (text.front() == ';' || text.front() == '#') {
    line.kind = SettingsLine::Kind::comment;
  } else if (text.front() == '[') {
    line.kind = SettingsLine::Kind::header;
    // A header without its ']' still ends the section before it; "]" matches no section's name.
    const qsizetype close = text.indexOf(']');
    line.name = close > 0 ? Text(Trimmed(text.sliced(1, close - 1))) : QStringLiteral("]");
  } else if (const qsizetype equals = bytes.indexOf('='); equals >= 0) {
    line.kind = SettingsLine::Kind::key;
    line.name = Text(Trimmed(bytes.first(equals)));
    line.equals = equals;
    // With nothing but blanks after '=', both offsets end up at the end of the content; Set relies
    // on this to recognise a missing value.
    const auto [begin, end] = TrimmedRange(bytes, equals + 1, bytes.size());
    line.valueStart = begin;
    line.valueEnd = end;
  } else {
    line.kind = SettingsLine::Kind::other;
  }
  return line;
}

QString LineValue(const SettingsLine& line) {
  if (line.kind != SettingsLine::Kind::key) return {};
  QByteArrayView value = QByteArrayView(line.content).sliced(line.valueStart, line.valueEnd - line.valueStart);
  // Takes off one pair of quotes and no more; the size check keeps a lone quote mark from being
  // counted as both ends.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.sliced(1, value.size() - 2);
  return Text(value);
}

QString LineText(const SettingsLine& line) { return Text(Trimmed(line.content)); }

// The counterpart of LineValue. Quotes are added where reading would lose something: blanks at the
// ends would be trimmed, and a value already in quotes would lose its own pair. An inner quote
// mark needs no escape, since only the outer pair is removed.
QString QuotedValue(const QString& value) {
  const QByteArray bytes = value.toUtf8();
  const bool quoted = bytes.size() >= 2 && bytes.front() == '"' && bytes.back() == '"';
  if (quoted || Trimmed(bytes).size() != bytes.size()) return QLatin1Char('"') + value + QLatin1Char('"');
  return value;
}

bool FitsOnALine(QStringView text) {
  return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0) || c == QChar(0x2028) ||
           c == QChar(0x2029) || c == QChar(0x85);
  });
}

// Refuses names that would not read back as the same key: one with '=' would be cut there, and one
// starting with '[', ';' or '#' would make the line a header or a comment.
bool IsValidKey(const QString& name) {
  if (name.isEmpty() || !FitsOnALine(name)) return false;
  const QByteArray bytes = name.toUtf8();
  return Trimmed(bytes).size() == bytes.size() && !bytes.contains('=') && bytes.front() != '[' &&
         bytes.front() != ';' && bytes.front() != '#';
}

// An empty name passes, as it stands for the keys before the first header; AddSection refuses it
// by itself. A ']' would end the name early.
bool IsValidSectionName(const QString& name) {
  const QByteArray bytes = name.toUtf8();
  return FitsOnALine(name) && Trimmed(bytes).size() == bytes.size() && !bytes.contains(']');
}

// Accepts LF, CRLF and a lone CR, even mixed, and keeps each line's own ending. "a=1\r\nb=2" gives
// two lines, the second with an empty ending; a final line break adds no empty line after it.
SettingsDocument SettingsDocument::FromBytes(QByteArrayView bytes) {
  SettingsDocument document;
  document.bom_ = bytes.startsWith(kBom);
  // Taken off before splitting, so it does not become part of the first line; Bytes puts it back.
  if (document.bom_) bytes = bytes.sliced(kBom.size());
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = start;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    qsizetype next = end;
    if (next < bytes.size())
      next += (bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n') ? 2 : 1;
    document.lines_.push_back(
        ClassifyLine(bytes.sliced(start, end - start).toByteArray(), bytes.sliced(end, next - end).toByteArray()));
    start = next;
  }
  return document;
}

QByteArray SettingsDocument::Bytes() const {
  QByteArray out;
  if (bom_) out += kBom;
  for (const SettingsLine& line : lines_) out += line.content + line.ending;
  return out;
}

std::vector<SettingsDocument::Section> SettingsDocument::Sections() const {
  std::vector<Section> sections{{QString(), -1, 0, 0}};
  for (qsizetype i = 0; i < static_cast<qsizetype>(lines_.size()); ++i) {
    const SettingsLine& line = lines_[static_cast<std::size_t>(i)];
    if (line.kind != SettingsLine::Kind::header) continue;
    sections.back().end = i;
    // The end given here is provisional; the next header, or the end of the file, sets it.
    sections.push_back({line.name, i, i + 1, i + 1});
  }
  sections.back().end = static_cast<qsizetype>(lines_.size());
  return sections;
}

// Section names compare without regard to case, while keys elsewhere compare exactly.
bool SettingsDocument::Holds(const Section& section, QStringView name) {
  if (IsTopName(name)) return section.header < 0 || IsTopName(section.name);
  return section.header >= 0 && section.name.compare(name, Qt::CaseInsensitive) == 0;
}

bool SettingsDocument::HasSection(const QString& name) const {
  if (IsTopName(name)) return true;
  const std::vector<Section> sections = Sections();
  return std::any_of(sections.begin(), sections.end(), [&](const Section& s) { return Holds(s, name); });
}

// Joins all the sections of that name in file order, repeated keys included. Each entry's line
// counts from 0.
std::vector<SettingsDocument::Entry> SettingsDocument::Entries(const QString& section) const {
  std::vector<Entry> entries;
  for (const Section& run : Sections()) {
    if (!Holds(run, section)) continue;
    for (qsizetype i = run.first; i < run.end; ++i) {
      const SettingsLine& line = lines_[static_cast<std::size_t>(i)];
      if (line.kind == SettingsLine::Kind::key) entries.push_back({i, line.name, LineValue(line)});
    }
  }
  return entries;
}

QStringList SettingsDocument::Values(const QString& section, const QString& key) const {
  QStringList values;
  for (const Entry& entry : Entries(section))
    if (entry.key == key) values.append(entry.value);
  return values;
}

// Needs at least one text, and index may be the number of lines, which appends.
void SettingsDocument::Insert(qsizetype index, const std::vector<QByteArray>& texts) {
  // The ending of the place: that of the line before, else the file's first, else LF.
  QByteArray ending;
  if (index > 0) ending = lines_[static_cast<std::size_t>(index - 1)].ending;
  for (const SettingsLine& line : lines_)
    if (ending.isEmpty()) ending = line.ending;
  if (ending.isEmpty()) ending = QByteArrayLiteral("\n");
  std::vector<SettingsLine> added;
  for (const QByteArray& text : texts) added.push_back(ClassifyLine(text, ending));
  // Appended after a last line that had no ending: that line gets one, and the file still ends
  // without one, as the player left it.
  if (index == static_cast<qsizetype>(lines_.size()) && index > 0 && lines_.back().ending.isEmpty()) {
    lines_.back().ending = ending;
    added.back().ending.clear();
  }
  // Goes in as one block after the endings are settled; indexes and sections taken before this
  // call no longer fit.
  lines_.insert(lines_.begin() + index, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

// Where a missing key goes in a section that has keys: after its last key, or, where the
// section's keys are all numbers, before the first with a higher number.
qsizetype SettingsDocument::KeyPlace(const Section& section, const QString& key) const {
  // The caller passes only a section with keys; without one, last would stay -1 and the place
  // would be the top of the file.
  qsizetype last = -1;
  for (qsizetype i = section.first; i < section.end; ++i)
    if (lines_[static_cast<std::size_t>(i)].kind == SettingsLine::Kind::key) last = i;
  const std::optional<long long> number = Number(key);
  if (!number) return last + 1;
  qsizetype before = -1;
  for (qsizetype i = section.first; i < section.end; ++i) {
    const SettingsLine& line = lines_[static_cast<std::size_t>(i)];
    if (line.kind != SettingsLine::Kind::key) continue;
    const std::optional<long long> other = Number(line.name);
    // One named key is enough to give up the numeric order.
    if (!other) return last + 1;
    // Only the first higher number counts: with keys 1, 3, 10 the new key 5 goes before 10, and 12
    // goes after it.
    if (*other > *number && before < 0) before = i;
  }
  return before >= 0 ? before : last + 1;
}

// Changes the first line that has the key, or adds one when there is none. Nothing is touched when
// a name or the value does not fit the format; the returned text is empty on success.
QString SettingsDocument::Set(const QString& section, const QString& key, const QString& value) {
  if (!IsValidKey(key) || !FitsOnALine(value) || !IsValidSectionName(section))
    return SettingsWriter::tr("the setting %1 cannot be written on one line").arg(key);
  const QByteArray text = QuotedValue(value).toUtf8();
  // These stay valid through the loop below, which replaces lines but never adds or removes any.
  const std::vector<Section> sections = Sections();
  bool found = false;
  for (const Section& run : sections) {
    if (!Holds(run, section)) continue;
    for (qsizetype i = run.first; i < run.end; ++i) {
      SettingsLine& line = lines_[static_cast<std::size_t>(i)];
      if (line.kind != SettingsLine::Kind::key || line.name != key) continue;
      if (found) {
        // Later lines with the same key become comments, so that one value is in force and the
        // player's old text can still be read.
        line = ClassifyLine("; " + line.content, line.ending);
        continue;
      }
      found = true;
      if (LineValue(line) == value) continue;  // as the player wrote it (in quotes, say)
      // Keep the line up to '=' and the blank the player put after it; with no value yet,
      // space it as the key is spaced before '='.
      QByteArray head = line.content.first(line.valueStart);
      // "rate=" becomes "rate=120" and "rate =" becomes "rate = 120"; blanks that stood after the
      // '=' are dropped first.
      if (line.valueStart == line.content.size()) {
        head = line.content.first(line.equals + 1);
        if (line.equals > 0 && BlankBefore(line.content, line.equals) > 0) head += ' ';
      }
      line = ClassifyLine(head + text, line.ending);
    }
  }
  if (found) return {};

  const QByteArray newLine = key.toUtf8() + " = " + text;
  // When the section occurs several times, the last occurrence with keys takes the new line; if
  // none has keys, it goes right under the first header.
  const Section* withKeys = nullptr;
  const Section* first = nullptr;
  for (const Section& run : sections) {
    if (!Holds(run, section)) continue;
    if (!first) first = &run;
    for (qsizetype i = run.first; i < run.end; ++i)
      if (lines_[static_cast<std::size_t>(i)].kind == SettingsLine::Kind::key) withKeys = &run;
  }
  if (withKeys) {
    Insert(KeyPlace(*withKeys, key), {newLine});
  } else if (IsTopName(section)) {
    // Before the first section and the comment lines that lead into it, set apart from it by
    // a blank line.
    if (sections.size() > 1) {
      // Moving up past comments keeps them next to the header they describe. With "# about" above
      // [x], the new key and a blank line go above "# about".
      qsizetype place = sections[1].header;
      while (place > 0 && lines_[static_cast<std::size_t>(place - 1)].kind == SettingsLine::Kind::comment) --place;
      Insert(place, {newLine, QByteArray()});
    } else {
      Insert(static_cast<qsizetype>(lines_.size()), {newLine});
    }
  } else if (first) {
    Insert(first->header + 1, {newLine});
  } else {
    std::vector<QByteArray> texts;
    // An empty line sets the new section apart, unless the file is empty or already ends in a
    // blank line.
    if (!lines_.empty() && lines_.back().kind != SettingsLine::Kind::blank) texts.emplace_back();
    texts.push_back('[' + section.toUtf8() + ']');
    texts.push_back(newLine);
    Insert(static_cast<qsizetype>(lines_.size()), texts);
  }
  return {};
}

// Takes out every line with the key, in all sections of that name, and returns whether there was
// one. Headers stay, even when their section is left empty.
bool SettingsDocument::Remove(const QString& section, const QString& key) {
  std::vector<qsizetype> gone;
  for (const Entry& entry : Entries(section))
    if (entry.key == key) gone.push_back(entry.line);
  // Going from the last line to the first keeps the indexes still to be removed right.
  for (auto i = gone.rbegin(); i != gone.rend(); ++i) {
    // The last line of the file keeps the file's last ending (none, when it had none).
    if (*i == static_cast<qsizetype>(lines_.size()) - 1 && *i > 0)
      lines_[static_cast<std::size_t>(*i - 1)].ending = lines_.back().ending;
    lines_.erase(lines_.begin() + *i);
  }
  return !gone.empty();
}

// Adds an empty section at the end of the file. A name already present in any case, or General,
// changes nothing and counts as success.
QString SettingsDocument::AddSection(const QString& name) {
  if (!IsValidSectionName(name) || name.isEmpty())
    return SettingsWriter::tr("the setting %1 cannot be written on one line").arg(name);
  if (HasSection(name)) return {};
  std::vector<QByteArray> texts;
  if (!lines_.empty() && lines_.back().kind != SettingsLine::Kind::blank) texts.emplace_back();
  texts.push_back('[' + name.toUtf8() + ']');
  Insert(static_cast<qsizetype>(lines_.size()), texts);
  return {};
}

}  // namespace app
