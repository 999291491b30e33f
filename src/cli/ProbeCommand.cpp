// SPDX-License-Identifier: GPL-3.0-or-later
// The brick's alive message, its versions and its battery over one port: whether the tower echoed,
// whether the brick answered, the versions of its ROM and firmware, and its battery in
// millivolts, one line each, then the status line.
#include "cli/ProbeCommand.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "brick/BrickMessages.h"
#include "brick/BrickVersions.h"
#include "brick/QueueHostLoop.h"
#include "brick/WireMessage.h"
#include "cli/BrickOptions.h"
#include "cli/CommandLine.h"
#include "cli/StatusReport.h"
#include "device/TowerLink.h"
#include "workbench/BrickStation.h"

namespace zevo::cli {
namespace {

// Checks a brick step by step and prints each finding as it comes. RunProbe chooses the link, the
// virtual brick's or a tower's, and only the tower's comes with a serial link to watch for the
// echo. Probe then sends the alive message, and asks for versions and battery only if that was
// answered. Each run that gets past the arguments ends in one status line, "ok" or the one Failure
// prints.
constexpr OptionSpec kOptions[] = {{"--port", true}};
constexpr std::string_view kReportName = "probe";

// Gives the reason both in the status line and on standard error, and returns the status, so that
// a caller can end with it.
int Failure(std::string_view text) {
  PrintStatusLine("failure " + std::string(text));
  std::cerr << kReportName << ": " << text << std::endl;
  return kExitError;
}

// The virtual brick has no tower to echo, so it is settled first. "echo none" needs a serial link
// that reports Silent; any other missing echo is "echo no".
std::string_view EchoText(bool virtualBrick, bool echoed, const SerialLink* serial) {
  if (virtualBrick) return "echo virtual";
  if (echoed) return "echo yes";
  return serial != nullptr && serial->Echo() == TowerEcho::Silent ? "echo none" : "echo no";
}

// The ROM's and the firmware's versions, as the brick answered them; nullopt when it did not.
std::optional<BrickVersions> AskVersions(Link& link) {
  const std::optional<Message> reply = link.Transact(VersionsMessage());
  // FromPayload takes what follows the first byte, and subspan(1) is undefined on an empty span.
  if (!reply || reply->empty()) return std::nullopt;
  const std::optional<BrickVersions> versions =
      BrickVersions::FromPayload(std::span(*reply).subspan(1));
  if (versions) {
    std::cout << "rom " << VersionText(versions->romMajor, versions->romMinor) << '\n'
              << "firmware "
              << (versions->HasFirmware()
                      ? VersionText(versions->firmwareMajor, versions->firmwareMinor)
                      : std::string("none"))
              << '\n';
  }
  return versions;
}

int Probe(Link& link, SerialLink* serial, bool virtualBrick, int port) {
  bool echoed = false;
  if (serial != nullptr) {
    // Set before the alive message so that its echo is not missed. The watcher refers to the local
    // echoed, so it must not be called once Probe has returned; one echo is enough to keep echoed
    // true.
    serial->SetWatcher(
        [&echoed](const LinkEvent& event) { echoed = echoed || event.kind == LinkEvent::Echo; });
  }
  const std::optional<Message> alive = link.Transact(BareMessage(MessageCode::Alive));
  std::cout << EchoText(virtualBrick, echoed, serial) << '\n'
            << "brick " << (alive ? "yes" : "no") << '\n';
  const std::optional<BrickVersions> versions = alive ? AskVersions(link) : std::nullopt;
  // A brick without firmware answers nothing but alive and the versions: no battery to ask.
  if (versions && !versions->HasFirmware()) {
    return Failure(Phrase(kNoFirmware, {Phrase::Number(port)}).English());
  }
  // Also asked when the brick is alive but its versions could not be read.
  const std::optional<Message> battery =
      alive ? link.Transact(BareMessage(MessageCode::Battery)) : std::nullopt;
  // The last two bytes are the millivolts, low byte first: 0x28 0x23 is 0x2328, 9000 mV. A missing
  // reply or one of another size prints no battery line, and the status can still be ok.
  if (battery && battery->size() == 3) {
    std::cout << "battery " << ((*battery)[1] | ((*battery)[2] << 8)) << '\n';
  }
  if (!alive) {
    // The link's own reason is preferred; the general text stands in when it has none.
    const std::string problem = link.Problem().English();
    return Failure(problem.empty() ? kCommunicationProblem.English() : problem);
  }
  PrintStatusLine("ok");
  return kExitOk;
}

int RunProbe(std::span<const std::string_view> arguments) {
  const CommandLine commandLine(arguments, kOptions, 0);
  const std::optional<std::string_view> value = commandLine.Value("--port");
  // Without --port, the virtual brick on port 1 is probed.
  const BoundPort bound = value ? ParseBoundPort(*value) : BoundPort{1, {PortBinding::Virtual, {}}};
  std::cout << "port " << bound.port << ' ' << BindingText(bound.binding) << '\n';
  if (bound.binding.kind == PortBinding::Virtual) {
    QueueHostLoop loop;
    BrickStation station(loop);
    return Probe(station.Link(), nullptr, true, bound.port);
  }
  // A DeviceProblem becomes an ordinary failure, so even then the output ends with a status line.
  try {
    device::TowerLink link(bound.binding.device);
    return Probe(link, &link.Serial(), false, bound.port);
  } catch (const device::DeviceProblem& problem) {
    return Failure(problem.what());
  }
}

}  // namespace

Command ProbeCommand() {
  return {"probe", "[--port N=DEVICE]",
          "the link's health: the tower's echo, the brick's answer, its ROM and firmware "
          "versions and its battery in mV; exit status 0 only when the brick answered and has "
          "firmware",
          RunProbe};
}

}  // namespace zevo::cli
