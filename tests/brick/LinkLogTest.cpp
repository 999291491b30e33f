// SPDX-License-Identifier: GPL-3.0-or-later
// The link's log: its lines as the Link page shows them, the retrying state the lamp reads, and the
// numbering that lets the window take only the lines it has not shown, also once the oldest go.
#include "brick/LinkLog.h"

#include <gtest/gtest.h>

namespace zevo::test {
namespace {

LinkEvent At(LinkEvent::Kind kind, Bytes bytes = {}) {
  return {kind, std::chrono::steady_clock::now(), std::move(bytes)};
}

TEST(LinkLogTest, ALineHasItsTimeWhatHappenedItsWordsAndItsBytes) {
  LinkLog log;
  log.Add(At(LinkEvent::Sent, {0x10}));
  log.Add(At(LinkEvent::NoReply));
  std::size_t next = 0;
  const std::vector<LinkLogLine> lines = log.Since(0, next);
  ASSERT_EQ(lines.size(), 2U);
  const std::string sent = LinkLog::LineText(lines[0]);
  EXPECT_EQ(sent.substr(12),
            "  sent      alive?" + std::string(LinkLog::kWordsWidth - 6, ' ') + "  10");
  EXPECT_EQ(sent[2], ':');
  EXPECT_EQ(sent[8], '.');
  EXPECT_EQ(LinkLog::LineText(lines[1]).substr(12), "  no reply  the brick gave no proper reply");
  EXPECT_EQ(log.Text(), sent + '\n' + LinkLog::LineText(lines[1]) + '\n');
}

TEST(LinkLogTest, AnExchangeWithoutAWireIsTheMessageAndItsReplyOrNone) {
  LinkLog log;
  log.AddExchange({0x91, 0x02}, Message{0x6E});
  log.AddExchange({0x10}, std::nullopt);
  std::size_t next = 0;
  std::vector<LinkEvent::Kind> kinds;
  for (const LinkLogLine& line : log.Since(0, next)) kinds.push_back(line.kind);
  EXPECT_EQ(kinds, (std::vector<LinkEvent::Kind>{LinkEvent::Sent, LinkEvent::Reply, LinkEvent::Sent,
                                                 LinkEvent::NoReply}));
  EXPECT_TRUE(log.Retrying());
}

TEST(LinkLogTest, RetryingFromATryWithoutAnswerUntilTheNextReply) {
  LinkLog log;
  EXPECT_FALSE(log.Retrying());
  for (LinkEvent::Kind unanswered : {LinkEvent::NoEcho, LinkEvent::NoReply}) {
    log.Add(At(LinkEvent::Sent, {0x10}));
    log.Add(At(unanswered));
    EXPECT_TRUE(log.Retrying());
    log.Add(At(LinkEvent::Sent, {0x18}));
    EXPECT_TRUE(log.Retrying());
    log.Add(At(LinkEvent::Reply, {0xE7}));
    EXPECT_FALSE(log.Retrying());
  }
  // A message given up after its last try: the next one is sent afresh.
  log.Add(At(LinkEvent::Sent, {0x10}));
  log.Add(At(LinkEvent::NoReply));
  log.MessageDone();
  EXPECT_FALSE(log.Retrying());
}

TEST(LinkLogTest, LinesAreNumberedForEverAndTheOldestGoBeyondTheLimit) {
  LinkLog log;
  std::size_t next = 0;
  for (std::size_t i = 0; i < LinkLog::kKeptLines + 5; ++i) log.Add(At(LinkEvent::Noise, {0x55}));
  EXPECT_EQ(log.Since(0, next).size(), LinkLog::kKeptLines);
  EXPECT_EQ(next, LinkLog::kKeptLines + 5);
  log.Add(At(LinkEvent::Sent, {0x30}));
  const std::vector<LinkLogLine> fresh = log.Since(next, next);
  ASSERT_EQ(fresh.size(), 1U);
  EXPECT_EQ(fresh[0].bytes, (Bytes{0x30}));
  EXPECT_TRUE(log.Since(next, next).empty());
}

}  // namespace
}  // namespace zevo::test
