// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual brick behind a pseudo-terminal on a thread of its own, as zevoc brick runs it but
// without waiting out the wire's time; at a seeded rate the line between loses, corrupts or holds
// back the bytes that cross it; and the brick can be switched off, or the device closed under the
// link, part-way through a transfer.
#pragma once

#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "brick/MessageTable.h"
#include "device/PseudoTerminal.h"
#include "simulator/BrickPeer.h"

namespace zevo::test {

struct LineFaults {
  double rate = 0;  // that a byte, in either direction, is lost, corrupted or held back
  std::uint32_t seed = 1;
  std::chrono::milliseconds longestHold{400};
  bool lossOnly = false;  // every fault a lost byte
  bool holdsBack =
      true;  // a third of the faults hold a byte back; else half are lost, half corrupted
};

class TerminalPeer {
 public:
  TerminalPeer(VirtualBrick& brick, LineFaults faults = {})
      : peer_(brick, true, false), faults_(faults), random_(faults.seed) {
    peer_.SetWatcher([this](const Message& request, const std::optional<Message>&) {
      if (!StartsPart(request) || partsBeforeOff_.fetch_sub(1) != 0) return;
      goneAt_ = Clock::now();
      off_ = true;
    });
    thread_ = std::thread([this] { Serve(); });
  }
  ~TerminalPeer() { Stop(); }

  const std::string& DevicePath() const { return path_; }
  // Ends the thread; the brick is the caller's again.
  void Stop() {
    running_ = false;
    if (thread_.joinable()) thread_.join();
  }
  int Faults() const { return faultsMade_; }
  // The brick takes the first `parts` parts whose download starts from now on; at the start of
  // the next one it is switched off: that message and every one after it get no reply, while the
  // tower still echoes.
  void SwitchOffAtPart(int parts) { partsBeforeOff_ = parts; }
  // As SwitchOffAtPart, but then the pseudo-terminal is closed: the device goes away.
  void CloseDeviceAtPart(int parts) {
    closing_ = true;
    SwitchOffAtPart(parts);
  }
  // When the brick was switched off or the device closed; read after Stop.
  std::optional<std::chrono::steady_clock::time_point> GoneAt() const { return goneAt_; }

 private:
  using Clock = std::chrono::steady_clock;
  struct Held {
    Clock::time_point at;
    std::uint8_t byte;
  };

  static bool StartsPart(const Message& request) {
    const std::uint8_t opcode = BaseOpcode(request[0]);
    return opcode == static_cast<std::uint8_t>(MessageCode::StartTaskDownload) ||
           opcode == static_cast<std::uint8_t>(MessageCode::StartSubroutineDownload);
  }

  void Serve() {
    while (running_ && terminal_) {
      pollfd ready{terminal_->Fd(), POLLIN, 0};
      poll(&ready, 1, 2);
      std::uint8_t buffer[256];
      const ssize_t count =
          (ready.revents & POLLIN) != 0 ? read(terminal_->Fd(), buffer, sizeof buffer) : 0;
      for (ssize_t i = 0; i < count; ++i) Cross(buffer[i], toBrick_);
      Deliver(toBrick_, [this](std::uint8_t byte) {
        if (off_) {
          Cross(byte, toComputer_);  // the tower's echo alone
          return;
        }
        // The echo comes first, then the brick's reply, which a brick switched off by this very
        // message never sends.
        const std::vector<BrickPeer::Outgoing> outgoing = peer_.Receive(std::span(&byte, 1));
        for (std::size_t index = 0; index < outgoing.size() && (index == 0 || !off_); ++index) {
          for (std::uint8_t sent : outgoing[index].bytes) Cross(sent, toComputer_);
        }
      });
      if (off_ && closing_) {
        terminal_.reset();
        return;
      }
      Deliver(toComputer_, [this](std::uint8_t byte) {
        if (write(terminal_->Fd(), &byte, 1) != 1) return;
      });
    }
  }

  // The byte lost, corrupted, held back, or on its way at once.
  void Cross(std::uint8_t byte, std::deque<Held>& line) {
    const double draw = std::uniform_real_distribution<double>(0, 1)(random_);
    Clock::time_point at = line.empty() ? Clock::now() : line.back().at;
    const double each =
        faults_.lossOnly ? faults_.rate : faults_.rate / (faults_.holdsBack ? 3 : 2);
    if (draw < each) {
      ++faultsMade_;
      return;
    }
    if (faults_.lossOnly) {
      // Nothing else happens to the bytes that get through.
    } else if (draw < 2 * each) {
      ++faultsMade_;
      byte = static_cast<std::uint8_t>(byte ^ (1u << (random_() % 8)));
    } else if (draw < faults_.rate) {
      ++faultsMade_;
      at += std::chrono::milliseconds(random_() % (faults_.longestHold.count() + 1));
    }
    line.push_back({at, byte});
  }

  template <typename Take>
  void Deliver(std::deque<Held>& line, Take take) {
    while (!line.empty() && line.front().at <= Clock::now()) {
      const std::uint8_t byte = line.front().byte;
      line.pop_front();
      take(byte);
    }
  }

  std::optional<device::PseudoTerminal> terminal_{std::in_place};
  std::string path_ = terminal_->DevicePath();
  BrickPeer peer_;
  LineFaults faults_;
  std::mt19937 random_;
  std::deque<Held> toBrick_;
  std::deque<Held> toComputer_;
  int faultsMade_ = 0;
  std::atomic<int> partsBeforeOff_{-1};  // below 0: never switched off
  bool off_ = false;
  std::atomic<bool> closing_{false};  // the device is closed once the brick is off
  std::optional<Clock::time_point> goneAt_;
  std::atomic<bool> running_{true};
  std::thread thread_;
};

}  // namespace zevo::test
