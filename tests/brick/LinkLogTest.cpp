// SPDX-License-Identifier: GPL-3.0-or-later
// The link's log: its lines as the Link page shows them, the retrying state the lamp reads, and the
// numbering that lets the window take only the lines it has not shown, also once the oldest go.
#include "brick/LinkLog.h"

#include <gtest/gtest.h>

#include "brick/LinkLogLayout.h"
#include "brick/LinkLogTexts.h"

namespace zevo::test {
namespace {

// Feeds hand-made link events into a LinkLog through Add or AddExchange and reads them back
// through Since as lines, which LineText turns into text. Two tests go round the log: one gives
// LineText lines built by hand, the other asks a LinkLogLayout with a translator of its own. The
// same events, together with MessageDone, drive Retrying, so the order in which a test adds them
// matters. Events made here carry the present moment, so the tests check the text from behind the
// time.
LinkEvent At(LinkEvent::Kind kind, Bytes bytes = {}) {
  return {kind, std::chrono::steady_clock::now(), std::move(bytes)};
}

TEST(LinkLogTest, ALineHasItsTimeWhatHappenedItsWordsAndItsBytes) {
  LinkLog log;
  log.Add(At(LinkEvent::Sent, {0x10}));
  log.Add(At(LinkEvent::NoReply));
  // Since takes the number of the first line wanted and leaves in next the number to ask from the
  // next time.
  std::size_t next = 0;
  const std::vector<LinkLogLine> lines = log.Since(0, next);
  ASSERT_EQ(lines.size(), 2U);
  const std::string sent = LinkLog::LineText(lines[0]);
  // The time fills the first 12 characters and its digits differ from run to run, so the
  // comparison starts behind it. "alive?" has 6 letters, hence the padding of kWordsWidth - 6; the
  // two blanks after that are the gap before the bytes.
  EXPECT_EQ(sent.substr(12),
            "  sent      alive?" + std::string(LinkLog::kWordsWidth - 6, ' ') + "  10");
  EXPECT_EQ(sent[2], ':');
  EXPECT_EQ(sent[8], '.');
  EXPECT_EQ(LinkLog::LineText(lines[1]).substr(12), "  no reply  the brick gave no proper reply");
  // Text runs the given formatter over the kept lines, oldest first, and ends each with a line
  // break, the last one too.
  EXPECT_EQ(log.Text(LinkLog::LineText), sent + '\n' + LinkLog::LineText(lines[1]) + '\n');
}

// Every kind of line and every message, from the time on: the kind takes 10 characters, the words
// of a line with bytes 34 at least, longer words push the bytes along, a line without bytes ends
// with its words.
TEST(LinkLogTest, LinesOfEachKindAndMessageLineUp) {
  struct Case {
    LinkEvent::Kind kind;
    Bytes bytes;
    const char* text;
  };
  // Counts in requests come low byte first: 2A 00 is 42 bytes. So does the battery's voltage, 78
  // 1E being 0x1E78 or 7800 mV, while the versions come high byte first. A value is signed, FF FF
  // giving -1, but a status is not, C8 giving 200. "start downloading task 1, 42 bytes" fills the
  // 34 letters exactly; the subroutine's 38 letters move its bytes 4 to the right.
  const std::vector<Case> cases{
      {LinkEvent::Sent, {0x10}, "  sent      alive?                              10"},
      {LinkEvent::Echo, {0x18}, "  echo      alive?                              18"},
      {LinkEvent::Sent, {0x91, 0x02}, "  sent      select program slot 2               91 02"},
      {LinkEvent::Sent,
       {0x12, 0x09, 0x03},
       "  sent      read source 9 value 3               12 09 03"},
      {LinkEvent::Sent,
       {0x1D, 0x01, 0x03, 0x05, 0x07, 0x0B},
       "  sent      versions?                           1D 01 03 05 07 0B"},
      {LinkEvent::Sent, {0x20}, "  sent      memory map?                         20"},
      {LinkEvent::Sent,
       {0x25, 0x00, 0x01, 0x00, 0x2A, 0x00},
       "  sent      start downloading task 1, 42 bytes  25 00 01 00 2A 00"},
      {LinkEvent::Sent,
       {0x35, 0x00, 0x00, 0x00, 0x01, 0x00},
       "  sent      start downloading subroutine 0, 1 byte  35 00 00 00 01 00"},
      {LinkEvent::Sent, {0x30}, "  sent      battery?                            30"},
      {LinkEvent::Sent, {0x40}, "  sent      delete all tasks                    40"},
      {LinkEvent::Sent,
       {0x4D, 0x23, 0x00, 0x02, 0x00, 0xAA, 0xBB, 0x65},
       "  sent      download block 35, 2 bytes          4D 23 00 02 00 AA BB 65"},
      {LinkEvent::Sent,
       {0x45, 0x00, 0x00, 0x01, 0x00, 0x07, 0x07},
       "  sent      download last block, 1 byte         45 00 00 01 00 07 07"},
      {LinkEvent::Sent, {0x70}, "  sent      delete all subroutines              70"},
      {LinkEvent::Sent, {0x58}, "  sent      stop all tasks                      58"},
      {LinkEvent::Sent,
       {0x14, 0x00, 0x02, 0x0A, 0x00},
       "  sent      set var 0, const 10                 14 00 02 0A 00"},
      {LinkEvent::Sent, {0x01, 0x03}, "  sent      unknown message                     01 03"},
      {LinkEvent::Sent, {}, "  sent      empty message"},
      {LinkEvent::Reply, {0xEF}, "  reply     alive                               EF"},
      {LinkEvent::Reply, {0xBA, 0x00}, "  reply     done                                BA 00"},
      {LinkEvent::Reply, {0xDA, 0x01}, "  reply     not enough memory                   DA 01"},
      {LinkEvent::Reply, {0xCA, 0x02}, "  reply     bad task or subroutine number       CA 02"},
      {LinkEvent::Reply, {0xB2, 0x03}, "  reply     block checksum wrong                B2 03"},
      {LinkEvent::Reply, {0xBA, 0x04}, "  reply     block out of order                  BA 04"},
      {LinkEvent::Reply, {0xBA, 0x05}, "  reply     status 5                            BA 05"},
      {LinkEvent::Reply, {0xBA, 0x06}, "  reply     no download started                 BA 06"},
      {LinkEvent::Reply, {0xBA, 0xC8}, "  reply     status 200                          BA C8"},
      {LinkEvent::Reply, {0xBA}, "  reply     reply without status                BA"},
      {LinkEvent::Reply,
       {0xCF, 0x78, 0x1E},
       "  reply     battery 7800 mV                     CF 78 1E"},
      {LinkEvent::Reply,
       {0xED, 0xFF, 0xFF},
       "  reply     value -1                            ED FF FF"},
      {LinkEvent::Reply,
       {0xEA, 0x00, 0x03, 0x00, 0x01, 0x00, 0x03, 0x00, 0x09},
       "  reply     ROM 3.1, firmware 3.9               EA 00 03 00 01 00 03 00 09"},
      {LinkEvent::Reply, {0xDF, 0x00}, "  reply     memory map                          DF 00"},
      {LinkEvent::Reply, {0x6E}, "  reply     done                                6E"},
      {LinkEvent::Reply, {}, "  reply     empty reply"},
      {LinkEvent::Noise,
       {0x55, 0xFF},
       "  noise     bytes that make no message of this exchange  55 FF"},
      {LinkEvent::NoEcho, {}, "  no echo   the tower did not echo the message"},
      {LinkEvent::NoReply, {}, "  no reply  the brick gave no proper reply"},
  };
  for (const Case& c : cases) {
    // The line is built without a log, so a row depends on nothing but its kind and bytes, and a
    // request or reply cut short can be tried as well.
    const LinkLogLine line{std::chrono::system_clock::now(), c.kind, c.bytes};
    EXPECT_EQ(LinkLog::LineText(line).substr(12), c.text);
  }
}

// Kinds and words in another language: the kind column as wide as the language's widest kind and
// a gap, the words padded to kWordsWidth letters (not bytes, which a letter beyond ASCII has more
// of) when bytes follow.
TEST(LinkLogTest, ColumnsLineUpInAnyLanguage) {
  // Just two kinds are translated; the others fall back to English. "keine Antwort" with its 13
  // letters is the widest, so with a gap of 2 the kind column becomes 15 wide, also for the
  // untranslated "reply".
  const LinkLogLayout layout([](const TableText& text) -> std::string {
    if (text == link_log_texts::kSent) return "gesendet";
    if (text == link_log_texts::kNoReply) return "keine Antwort";
    return std::string(text.English());
  });
  const auto now = std::chrono::system_clock::now();
  const std::string checksum = "Prüfsumme falsch";  // 16 letters
  // 34 less 16 letters leaves 18 blanks. Counted in bytes, the ü would take two in UTF-8, the
  // words would seem 17 long and the bytes column would slip one to the left.
  EXPECT_EQ(layout.Line({now, LinkEvent::Sent, {0xB2, 0x03}}, checksum).substr(12),
            "  gesendet       " + checksum + std::string(18, ' ') + "  B2 03");
  EXPECT_EQ(layout.Line({now, LinkEvent::Reply, {0xBA, 0x00}}, "erledigt").substr(12),
            "  reply          erledigt" + std::string(26, ' ') + "  BA 00");
  // No bytes follow, so the words are not padded and the line has no blanks at its end.
  EXPECT_EQ(layout.Line({now, LinkEvent::NoReply, {}}, "keine gültige Antwort").substr(12),
            "  keine Antwort  keine gültige Antwort");
}

TEST(LinkLogTest, AnExchangeWithoutAWireIsTheMessageAndItsReplyOrNone) {
  LinkLog log;
  // 6E is the complement of 91, the reply's opcode to this request.
  log.AddExchange({0x91, 0x02}, Message{0x6E});
  log.AddExchange({0x10}, std::nullopt);
  std::size_t next = 0;
  std::vector<LinkEvent::Kind> kinds;
  for (const LinkLogLine& line : log.Since(0, next)) kinds.push_back(line.kind);
  // Neither exchange leaves an Echo or NoEcho line, as there is no tower to echo; the missing
  // reply gets a NoReply line of its own.
  EXPECT_EQ(kinds, (std::vector<LinkEvent::Kind>{LinkEvent::Sent, LinkEvent::Reply, LinkEvent::Sent,
                                                 LinkEvent::NoReply}));
  EXPECT_TRUE(log.Retrying());
}

TEST(LinkLogTest, RetryingFromATryWithoutAnswerUntilTheNextReply) {
  LinkLog log;
  EXPECT_FALSE(log.Retrying());
  // Both ways of staying unanswered must set the state. The second round starts from the false
  // that the first one's reply left behind.
  for (LinkEvent::Kind unanswered : {LinkEvent::NoEcho, LinkEvent::NoReply}) {
    log.Add(At(LinkEvent::Sent, {0x10}));
    log.Add(At(unanswered));
    EXPECT_TRUE(log.Retrying());
    log.Add(At(LinkEvent::Sent, {0x18}));
    // Sending again does not end the state; it takes a reply, here E7, the complement of the 18
    // just sent.
    EXPECT_TRUE(log.Retrying());
    log.Add(At(LinkEvent::Reply, {0xE7}));
    EXPECT_FALSE(log.Retrying());
  }
  // A message given up after its last try: the next one is sent afresh.
  log.Add(At(LinkEvent::Sent, {0x10}));
  log.Add(At(LinkEvent::NoReply));
  // Without this call the state would stay true into the next message, since a Sent alone does not
  // clear it.
  log.MessageDone();
  EXPECT_FALSE(log.Retrying());
}

TEST(LinkLogTest, LinesAreNumberedForEverAndTheOldestGoBeyondTheLimit) {
  LinkLog log;
  std::size_t next = 0;
  // Five lines more than are kept, so the first five are dropped.
  for (std::size_t i = 0; i < LinkLog::kKeptLines + 5; ++i) log.Add(At(LinkEvent::Noise, {0x55}));
  EXPECT_EQ(log.Since(0, next).size(), LinkLog::kKeptLines);
  // next counts the dropped lines too. Were it the number of lines kept, the window would be shown
  // old lines again after the first drop.
  EXPECT_EQ(next, LinkLog::kKeptLines + 5);
  log.Add(At(LinkEvent::Sent, {0x30}));
  // next is both the number to start from and the place for the new one: it goes in as kKeptLines
  // + 5 and comes out one higher, so the same call below finds nothing.
  const std::vector<LinkLogLine> fresh = log.Since(next, next);
  ASSERT_EQ(fresh.size(), 1U);
  EXPECT_EQ(fresh[0].bytes, (Bytes{0x30}));
  EXPECT_TRUE(log.Since(next, next).empty());
}

}  // namespace
}  // namespace zevo::test
