// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry: the command line, the translations of the user's language, the main window,
// then the help window, the slot dialog and the virtual brick's window with what the last run left
// in the settings, then the loop; at its end, the settings.
#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <csignal>

#include "BuildInfo.h"
#include "app/BrickIcon.h"
#include "app/OpenAtStart.h"
#include "app/ProgramArguments.h"
#include "app/ProgramWindows.h"
#include "app/QtMessageBoxes.h"
#include "app/Settings.h"
#include "app/Translations.h"
#include "app/WindowMemory.h"

int main(int argc, char** argv) {
  const zevo::ProgramArguments arguments = zevo::ParseProgramArguments(argc, argv);
  if (arguments.exitStatus) return *arguments.exitStatus;
  // A write beyond a file-size limit fails as on a full disk, with a message, instead of ending the
  // program with the text unsaved.
  std::signal(SIGXFSZ, SIG_IGN);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("zevo"));
  QApplication::setApplicationVersion(QString::fromLatin1(zevo::build_info::kVersion));
  QApplication::setDesktopFileName(QStringLiteral("org.zevo.zevo"));
  QApplication::setWindowIcon(QIcon(zevo::BrickIconFile()));
  const zevo::Translations translations(QLocale(), zevo::TranslationsFolder());
  zevo::QtMessageBoxes messageBoxes;
  zevo::ProgramWindows windows(messageBoxes);
  zevo::TFormZevo& FormZevo = windows.FormZevo;
  // Transfers start from the main window: a box blocks it alone, and the brick window's "Cancel
  // transfer" stays at hand.
  messageBoxes.ShowOver(FormZevo);
  zevo::Settings settings;
  FormZevo.show();
  zevo::RestoreWindows(settings, windows);
  if (arguments.file) zevo::OpenAtStart(FormZevo, messageBoxes, *arguments.file);
  // The loop ends when the main window closes; the other windows do not keep it running.
  const int status = QApplication::exec();
  zevo::RememberWindows(settings, windows);
  return status;
}
