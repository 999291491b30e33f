// SPDX-License-Identifier: GPL-3.0-or-later
// The translations of a language, installed into the application while this object lives: ZEVO's
// own and Qt's for its dialogs (file, print, message box buttons).
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace zevo {

class Translations {
 public:
  // ZEVO's from folder, Qt's from Qt's own folder; a language without either stays English.
  Translations(const QLocale& locale, const QString& folder);
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  bool HasZevo() const { return hasZevo_; }
  bool HasQt() const { return hasQt_; }

 private:
  QTranslator zevo_;
  QTranslator qt_;
  bool hasZevo_ = false;
  bool hasQt_ = false;
};

// Where ZEVO's .qm files are: the translations folder beside the program (the build folder), else
// the installed one.
QString TranslationsFolder();

}  // namespace zevo
