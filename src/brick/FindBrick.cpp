// SPDX-License-Identifier: GPL-3.0-or-later
// Probing serial ports 1 to 4 for the brick, then confirming the link when asked to.
#include "brick/FindBrick.h"

#include "brick/PortLinks.h"

namespace zevo {
namespace {

// A port whose link does not open is skipped; one that opened is left open when the brick does
// not answer there.
bool BrickAnswersOn(TBrick& tbrick, TBrick::Int16 port) {
  tbrick.SetComPortNo(port);
  return tbrick.OpenLink() != 0 && tbrick.BrickAlive() != 0;
}

// Found with the first port whose brick answers; otherwise why the search ended without one.
SearchOutcome AnsweringPort(TBrick& tbrick, HostLoop& loop,
                            const std::function<bool()>& calledOff) {
  for (auto port = static_cast<TBrick::Int16>(kFirstPort); port <= kLastPort; ++port) {
    loop.ProcessPendingMessages();
    if (calledOff()) return {BrickSearch::CalledOff, tbrick.ComPortNo()};
    const bool answered = BrickAnswersOn(tbrick, port);
    // The host may have called the search off while it waited on the probe.
    if (calledOff()) return {BrickSearch::CalledOff, port};
    if (answered) return {BrickSearch::Found, port};
  }
  return {BrickSearch::NotFound, static_cast<TBrick::Int16>(kLastPort)};
}

}  // namespace

SearchOutcome FindBrick(TBrick& tbrick, HostLoop& loop, const std::function<bool()>& calledOff) {
  const SearchOutcome answering = AnsweringPort(tbrick, loop, calledOff);
  if (answering.search != BrickSearch::Found) return answering;
  const TBrick::Int16 port = answering.port;
  // A brick without firmware answers only alive and the versions: the battery asked by the link
  // check would get no reply.
  const std::optional<BrickVersions> versions = tbrick.Versions();
  if (calledOff()) return {BrickSearch::CalledOff, port};
  if (versions && !versions->HasFirmware()) return {BrickSearch::NoFirmware, port};
  // LinkConfirm decides only when LinkQuery asks for it.
  const bool warned = tbrick.LinkQuery() != 0;
  if (calledOff()) return {BrickSearch::CalledOff, port};
  const bool confirmed = !warned || tbrick.LinkConfirm() != 0;
  if (calledOff()) return {BrickSearch::CalledOff, port};
  return {confirmed ? BrickSearch::Found : BrickSearch::NotFound, port};
}

}  // namespace zevo
