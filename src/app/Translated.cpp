// SPDX-License-Identifier: GPL-3.0-or-later
// Translation by the table's name and the English text, the way lupdate filed them.
#include "app/Translated.h"

#include <QCoreApplication>
#include <QLocale>
#include <string>
#include <vector>

namespace zevo {

QString Translated(const TableText& text) {
  return QCoreApplication::translate(text.context, text.english);
}

// The placeholders are filled as the core fills them in English, so that both hosts read a phrase
// alike, whatever its arguments hold.
QString Translated(const Phrase& phrase) {
  if (phrase.IsVerbatim()) return QString::fromStdString(phrase.VerbatimText());
  std::vector<std::string> arguments;
  arguments.reserve(phrase.Arguments().size());
  for (const Phrase& argument : phrase.Arguments()) {
    arguments.push_back(Translated(argument).toStdString());
  }
  return QString::fromStdString(
      FillPlaceholders(Translated(phrase.Text()).toStdString(), arguments));
}

QString LocalDecimal(double value, int decimals) {
  return QLocale().toString(value, 'f', decimals);
}

}  // namespace zevo
