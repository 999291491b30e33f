// SPDX-License-Identifier: GPL-3.0-or-later
// What a tower's device says when it cannot be used: the texts of zevoc and the brick window.
#pragma once

#include <string>
#include <string_view>

namespace zevo::device {

inline std::string MissingDevice(std::string_view path) {
  return "no device " + std::string(path) + ": is the tower plugged in, and is this its name?";
}

// group and mode as ls -l shows them; groupMayUse: the group may read and write it. Joining root's
// group would hand a user far more than the tower, so that group is never offered.
inline std::string PermissionRefused(std::string_view path, std::string_view mode,
                                     std::string_view group, bool groupMayUse) {
  const std::string refused = "permission refused on " + std::string(path) + " (" +
                              std::string(mode) + ", group " + std::string(group) + "): ";
  if (groupMayUse && group != "root") {
    return refused + "join the group with 'sudo usermod -aG " + std::string(group) +
           " $USER' and log in again";
  }
  return refused +
         (groupMayUse ? "only the root group may use it, which no user should join"
                      : "only its owner may use it") +
         "; a udev rule must give a group read and write access to it";
}

inline std::string NotADevice(std::string_view path) {
  return std::string(path) +
         " is not a device: a tower is a serial port such as /dev/ttyUSB0, or a device under "
         "/dev/usb/";
}

inline std::string DeviceInUse(std::string_view path) {
  return std::string(path) + " is in use by another program: close it and try again";
}

inline std::string LineSettingsRefused(std::string_view path) {
  return std::string(path) +
         " refuses the tower's line settings (2400 baud, 8 data bits, odd parity, 1 stop bit): "
         "is it a serial port?";
}

// Bytes came without a pause in which an echo or a reply could be told apart: /dev/zero, a
// device that is not a tower, or a tower that something keeps busy.
inline constexpr char kSendsWithoutPause[] = "the device sends without pause: is this the tower?";

// The device was unplugged or closed while the link used it; the next transfer opens it afresh.
inline std::string DeviceGone(std::string_view path) {
  return "the device " + std::string(path) + " went away: is the tower plugged in?";
}

inline std::string DeviceFailed(std::string_view path, std::string_view reason) {
  return "cannot use " + std::string(path) + ": " + std::string(reason);
}

}  // namespace zevo::device
