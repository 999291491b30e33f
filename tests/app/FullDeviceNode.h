// SPDX-License-Identifier: GPL-3.0-or-later
// A full device of the test's own: a node with the full device's numbers in a scratch folder, so
// that a writer which wrongly replaced its target could never replace the system's /dev/full.
#pragma once

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <QFile>
#include <QString>

namespace zevo {

// Makes the node at path; false where the test may not make device nodes (not root).
inline bool MakeFullDevice(const QString& path) {
  return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 7)) == 0;
}

}  // namespace zevo
