// SPDX-License-Identifier: GPL-3.0-or-later
// The history kept across sessions: each roll made is appended to a file of the player's own
// (platform::HistoryPath()), one JSON object a line, with what is needed to show it, read its
// dice and roll it again after a restart: the session it belongs to, the roll in the notation,
// its label and form, its history line and its dice as Space reads them.
//
// Appending is safe against a crash at any moment: each roll is one write() of one whole line
// to a file opened with O_APPEND, flushed to the disk by Sync (the program calls it a moment
// after a roll and at the end, so that no key waits on the disk). A line cut short by a crash
// or a full disk is the only line lost: the next append starts on a line of its own, and
// reading skips any line it cannot read. The file is never opened through a link that names
// another user's file, nor one that is not a regular file. It holds at most about
// 2 × kKeptRolls lines: reading it, or appending past that, keeps the newest kKeptRolls, the
// file replaced whole through a temporary file and a rename.
//
// Every call runs on the window's thread; no call throws. Errors are returned as one
// translated sentence fragment ('the history file belongs to another user').
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <vector>

#include "dice/phrases/RollPhrases.h"

namespace app {

// The rolls a restart brings back.
inline constexpr int kKeptRolls = 1000;

class HistoryFile {
  Q_DECLARE_TR_FUNCTIONS(HistoryFile)

 public:
  // path: the file; session: when this session began, written with each of its rolls.
  HistoryFile(QString path, QString session);
  ~HistoryFile();  // syncs
  HistoryFile(const HistoryFile&) = delete;
  HistoryFile& operator=(const HistoryFile&) = delete;

  struct Loaded {
    std::vector<dice::HistoryEntry> entries;  // oldest first, at most kKeptRolls, earlier set
    int damaged = 0;                          // lines skipped: not a roll this program wrote
    QString error;                            // why the file could not be read (none is no error)
  };
  // The rolls of the sessions before this one.
  Loaded Load();
  // What a load has to tell on standard error, one line each, naming the file: why it could
  // not be read, and how many damaged lines were skipped.
  static std::vector<QString> Warnings(const Loaded& loaded, const QString& path);
  // Keeps one roll of this session; empty, or why it could not be kept.
  QString Append(const dice::HistoryEntry& entry);
  // Puts what was appended on the disk (fdatasync), when anything was.
  void Sync();
  // Forgets every roll kept, of this session and the earlier ones; empty, or why not.
  QString Clear();

  // One roll as a line of the file, and back (false for a line that is none).
  static QByteArray EntryLine(const dice::HistoryEntry& entry, const QString& session);
  static bool ReadLine(const QByteArray& line, dice::HistoryEntry& entry);

 private:
  // Opens the file for appending (making it and its folder), or says why not.
  QString Open();
  // Replaces the file with its newest kKeptRolls lines.
  QString Compact(const std::vector<QByteArray>& lines);

  QString path_;
  QString session_;
  int fd_ = -1;
  bool dirty_ = false;    // appended since the last Sync
  bool newline_ = false;  // the file ends inside a line: the next append starts a new one
  int lines_ = 0;         // lines in the file, about
};

}  // namespace app
