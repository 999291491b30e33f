// SPDX-License-Identifier: GPL-3.0-or-later
// Listing each call and event on its way through to the inner control or back from it.
#include "brick/ListingControl.h"

#include <string>

#include "brick/BrickEventTable.h"
#include "brick/ControlListing.h"

namespace zevo {
namespace {

// Calls are written to the stream and then handed to the inner control. Events come back the other
// way: the constructor makes this object the inner control's event sink, and each event is listed
// before it goes on to the sink held in events_. The inner control and the stream are held by
// reference, so both must outlive this object.
template <typename... Numbers>
std::vector<std::string> Texts(Numbers... numbers) {
  return {std::to_string(numbers)...};
}

}  // namespace

ListingControl::ListingControl(BrickControl& inner, std::ostream& out) : inner_(inner), out_(out) {
  inner_.SetEventSink(this);
}

ListingControl::~ListingControl() {
  // Takes this object out of the inner control, which would otherwise keep a pointer to a
  // destroyed sink.
  inner_.SetEventSink(nullptr);
}

std::int16_t ListingControl::Invoke(DispId dispId, const std::vector<BrickArgument>& arguments) {
  List(OperationLine(dispId, arguments));
  return inner_.Invoke(dispId, arguments);
}

void ListingControl::SetProperty(PropertyId property, std::int16_t value) {
  List(PropertyLine(property, value));
  inner_.SetProperty(property, value);
}

void ListingControl::SetEventSink(BrickEvents* events) {
  events_ = events;
}

void ListingControl::OnRetransmitInfo(std::int16_t retransmitCount) {
  List(EventLine(EventName(kRetransmitInfoEvent), Texts(retransmitCount)));
  // With no sink set, the event is still listed but goes no further.
  if (events_ != nullptr) events_->OnRetransmitInfo(retransmitCount);
}

void ListingControl::OnDownloadDone(std::int16_t errorCode, std::int16_t downloadNo) {
  List(EventLine(EventName(kDownloadDoneEvent), Texts(errorCode, downloadNo)));
  if (events_ != nullptr) events_->OnDownloadDone(errorCode, downloadNo);
}

void ListingControl::List(const std::string& line) {
  out_ << line << '\n';
}

}  // namespace zevo
