// Probing serial ports 1 to 4 for the brick, then confirming the link when asked to.
#include "brick/FindBrick.h"

namespace zevo {
namespace {

constexpr TBrick::Int16 kFirstPort = 1;
constexpr TBrick::Int16 kLastPort = 4;

// A port whose link does not open is skipped; one that opened is left open when the brick does
// not answer there.
bool BrickAnswersOn(TBrick& tbrick, TBrick::Int16 port) {
  tbrick.SetComPortNo(port);
  return tbrick.OpenLink() != 0 && tbrick.BrickAlive() != 0;
}

}  // namespace

bool FindBrick(TBrick& tbrick, HostLoop& loop) {
  bool found = false;
  for (TBrick::Int16 port = kFirstPort; port <= kLastPort && !found; ++port) {
    loop.ProcessPendingMessages();
    found = BrickAnswersOn(tbrick, port);
  }
  if (!found) return false;
  // LinkConfirm decides only when LinkQuery asks for it.
  return tbrick.LinkQuery() == 0 || tbrick.LinkConfirm() != 0;
}

}  // namespace zevo
