// SPDX-License-Identifier: GPL-3.0-or-later
// The mirror takes what the brick at the other end answered, in the form it answered, and nothing
// it did not answer; what the brick holds is the mirror's answer.
#include "simulator/MirroredLink.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

namespace zevo {
namespace {

// Answers each message with the next scripted reply, and keeps what it was sent.
class ScriptedLink : public Link {
 public:
  explicit ScriptedLink(std::deque<std::optional<Message>> replies)
      : replies_(std::move(replies)) {}
  std::optional<Message> Transact(const Message& request) override {
    sent.push_back(request);
    std::optional<Message> reply = replies_.front();
    replies_.pop_front();
    return reply;
  }
  LinkFault Fault() const override { return LinkFault::NoTower; }
  int Retries() const override { return 3; }

  std::vector<Message> sent;

 private:
  std::deque<std::optional<Message>> replies_;
};

TEST(MirroredLink, TheMirrorTakesEachAnsweredMessageInTheFormItWasAnswered) {
  auto far = std::make_unique<ScriptedLink>(std::deque<std::optional<Message>>{
      Message{0xEF}, Message{0xE7}, std::nullopt, Message{0xBA, 0x00}});
  ScriptedLink* farLink = far.get();
  ScriptedLink mirror({Message{0xEF}, Message{0xE7}, Message{0xBA, 0x00}});
  MirroredLink link(std::move(far), mirror);
  EXPECT_EQ(link.Transact({0x10}), Message{0xEF});
  EXPECT_EQ(link.Transact({0x10}), Message{0xE7});  // the far end's link sent it as 18
  EXPECT_EQ(link.Transact({0x30}), std::nullopt);
  EXPECT_EQ(link.Fault(), LinkFault::NoTower);
  EXPECT_EQ(link.Retries(), 3);
  EXPECT_EQ(link.Transact({0x45, 0x00, 0x00}), (Message{0xBA, 0x00}));
  EXPECT_EQ(farLink->sent.size(), 4u);
  EXPECT_EQ(mirror.sent, (std::vector<Message>{{0x10}, {0x18}, {0x45, 0x00, 0x00}}));
}

// The far end may hold parts the mirror does not: the parts sent to complete the program must
// reach the mirror too, so the map that decides them is the mirror's.
TEST(MirroredLink, TheMemoryMapIsTheMirrors) {
  const Message farMap{0xDF, 0x80, 0x10};
  const Message mirrorMap{0xDF, 0x80, 0x00};
  auto far = std::make_unique<ScriptedLink>(std::deque<std::optional<Message>>{farMap});
  ScriptedLink mirror({mirrorMap});
  MirroredLink link(std::move(far), mirror);
  EXPECT_EQ(link.Transact({0x20}), mirrorMap);
  EXPECT_EQ(mirror.sent, std::vector<Message>{{0x20}});
}

}  // namespace
}  // namespace zevo
