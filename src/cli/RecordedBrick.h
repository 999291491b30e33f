// The brick side of zevoc's download and install: a recording control behind a listing that
// prints every call and event, error boxes printed in the same stream, and the queue host loop.
#pragma once

#include <ostream>

#include "brick/ListingControl.h"
#include "brick/QueueHostLoop.h"
#include "brick/RecordingControl.h"
#include "brick/SlotChoice.h"
#include "cli/BrickOptions.h"
#include "cli/PrintingMessageBox.h"

namespace zevo::cli {

struct RecordedBrick {
  RecordedBrick(const BrickOptions& options, std::ostream& out)
      : recording(loop, options.control),
        listing(recording, out),
        slot(options.slotIndex),
        messages(out) {}

  QueueHostLoop loop;
  RecordingControl recording;
  ListingControl listing;  // the control that Spirit1 talks to
  FixedSlotChoice slot;
  PrintingMessageBox messages;
};

}  // namespace zevo::cli
