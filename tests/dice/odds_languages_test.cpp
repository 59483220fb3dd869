// SPDX-License-Identifier: GPL-3.0-or-later
// The answers to questions of odds in each language of the string tables, numbers with the
// language's decimal sign.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <string>

#include "dice/phrases/OddsPhrases.h"
#include "resources/Resources.h"
#include "tests/support/scoped_language.h"

namespace {

using test_support::ScopedLanguage;

// Gives the text for one typed line in the language in force at the time of the call. The line
// must hold a '?', since SplitQuestion's result is dereferenced unchecked and is empty for a line
// without one.
std::string Answer(const char* line) {
  const dice::OddsAnswer answer = dice::AnswerOdds(*dice::SplitQuestion(QString::fromUtf8(line)));
  // On a fault, text holds the bare reason, and CannotAnswer makes it the full sentence, in
  // English with "Cannot answer: " before it and a full stop after.
  return (answer.answered ? answer.text : dice::CannotAnswer(answer.text)).toStdString();
}

TEST(OddsLanguages, EveryTableAnswersWithItsOwnWordsAndDecimalSign) {
  const struct {
    const char* language;
    // A total of 15 needs a 10 or higher on the d20, 11 of 20 faces; with advantage 1 - (9/20)^2 =
    // 0.7975, rounded to 79.8.
    const char* chance;
    const char* summary;
    // Only ten 1s give 10, a chance of 1 in 6^10, so the wording for tiny chances is used and not
    // a rounded 0.
    const char* tail;
    const char* fault;
  } cases[] = {
      {"en", "d20 plus 5 with advantage: 15 or more, 79.8 percent",
       "4 d6 keep highest 3: average 12.2, from 3 to 18, most often 13", "10 d6: 10 or less, less than 0.1 percent",
       "Cannot answer: after the '?' comes a number, such as ?15 or ?<=3, or nothing."},
      {"de", "W20 plus 5 mit Vorteil: 15 oder mehr, 79,8 Prozent",
       "4 W6, die höchsten 3 behalten: im Schnitt 12,2, von 3 bis 18, am häufigsten 13",
       "10 W6: 10 oder weniger, weniger als 0,1 Prozent",
       "Keine Antwort: nach dem '?' kommt eine Zahl, etwa ?15 oder ?<=3, oder nichts."},
      {"fr", "d20 plus 5 avec avantage : 15 ou plus, 79,8 pour cent",
       "4 d6, garder les 3 plus hauts : en moyenne 12,2, de 3 à 18, le plus souvent 13",
       "10 d6 : 10 ou moins, moins de 0,1 pour cent",
       "Pas de réponse : après le « ? » vient un nombre, comme ?15 ou ?<=3, ou rien."},
      {"es", "d20 más 5 con ventaja: 15 o más, 79,8 por ciento",
       "4 d6, quedarse con los 3 más altos: media de 12,2, de 3 a 18, lo más frecuente 13",
       "10 d6: 10 o menos, menos del 0,1 por ciento",
       "Sin respuesta: después del '?' va un número, como ?15 o ?<=3, o nada."},
      {"nl", "d20 plus 5 met voordeel: 15 of meer, 79,8 procent",
       "4 d6, de hoogste 3 houden: gemiddeld 12,2, van 3 tot 18, meestal 13",
       "10 d6: 10 of minder, minder dan 0,1 procent",
       "Geen antwoord: na het '?' komt een getal, zoals ?15 of ?<=3, of niets."},
  };
  for (const auto& c : cases) {
    // Declared inside the loop, so one language's object is destroyed before the next is made.
    const ScopedLanguage language(c.language);
    // Stops the whole test, as without its table the comparisons below would say nothing about
    // this language.
    ASSERT_TRUE(language.Loaded()) << c.language;
    EXPECT_EQ(Answer("1d20+5 adv ?15"), c.chance) << c.language;
    EXPECT_EQ(Answer("4d6kh3 ?"), c.summary) << c.language;
    EXPECT_EQ(Answer("10d6 ?<=10"), c.tail) << c.language;
    // The roll itself parses; the 'x' after the '?' brings out the fault.
    EXPECT_EQ(Answer("2d6 ?x"), c.fault) << c.language;
  }
}

}  // namespace
