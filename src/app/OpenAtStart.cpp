// The command line's file, opened from the event loop.
#include "app/OpenAtStart.h"

#include <QString>
#include <QTimer>

#include "app/GuardedAction.h"

namespace zevo {

void OpenAtStart(TFormZevo& window, MessageBoxes& messageBoxes, const std::string& file) {
  QTimer::singleShot(0, &window, [&window, &messageBoxes, fileName = QString::fromLocal8Bit(file)] {
    RunGuarded(messageBoxes, [&] { window.OpenFile(fileName); });
  });
}

}  // namespace zevo
