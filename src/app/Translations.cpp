// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the .qm files of the user's language through the locale's list of languages.
#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include "BuildInfo.h"

namespace zevo {
namespace {

// Loads two translators, ZEVO's and Qt's, and keeps them installed in the application for as long
// as a Translations object lives.
constexpr char kFolder[] = "translations";

bool Install(QTranslator& translator, const QLocale& locale, const QString& name,
             const QString& folder) {
  // The && keeps a translator whose file did not load from being installed, and its flag then
  // stays false.
  return translator.load(locale, name, QStringLiteral("_"), folder) &&
         QCoreApplication::installTranslator(&translator);
}

}  // namespace

// The translators are declared before the flags, so both exist by the time these initializers load
// into them.
Translations::Translations(const QLocale& locale, const QString& folder)
    : hasZevo_(Install(zevo_, locale, QStringLiteral("zevo"), folder)),
      hasQt_(Install(qt_, locale, QStringLiteral("qtbase"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {}

// Removing a translator that was never installed does nothing, so the flags need no check here.
Translations::~Translations() {
  QCoreApplication::removeTranslator(&qt_);
  QCoreApplication::removeTranslator(&zevo_);
}

QString TranslationsFolder() {
  const QDir programs(QCoreApplication::applicationDirPath());
  const QString beside = programs.filePath(QString::fromLatin1(kFolder));
  if (QDir(beside).exists()) return beside;
  // Returned without a check that it exists; loading from a missing folder just fails.
  return programs.filePath(QString::fromLatin1(build_info::kDataFolderFromPrograms) + '/' +
                           QString::fromLatin1(kFolder));
}

}  // namespace zevo
