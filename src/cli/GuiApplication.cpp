// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the GUI application once, on the offscreen platform unless one is named.
#include "cli/GuiApplication.h"

#include <QString>
#include <QtGlobal>
#include <clocale>

#include "qtcanvas/GuiPlatform.h"

namespace zevo::cli {
namespace {

QtMessageHandler qtHandler = nullptr;

// Qt warns that it falls back to a folder of its own when XDG_RUNTIME_DIR is not set, as for root
// or a batch job; zevoc keeps nothing in that folder, so the warning would only clutter the
// output. Every other message goes on to Qt's handler.
void DropRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
  if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  qtHandler(type, context, message);
}

}  // namespace

void StartGuiApplication(std::optional<QGuiApplication>& application) {
  if (QGuiApplication::instance() != nullptr) return;
  UseOffscreenPlatformUnlessSet();
  if (qtHandler == nullptr) qtHandler = qInstallMessageHandler(DropRuntimeFolderWarning);
  static int argc = 1;
  static char name[] = "zevoc";
  static char* argv[] = {name, nullptr};
  application.emplace(argc, argv);
  // The application took the user's locale for the C library; zevoc's outputs are the same in
  // every locale, so its system messages (strerror) and numbers stay those of the C locale.
  std::setlocale(LC_ALL, "C");
}

}  // namespace zevo::cli
