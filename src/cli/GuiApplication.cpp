// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the GUI application once, on the offscreen platform unless one is named.
#include "cli/GuiApplication.h"

#include "qtcanvas/GuiPlatform.h"

namespace zevo::cli {

void StartGuiApplication(std::optional<QGuiApplication>& application) {
  if (QGuiApplication::instance() != nullptr) return;
  UseOffscreenPlatformUnlessSet();
  static int argc = 1;
  static char name[] = "zevoc";
  static char* argv[] = {name, nullptr};
  application.emplace(argc, argv);
}

}  // namespace zevo::cli
