// SPDX-License-Identifier: GPL-3.0-or-later
// What the window hands to the history kept across sessions, and what it gets from it; the
// program's entry provides the file (app/HistoryFile).
#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "dice/phrases/RollPhrases.h"

namespace ui {

struct KeptHistory {
  // The rolls of the sessions before this one, oldest first, each with its session's start.
  std::vector<dice::HistoryEntry> earlier;
  // Keeps a roll just made; returns empty, or why it could not be kept.
  std::function<QString(const dice::HistoryEntry&)> keep;
  // Forgets every roll kept; returns empty, or why not.
  std::function<QString()> clear;
};

}  // namespace ui
