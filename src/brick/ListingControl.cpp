// Listing each call and event on its way through to the inner control or back from it.
#include "brick/ListingControl.h"

#include <string>

#include "brick/ControlListing.h"

namespace zevo {
namespace {

template <typename... Numbers>
std::vector<std::string> Texts(Numbers... numbers) {
  return {std::to_string(numbers)...};
}

}  // namespace

ListingControl::ListingControl(BrickControl& inner, std::ostream& out) : inner_(inner), out_(out) {
  inner_.SetEventSink(this);
}

ListingControl::~ListingControl() {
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

void ListingControl::OnInputChange(std::int16_t number, std::int16_t value) {
  List(EventLine("InputChange", Texts(number, value)));
  if (events_ != nullptr) events_->OnInputChange(number, value);
}

void ListingControl::OnVariableChange(std::int16_t number, std::int16_t value) {
  List(EventLine("VariableChange", Texts(number, value)));
  if (events_ != nullptr) events_->OnVariableChange(number, value);
}

void ListingControl::OnRetransmitInfo(std::int16_t retransmitCount) {
  List(EventLine("RetransmitInfo", Texts(retransmitCount)));
  if (events_ != nullptr) events_->OnRetransmitInfo(retransmitCount);
}

void ListingControl::OnDownloadDone(std::int16_t errorCode, std::int16_t downloadNo) {
  List(EventLine("DownloadDone", Texts(errorCode, downloadNo)));
  if (events_ != nullptr) events_->OnDownloadDone(errorCode, downloadNo);
}

void ListingControl::OnDownloadTime(std::int32_t downloadTimeInMs) {
  List(EventLine("DownloadTime", Texts(downloadTimeInMs)));
  if (events_ != nullptr) events_->OnDownloadTime(downloadTimeInMs);
}

void ListingControl::OnAsyncronBrickError(std::int16_t number, std::string& description) {
  List(EventLine("AsyncronBrickError", {std::to_string(number), description}));
  if (events_ != nullptr) events_->OnAsyncronBrickError(number, description);
}

void ListingControl::OnDownloadSize(std::int32_t downloadSizeInBytes) {
  List(EventLine("DownloadSize", Texts(downloadSizeInBytes)));
  if (events_ != nullptr) events_->OnDownloadSize(downloadSizeInBytes);
}

void ListingControl::OnDownloadTimeAndSize(std::int32_t timeInDeciSeconds,
                                           std::int32_t sizeInBytes) {
  List(EventLine("DownloadTimeAndSize", Texts(timeInDeciSeconds, sizeInBytes)));
  if (events_ != nullptr) events_->OnDownloadTimeAndSize(timeInDeciSeconds, sizeInBytes);
}

void ListingControl::OndownloadStatus(std::int32_t timeInMs, std::int32_t sizeInBytes,
                                      std::int16_t taskNo) {
  List(EventLine("downloadStatus", Texts(timeInMs, sizeInBytes, taskNo)));
  if (events_ != nullptr) events_->OndownloadStatus(timeInMs, sizeInBytes, taskNo);
}

void ListingControl::List(const std::string& line) {
  out_ << line << '\n';
}

}  // namespace zevo
