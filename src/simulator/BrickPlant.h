// SPDX-License-Identifier: GPL-3.0-or-later
// What the virtual brick's outputs drive and its inputs read: the machine wired to it.
#pragma once

#include <chrono>

namespace zevo {

// Simulated time since the brick was switched on.
using SimTime = std::chrono::microseconds;

struct MotorOutput {
  bool on = false;
  bool forward = true;
  int power = 7;  // 0 to 7
};

class BrickPlant {
 public:
  virtual ~BrickPlant() = default;
  // Brings the machine to time now; times never go back.
  virtual void AdvanceTo(SimTime now) = 0;
  virtual void SetMotor(int motor, const MotorOutput& output, SimTime now) = 0;
  // Raw reading of an input, 0 to 1023.
  virtual int RawReading(int sensor, SimTime now) = 0;
  // Signed count of a rotation sensor on an input, from power-on.
  virtual int RotationCount(int sensor, SimTime now) = 0;
};

}  // namespace zevo
