// SPDX-License-Identifier: GPL-3.0-or-later
// A link in front of another one that passes every call on to it: the base of links that add to
// what another link does, so that none of its calls is lost on the way.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "brick/Link.h"

namespace zevo {

class ForwardingLink : public Link {
 public:
  explicit ForwardingLink(std::unique_ptr<Link> inner) : inner_(std::move(inner)) {}

  std::optional<Message> Transact(const Message& request) override {
    return inner_->Transact(request);
  }
  LinkFault Fault() const override { return inner_->Fault(); }
  int Retries() const override { return inner_->Retries(); }
  void Interrupt() override { inner_->Interrupt(); }
  bool OnWire() const override { return inner_->OnWire(); }
  Phrase Problem() const override { return inner_->Problem(); }

 protected:
  Link& Inner() { return *inner_; }

 private:
  std::unique_ptr<Link> inner_;
};

}  // namespace zevo
