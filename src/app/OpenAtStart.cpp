// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's file, opened from the event loop.
#include "app/OpenAtStart.h"

#include <QFileInfo>
#include <QString>
#include <QTimer>

#include "app/GuardedAction.h"

namespace zevo {

void OpenAtStart(TFormZevo& window, MessageBoxes& messageBoxes, const std::string& file) {
  // By its full path, as the open dialog names a file: the caption says where "Save" writes.
  const QString fileName = QFileInfo(QString::fromLocal8Bit(file)).absoluteFilePath();
  QTimer::singleShot(0, &window, [&window, &messageBoxes, fileName] {
    RunGuarded(messageBoxes, [&] { window.OpenFile(fileName); });
  });
}

}  // namespace zevo
