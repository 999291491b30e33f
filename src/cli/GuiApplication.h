// SPDX-License-Identifier: GPL-3.0-or-later
// The GUI application that drawing text with Qt needs, started on demand for zevoc's pictures.
#pragma once

#include <QGuiApplication>
#include <optional>

namespace zevo::cli {

// Starts one in application unless one runs already; without a display, the offscreen platform
// serves.
void StartGuiApplication(std::optional<QGuiApplication>& application);

}  // namespace zevo::cli
