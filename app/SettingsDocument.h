// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as one lossless document: its lines with their exact bytes and endings, what
// an INI reader makes of each (the one classifier the program has), its sections and its keys.
// The reader (SettingsFile) takes its values from a document, the writer (SettingsWriter) edits
// one; Bytes() gives back every byte that no edit touched.
//
// The rules, for reading and writing alike:
// - Lines end with "\n", "\r\n" or "\r". A byte order mark at the start of the file is kept
//   apart from the first line.
// - Blanks are space, tab, vertical tab, form feed and a byte order mark (U+FEFF) anywhere on a
//   line; they are trimmed from the ends of a line, of a key, of a section's name and of a value.
// - After trimming: nothing is a blank line; ';' or '#' first is a comment; '[' first is a
//   header, its section named by what stands before the first ']' (trimmed; a header without
//   ']' names no section and ends the one before it); a line with '=' is "key = value"; any
//   other line is neither.
// - The lines before the first header, and any [General] section, are the top of the file;
//   section names match in any case, keys exactly.
// - A value wholly in double quotes is the text between them, exactly; any other value is taken
//   as written. Set() quotes a value that would otherwise not be read back as given.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>
#include <vector>

namespace app {

// The largest settings file the program edits; a larger one is read as far as its last whole
// line within this many bytes, and never written.
inline constexpr qsizetype kMaxSettingsFileBytes = 1024 * 1024;

// Whether bytes are text the settings file may hold: UTF-8 without a NUL.
bool IsSettingsText(QByteArrayView bytes);

// One line of the document and what an INI reader makes of it.
struct SettingsLine {
  enum class Kind { blank, comment, header, key, other };
  QByteArray content;  // the line's bytes without its ending
  QByteArray ending;   // "\r\n", "\n", "\r", or empty for a last line without one
  Kind kind = Kind::other;
  QString name;               // header: the section's name ("]" for a header without ']'); key: the key
  qsizetype equals = -1;      // key: the index of '=' in content
  qsizetype valueStart = -1;  // key: the index of the value's first byte (content's size when empty)
  qsizetype valueEnd = -1;    // key: one past its last byte
};

// The line with these bytes, classified. The one place where lines are told apart.
SettingsLine ClassifyLine(QByteArray content, QByteArray ending = {});

// The value of a key line as the program reads it: trimmed, without its double quotes.
QString LineValue(const SettingsLine& line);
// The line's text without the blanks at its ends, as a report quotes it.
QString LineText(const SettingsLine& line);

// A value as a key line holds it, read back by LineValue as value: as it is, or in double
// quotes where blanks at its ends or quotes of its own would otherwise be taken away.
QString QuotedValue(const QString& value);

// Whether text can stand on one line of the file: no line break, NUL or Unicode line or
// paragraph separator.
bool FitsOnALine(QStringView text);

// Whether name can be a key that is read back as written: one line, no blanks at its ends,
// no '=', and not starting as a comment or a header does.
bool IsValidKey(const QString& name);
// Whether name can be a section's name read back as written ("" is the top of the file).
bool IsValidSectionName(const QString& name);

class SettingsDocument {
 public:
  // A run of lines under one header, or the top of the file before any header.
  struct Section {
    QString name;           // empty for the top
    qsizetype header = -1;  // index of the header line; -1 for the top
    qsizetype first = 0;    // first line after the header
    qsizetype end = 0;      // one past the last line
  };
  // A key line of a section: where it is and its value.
  struct Entry {
    qsizetype line = 0;  // index into Lines()
    QString key;
    QString value;
  };

  SettingsDocument() = default;
  // The document of these bytes, whatever they hold (check IsSettingsText first).
  static SettingsDocument FromBytes(QByteArrayView bytes);

  // The file's bytes: exactly those it was made from, with the edits made since.
  QByteArray Bytes() const;
  const std::vector<SettingsLine>& Lines() const { return lines_; }
  bool ByteOrderMark() const { return bom_; }

  // The runs of lines, the top first (always present, maybe empty).
  std::vector<Section> Sections() const;
  // Whether a run holds the keys of the named section ("" or "General", in any case, for the top).
  static bool Holds(const Section& section, QStringView name);
  // Whether any header names the section (the top is always there).
  bool HasSection(const QString& name) const;
  // The key lines of every run that holds the section, in the file's order.
  std::vector<Entry> Entries(const QString& section) const;
  // The values of one key in the section, in the file's order (a key may be given twice).
  QStringList Values(const QString& section, const QString& key) const;

  // Sets a key: an existing key keeps its line (indentation, spelling up to '=' and the blank
  // after it, and its ending) and gets the new value; where it is given more than once its other
  // lines become comments ("; " in front), so that every reader sees the one value. A missing key
  // goes after the last key of its section (in number order where the section's keys are all
  // numbers); a missing top key before the first header and the comments leading into it; a
  // missing section is added at the end. New lines take the ending of the line before them (else
  // the file's first, else "\n"). Returns empty, or why the key cannot be written (the document
  // is then unchanged): one translated phrase for 'could not save: %1'.
  QString Set(const QString& section, const QString& key, const QString& value);
  // Removes every line of the key in the section; true when there was one.
  bool Remove(const QString& section, const QString& key);
  // Adds "[name]" at the end (after a blank line) when no header names it yet; returns empty,
  // or why the name cannot be a section's.
  QString AddSection(const QString& name);

 private:
  void Insert(qsizetype index, const std::vector<QByteArray>& texts);
  qsizetype KeyPlace(const Section& section, const QString& key) const;

  bool bom_ = false;
  std::vector<SettingsLine> lines_;
};

}  // namespace app
