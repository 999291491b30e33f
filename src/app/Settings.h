// SPDX-License-Identifier: GPL-3.0-or-later
// What ZEVO remembers between runs, in one file in the user's XDG config folder
// ($XDG_CONFIG_HOME/zevo/zevo.conf, else ~/.config/zevo/zevo.conf), as INI text.
#pragma once

#include <QRect>
#include <QSettings>
#include <QString>
#include <optional>

namespace zevo {

// Each value has its own group and key; a value that is missing or cannot be read is none, and
// the caller keeps its default. Writes reach the file at the latest when the object ends.
class Settings {
 public:
  // The user's file.
  Settings();
  // Another file: for tests, or a second set of settings.
  explicit Settings(const QString& fileName);

  QString FileName() const { return settings_.fileName(); }

  // A window's place on the screen, its client area in global coordinates.
  std::optional<QRect> WindowPlace(const QString& window) const;
  void SetWindowPlace(const QString& window, const QRect& place);

  // The folder of the document last opened or saved.
  std::optional<QString> LastFolder() const;
  void SetLastFolder(const QString& folder);
  // The folder of the picture last saved (the drawing or the brick's paper).
  std::optional<QString> LastPictureFolder() const;
  void SetLastPictureFolder(const QString& folder);

  // What serial port 1 to 4 leads to, as the ports' bindings are written: "virtual", a device's
  // path, or "" for nothing.
  std::optional<QString> PortBinding(int port) const;
  void SetPortBinding(int port, const QString& binding);

  // A window's controls that keep their state, by the window's and the control's object names:
  // a choice from a list (its index) and a check box.
  std::optional<int> ChoiceOf(const QString& window, const QString& control) const;
  void SetChoiceOf(const QString& window, const QString& control, int index);
  std::optional<bool> CheckOf(const QString& window, const QString& control) const;
  void SetCheckOf(const QString& window, const QString& control, bool checked);

 private:
  std::optional<QVariant> Value(const QString& key) const;
  std::optional<QString> Folder(const QString& key) const;

  QSettings settings_;
};

}  // namespace zevo
