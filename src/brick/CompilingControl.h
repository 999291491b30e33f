// The brick control that compiles each task and subroutine to the brick's byte code and sends it
// with the brick's own messages over a link; operations outside a definition are direct messages.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "brick/BrickControl.h"
#include "brick/BrickResources.h"
#include "brick/DefinitionCompiler.h"
#include "brick/HostLoop.h"
#include "brick/KeptVariables.h"
#include "brick/Link.h"
#include "brick/MessageChannel.h"

namespace zevo {

// ErrorCode of OnDownloadDone when the link failed; the brick's own status bytes are 1 to 6.
inline constexpr std::int16_t kDownloadNoLink = 100;    // no link open (OpenLink not done)
inline constexpr std::int16_t kDownloadNoReply = 101;   // the brick did not answer
inline constexpr std::int16_t kDownloadBadReply = 102;  // the answer was not the reply expected
inline constexpr std::int16_t kDownloadNoTower = 103;   // not even the tower's echo came back

// LinkQuery asks the brick's battery and answers true when it is below the warning level;
// LinkConfirm asks again and answers true when it is at least the level a transfer needs.
inline constexpr int kBatteryWarningMillivolts = 7000;
inline constexpr int kBatteryTransferMillivolts = 6000;

// Opens the link of a serial port; nullptr when the port cannot be opened.
using LinkOpener = std::function<Link*(int port)>;

class CompilingControl : public BrickControl {
 public:
  // kept: the variables of the programs the brick may hold from an earlier session; the control
  // takes none of them as scratch.
  CompilingControl(HostLoop& loop, LinkOpener opener, KeptVariables kept = {});

  std::int16_t Invoke(DispId dispId, const std::vector<BrickArgument>& arguments) override;
  void SetProperty(PropertyId property, std::int16_t value) override;
  void SetEventSink(BrickEvents* events) override { events_ = events; }

  int ComPortNo() const { return comPortNo_; }
  // The byte code last sent successfully for a definition of a slot; nullptr when none.
  const ByteCode* SentCode(int slot, DefinitionKind kind, int number) const;

 private:
  struct SentDefinition {
    ByteCode code;
    std::bitset<kVariables> reserved;  // named variables and scratch variables
  };
  using DefinitionKey = std::pair<DefinitionKind, int>;

  std::int16_t Immediate(const OperationInfo& info, const std::vector<BrickArgument>& arguments);
  std::int16_t Open(DefinitionKind kind, const std::vector<BrickArgument>& arguments,
                    const OperationInfo& info);
  std::int16_t Close();
  std::int16_t Direct(const OperationInfo& info, const std::vector<BrickArgument>& arguments);
  std::int16_t SelectProgram(std::int16_t slot);
  std::optional<int> Battery();
  std::int16_t Transfer(const Definition& definition, const ByteCode& code);
  std::int16_t Exchange(Message message);
  MessageChannel::Reply Send(Message message);
  std::vector<int> FreeScratch(const Definition& definition) const;
  void ReportDownload(std::int16_t errorCode, std::int16_t downloadNo);

  HostLoop& loop_;
  LinkOpener opener_;
  KeptVariables kept_;
  BrickEvents* events_ = nullptr;
  int comPortNo_ = 1;
  std::map<int, std::unique_ptr<MessageChannel>> channels_;  // by port, kept for the toggle rule
  MessageChannel* channel_ = nullptr;                        // the open link
  int slot_ = 0;
  std::optional<Definition> open_;
  std::array<std::map<DefinitionKey, SentDefinition>, kProgramSlots> sent_;
};

}  // namespace zevo
