// What a tower's device says when it cannot be used: the texts of zevoc and the brick window.
#pragma once

#include <string>
#include <string_view>

namespace zevo::device {

inline std::string MissingDevice(std::string_view path) {
  return "no device " + std::string(path) + ": is the tower plugged in, and is this its name?";
}

// group and mode as ls -l shows them.
inline std::string PermissionRefused(std::string_view path, std::string_view mode,
                                     std::string_view group) {
  return "permission refused on " + std::string(path) + " (" + std::string(mode) + ", group " +
         std::string(group) + "): join the group with 'sudo usermod -aG " + std::string(group) +
         " $USER' and log in again";
}

inline std::string DeviceInUse(std::string_view path) {
  return std::string(path) + " is in use by another program: close it and try again";
}

inline std::string DeviceFailed(std::string_view path, std::string_view reason) {
  return "cannot use " + std::string(path) + ": " + std::string(reason);
}

}  // namespace zevo::device
