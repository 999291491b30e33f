// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file through QSettings as INI text, which a user can read and mend.
#include "app/Settings.h"

namespace zevo {
namespace {

// Keeps window places, control states, port bindings and the last folder as string-keyed values in
// one QSettings store. Every getter reads through Value, which turns a missing key into none, and
// most then check the content, since the file's text may have been edited. A setter writes under
// the key its getter builds, so changing a key's form makes values saved earlier unreachable.
const QString kFiles = QStringLiteral("Files/");

QString PlaceKey(const QString& window) {
  return window + QStringLiteral("/place");
}

QString PortKey(int port) {
  return QStringLiteral("link/port%1").arg(port);
}

QString ControlKey(const QString& window, const QString& control) {
  return window + QLatin1Char('/') + control;
}

}  // namespace

// On Linux the native format is INI text, in zevo.conf.
Settings::Settings() : settings_(QStringLiteral("zevo"), QStringLiteral("zevo")) {}

Settings::Settings(const QString& fileName) : settings_(fileName, QSettings::IniFormat) {}

std::optional<QVariant> Settings::Value(const QString& key) const {
  const QVariant value = settings_.value(key);
  // An invalid variant means the key is missing. A stored empty string is still valid, so it comes
  // back as a value.
  if (!value.isValid()) return std::nullopt;
  return value;
}

std::optional<QRect> Settings::WindowPlace(const QString& window) const {
  const std::optional<QVariant> value = Value(PlaceKey(window));
  if (!value || !value->canConvert<QRect>()) return std::nullopt;
  const QRect place = value->toRect();
  // A rectangle without area counts as none, as it would leave the window nothing to show.
  if (place.width() <= 0 || place.height() <= 0) return std::nullopt;
  return place;
}

void Settings::SetWindowPlace(const QString& window, const QRect& place) {
  settings_.setValue(PlaceKey(window), place);
}

std::optional<QString> Settings::Folder(const QString& key) const {
  const std::optional<QVariant> value = Value(kFiles + key);
  if (!value || value->toString().isEmpty()) return std::nullopt;
  return value->toString();
}

std::optional<QString> Settings::LastFolder() const {
  return Folder(QStringLiteral("lastFolder"));
}

void Settings::SetLastFolder(const QString& folder) {
  settings_.setValue(kFiles + QStringLiteral("lastFolder"), folder);
}

std::optional<QString> Settings::LastPictureFolder() const {
  return Folder(QStringLiteral("lastPictureFolder"));
}

void Settings::SetLastPictureFolder(const QString& folder) {
  settings_.setValue(kFiles + QStringLiteral("lastPictureFolder"), folder);
}

std::optional<QString> Settings::PortBinding(int port) const {
  const std::optional<QVariant> value = Value(PortKey(port));
  // Only a missing key is none: "" passes through, so a port set to nothing differs from one never
  // set.
  if (!value) return std::nullopt;
  return value->toString();
}

void Settings::SetPortBinding(int port, const QString& binding) {
  settings_.setValue(PortKey(port), binding);
}

std::optional<int> Settings::ChoiceOf(const QString& window, const QString& control) const {
  const std::optional<QVariant> value = Value(ControlKey(window, control));
  bool isNumber = false;
  // isNumber stays false both for a missing value and for text such as "abc". Negative numbers
  // pass, so the caller must check the range.
  const int index = value ? value->toInt(&isNumber) : 0;
  if (!isNumber) return std::nullopt;
  return index;
}

void Settings::SetChoiceOf(const QString& window, const QString& control, int index) {
  settings_.setValue(ControlKey(window, control), index);
}

std::optional<bool> Settings::CheckOf(const QString& window, const QString& control) const {
  const std::optional<QVariant> value = Value(ControlKey(window, control));
  if (!value) return std::nullopt;
  const QString text = value->toString();
  // Compared as text because toBool would take a word such as "maybe" for true.
  if (text == QStringLiteral("true")) return true;
  if (text == QStringLiteral("false")) return false;
  return std::nullopt;
}

void Settings::SetCheckOf(const QString& window, const QString& control, bool checked) {
  settings_.setValue(ControlKey(window, control), checked);
}

}  // namespace zevo
