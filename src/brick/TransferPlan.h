// SPDX-License-Identifier: GPL-3.0-or-later
// A transfer as a plan: its parts (tasks and subroutines, each with the operations that define
// it), what became of each, and the passes: once every part was tried, the parts the brick did not
// take are sent again, up to kPasses passes in all, unless the brick or the tower went away or
// the transfer was cancelled.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "brick/BrickOperation.h"
#include "brick/DefinitionKind.h"

namespace zevo {

// One task or subroutine definition: its operations from the opening BeginTask or BeginSubroutine
// to the closing EndTask or EndSubroutine, both included.
struct TransferPart {
  DefinitionKind kind;
  std::int16_t number;
  std::vector<BrickOperation> operations;

  friend bool operator==(const TransferPart&, const TransferPart&) = default;
};

// A part the brick did not take, and the error code of its last try.
struct NotTakenPart {
  const TransferPart* part;
  std::int16_t errorCode;
};

class TransferPlan {
 public:
  static constexpr int kPasses = 3;

  TransferPlan() = default;
  explicit TransferPlan(std::vector<TransferPart> parts);

  // The parts the next pass sends, in order: every part at the first pass, then those not taken.
  // The pass is under way from here until every one of them has its outcome.
  std::vector<const TransferPart*> StartPass();
  // The outcome of the next part the pass awaits (0: the brick took it; else the error code of
  // the transfer); that part, or nullptr when the plan awaits none.
  const TransferPart* Record(std::int16_t errorCode);
  // The pass under way still awaits parts.
  bool Awaiting() const { return awaited_ < sent_.size(); }
  // Every part of the pass has its outcome, and the plan goes on with another.
  bool AnotherPassDue() const;

  int Pass() const { return pass_; }
  std::size_t Total() const { return parts_.size(); }
  std::size_t Taken() const;
  // In the order of the plan.
  std::vector<NotTakenPart> NotTaken() const;
  // The error code of the last part not taken, 0 when every part was taken.
  std::int16_t LastError() const { return lastError_; }
  bool Ended() const;  // cancelled, or the brick or its tower gone

 private:
  std::vector<TransferPart> parts_;
  std::vector<std::int16_t> outcomes_;  // by part: 0 taken (or not tried yet), else its error
  std::vector<bool> taken_;
  std::vector<std::size_t> sent_;  // of this pass, by index into parts_
  std::size_t awaited_ = 0;
  int pass_ = 0;
  std::int16_t lastError_ = 0;
};

}  // namespace zevo
