// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt platform for drawing without a display.
#pragma once

#include <QtGlobal>

namespace zevo {

// Chooses the offscreen platform for the next QGuiApplication unless QT_QPA_PLATFORM names one.
inline void UseOffscreenPlatformUnlessSet() {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace zevo
