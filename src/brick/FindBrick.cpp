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

}  // namespace

bool FindBrick(TBrick& tbrick, HostLoop& loop) {
  bool found = false;
  for (auto port = static_cast<TBrick::Int16>(kFirstPort); port <= kLastPort && !found; ++port) {
    loop.ProcessPendingMessages();
    found = BrickAnswersOn(tbrick, port);
  }
  if (!found) return false;
  // LinkConfirm decides only when LinkQuery asks for it.
  return tbrick.LinkQuery() == 0 || tbrick.LinkConfirm() != 0;
}

}  // namespace zevo
