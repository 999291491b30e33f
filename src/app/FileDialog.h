// SPDX-License-Identifier: GPL-3.0-or-later
// A file dialog as the document commands use it: a file name, and Execute to let the user choose.
#pragma once

#include <QString>

namespace zevo {

class FileDialog {
 public:
  virtual ~FileDialog() = default;
  // Asks for a file, starting from FileName(); true when the user chose one, which is then
  // FileName() with its full path. Cancelling leaves FileName() as it was.
  virtual bool Execute() = 0;

  const QString& FileName() const { return fileName_; }
  void SetFileName(const QString& fileName) { fileName_ = fileName; }

 private:
  QString fileName_;
};

}  // namespace zevo
