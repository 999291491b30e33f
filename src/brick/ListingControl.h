// SPDX-License-Identifier: GPL-3.0-or-later
// A brick control in front of another one that writes a listing line for every call and every
// event passing through it, in the order they happen.
#pragma once

#include <ostream>

#include "brick/BrickControl.h"

namespace zevo {

class ListingControl : public BrickControl, private BrickEvents {
 public:
  ListingControl(BrickControl& inner, std::ostream& out);
  ~ListingControl() override;
  ListingControl(const ListingControl&) = delete;
  ListingControl& operator=(const ListingControl&) = delete;

  // The call is listed before the inner control carries it out, so a refused call is listed too.
  std::int16_t Invoke(DispId dispId, const std::vector<BrickArgument>& arguments) override;
  void SetProperty(PropertyId property, std::int16_t value) override;
  void SetEventSink(BrickEvents* events) override;
  bool Busy() const override { return inner_.Busy(); }
  // Questions to the brick are no operations of the control: they are not listed.
  std::optional<BrickVersions> Versions() override { return inner_.Versions(); }
  std::optional<MemoryMap> ReadMemoryMap() override { return inner_.ReadMemoryMap(); }

 private:
  void OnRetransmitInfo(std::int16_t retransmitCount) override;
  void OnDownloadDone(std::int16_t errorCode, std::int16_t downloadNo) override;

  void List(const std::string& line);

  BrickControl& inner_;
  std::ostream& out_;
  BrickEvents* events_ = nullptr;
};

}  // namespace zevo
