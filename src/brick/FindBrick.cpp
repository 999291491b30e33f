// Probing serial ports 1 to 4 for the brick, then confirming the link when asked to.
#include "brick/FindBrick.h"

namespace zevo {
namespace {

constexpr TSpirit::Int16 kFirstPort = 1;
constexpr TSpirit::Int16 kLastPort = 4;

// A port whose link does not open is skipped; one that opened is left open when the brick does
// not answer there.
bool BrickAnswersOn(TSpirit& spirit, TSpirit::Int16 port) {
  spirit.SetComPortNo(port);
  return spirit.OpenLink() != 0 && spirit.BrickAlive() != 0;
}

}  // namespace

bool FindBrick(TSpirit& spirit, HostLoop& loop) {
  bool found = false;
  for (TSpirit::Int16 port = kFirstPort; port <= kLastPort && !found; ++port) {
    loop.ProcessPendingMessages();
    found = BrickAnswersOn(spirit, port);
  }
  if (!found) return false;
  // LinkConfirm decides only when LinkQuery asks for it.
  return spirit.LinkQuery() == 0 || spirit.LinkConfirm() != 0;
}

}  // namespace zevo
