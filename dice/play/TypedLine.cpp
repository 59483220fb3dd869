// SPDX-License-Identifier: GPL-3.0-or-later
#include "dice/play/TypedLine.h"

#include <QStringList>

#include "dice/phrases/OddsPhrases.h"
#include "dice/phrases/RollPhrases.h"

namespace dice {

void TypedLine::Say(const QString& text) {
  output_.StopSpeech();
  output_.Speak(text);
}

void TypedLine::SayLine(const QString& text) {
  if (echo_) Say(text.trimmed().isEmpty() ? RollPhrases::LineEmpty() : text);
}

void TypedLine::Open() {
  if (echo_) Say(RollPhrases::RollLine());
}

void TypedLine::Typed(QChar typed, QChar before) {
  position_ = rolled_.size();
  // Beside a screen reader, which echoes the key, the key still cuts off what was being said.
  if (echo_)
    Say(RollPhrases::Typed(typed, before));
  else
    output_.StopSpeech();
}

void TypedLine::Deleted(const QString& removed) {
  position_ = rolled_.size();
  if (echo_)
    Say(removed.isEmpty() ? RollPhrases::LineEmpty() : RollPhrases::Deleted(removed));
  else
    output_.StopSpeech();
}

void TypedLine::Passed(QChar passed) {
  if (echo_)
    Say(RollPhrases::Typed(passed, {}));
  else
    output_.StopSpeech();
}

void TypedLine::Remember(const QString& text) {
  const QString line = text.trimmed();
  if (rolled_.empty() || rolled_.back() != line) rolled_.push_back(line);
  position_ = rolled_.size();
  draft_.clear();
}

TypedLine::Entered TypedLine::Enter(const QString& text) {
  if (text.trimmed().isEmpty() && !answer_.isEmpty()) {
    // Said beside a screen reader too: it is the answer, not an echo.
    Say(answer_);
    return Entered::Kept;
  }
  if (text.contains(QLatin1Char(';')) && text.contains(QLatin1Char('?'))) return EnterSeveral(text);
  if (const std::optional<AskedLine> asked = SplitQuestion(text)) {
    const OddsAnswer answer = AnswerOdds(*asked);
    if (!answer.answered) return Refused(answer.text);
    answer_ = answer.text;
    Say(answer_);
    if (status_) status_(answer_);
    Remember(text);
    return Entered::Answered;
  }
  if (!keys_.Typed(text)) return Entered::Kept;
  answer_.clear();
  Remember(text);
  return Entered::Rolled;
}

TypedLine::Entered TypedLine::Refused(const QString& why) {
  // The answer before was to another question: it goes from the line and the status.
  answer_.clear();
  if (status_) status_(QString());
  Say(CannotAnswer(why));
  return Entered::Kept;
}

TypedLine::Entered TypedLine::EnterSeveral(const QString& text) {
  QStringList rolls;
  QStringList answers;
  for (const QString& part : text.split(QLatin1Char(';'))) {
    const std::optional<AskedLine> asked = SplitQuestion(part);
    if (!asked) {
      rolls.append(part);
      continue;
    }
    const OddsAnswer answer = AnswerOdds(*asked);
    if (!answer.answered) return Refused(answer.text);
    answers.append(answer.text);
  }
  if (!rolls.isEmpty() && !keys_.Typed(rolls.join(QLatin1Char(';')))) return Entered::Kept;
  answer_ = answers.join(QLatin1Char(' '));
  // The odds follow the rolls, or stand alone.
  if (rolls.isEmpty())
    Say(answer_);
  else
    output_.Speak(answer_);
  if (status_) status_(answer_);
  Remember(text);
  return rolls.isEmpty() ? Entered::Answered : Entered::Rolled;
}

void TypedLine::Close() {
  position_ = rolled_.size();
  draft_.clear();
  if (echo_) Say(RollPhrases::RollLineClosed());
}

std::optional<QString> TypedLine::Older(const QString& current) {
  if (position_ == 0) {
    // Said beside a screen reader too: the line does not change, so it says nothing.
    Say(RollPhrases::NoEarlierRolls());
    return std::nullopt;
  }
  if (position_ == rolled_.size()) draft_ = current;
  --position_;
  SayLine(rolled_[position_]);
  return rolled_[position_];
}

std::optional<QString> TypedLine::Newer(const QString& current) {
  if (position_ >= rolled_.size()) {
    SayLine(current);
    return std::nullopt;
  }
  ++position_;
  const QString line = position_ == rolled_.size() ? draft_ : rolled_[position_];
  SayLine(line);
  return line;
}

}  // namespace dice
