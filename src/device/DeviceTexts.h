// SPDX-License-Identifier: GPL-3.0-or-later
// What a tower's device says when it cannot be used: the texts of zevoc and the brick window.
#pragma once

#include <string>
#include <string_view>

#include "host/Phrase.h"

namespace zevo::device {

// %1 the device's path.
inline constexpr TableText kMissingDevice =
    ZEVO_TEXT("DeviceTexts", "no device %1: is the tower plugged in, and is this its name?");
// %1 the path, %2 its mode and %3 its group as ls -l shows them.
inline constexpr TableText kJoinTheGroup =
    ZEVO_TEXT("DeviceTexts",
              "permission refused on %1 (%2, group %3): join the group with 'sudo usermod -aG %3 "
              "$USER' and log in again");
inline constexpr TableText kOnlyTheRootGroup =
    ZEVO_TEXT("DeviceTexts",
              "permission refused on %1 (%2, group %3): only the root group may use it, which no "
              "user should join; a udev rule must give a group read and write access to it");
inline constexpr TableText kOnlyTheOwner =
    ZEVO_TEXT("DeviceTexts",
              "permission refused on %1 (%2, group %3): only its owner may use it; a udev rule "
              "must give a group read and write access to it");
inline constexpr TableText kNotADevice =
    ZEVO_TEXT("DeviceTexts",
              "%1 is not a device: a tower is a serial port such as /dev/ttyUSB0, or a device "
              "under /dev/usb/");
inline constexpr TableText kDeviceInUse =
    ZEVO_TEXT("DeviceTexts", "%1 is in use by another program: close it and try again");
inline constexpr TableText kLineSettingsRefused =
    ZEVO_TEXT("DeviceTexts",
              "%1 refuses the tower's line settings (2400 baud, 8 data bits, odd parity, 1 stop "
              "bit): is it a serial port?");
// Bytes came without a pause in which an echo or a reply could be told apart: /dev/zero, a
// device that is not a tower, or a tower that something keeps busy.
inline constexpr TableText kSendsWithoutPause =
    ZEVO_TEXT("DeviceTexts", "the device sends without pause: is this the tower?");
// The device was unplugged or closed while the link used it; the next transfer opens it afresh.
inline constexpr TableText kDeviceGone =
    ZEVO_TEXT("DeviceTexts", "the device %1 went away: is the tower plugged in?");
// %1 the path, %2 the system's reason.
inline constexpr TableText kDeviceFailed = ZEVO_TEXT("DeviceTexts", "cannot use %1: %2");

inline Phrase OnDevice(const TableText& text, std::string_view path) {
  return Phrase(text, {Phrase::Verbatim(std::string(path))});
}

inline Phrase MissingDevice(std::string_view path) {
  return OnDevice(kMissingDevice, path);
}

// group and mode as ls -l shows them; groupMayUse: the group may read and write it. Joining root's
// group would hand a user far more than the tower, so that group is never offered.
inline Phrase PermissionRefused(std::string_view path, std::string_view mode,
                                std::string_view group, bool groupMayUse) {
  const TableText& text = !groupMayUse      ? kOnlyTheOwner
                          : group == "root" ? kOnlyTheRootGroup
                                            : kJoinTheGroup;
  return Phrase(text, {Phrase::Verbatim(std::string(path)), Phrase::Verbatim(std::string(mode)),
                       Phrase::Verbatim(std::string(group))});
}

inline Phrase NotADevice(std::string_view path) {
  return OnDevice(kNotADevice, path);
}

inline Phrase DeviceInUse(std::string_view path) {
  return OnDevice(kDeviceInUse, path);
}

inline Phrase LineSettingsRefused(std::string_view path) {
  return OnDevice(kLineSettingsRefused, path);
}

inline Phrase DeviceGone(std::string_view path) {
  return OnDevice(kDeviceGone, path);
}

inline Phrase DeviceFailed(std::string_view path, std::string_view reason) {
  return Phrase(kDeviceFailed,
                {Phrase::Verbatim(std::string(path)), Phrase::Verbatim(std::string(reason))});
}

}  // namespace zevo::device
