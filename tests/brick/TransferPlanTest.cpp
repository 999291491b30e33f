// SPDX-License-Identifier: GPL-3.0-or-later
// The passes of a transfer: what each pass sends, when another pass is due, and what is left.
#include "brick/TransferPlan.h"

#include <gtest/gtest.h>

#include <utility>

#include "brick/CompilingControl.h"

namespace zevo::test {
namespace {

std::vector<TransferPart> Parts(int count) {
  std::vector<TransferPart> parts;
  for (int number = 0; number < count; ++number) {
    parts.push_back({DefinitionKind::Task, static_cast<std::int16_t>(number), {}});
  }
  return parts;
}

std::vector<int> Numbers(const std::vector<const TransferPart*>& parts) {
  std::vector<int> numbers;
  for (const TransferPart* part : parts) numbers.push_back(part->number);
  return numbers;
}

struct PlanCase {
  const char* name;
  // The error code of each part in each pass that sends it, pass after pass.
  std::vector<std::vector<std::int16_t>> passes;
  std::vector<std::vector<int>> sent;  // the parts each pass sends
  // The parts not taken, each with the error code of its last try.
  std::vector<std::pair<int, std::int16_t>> notTaken;
};

std::vector<std::pair<int, std::int16_t>> NumbersAndErrors(const std::vector<NotTakenPart>& parts) {
  std::vector<std::pair<int, std::int16_t>> entries;
  for (const NotTakenPart& entry : parts) entries.emplace_back(entry.part->number, entry.errorCode);
  return entries;
}

TEST(TransferPlanTest, SendsAgainOnlyWhatWasNotTakenUpToThreePasses) {
  constexpr std::int16_t kNo = kDownloadNoReply;
  constexpr std::int16_t kBad = kDownloadBadReply;
  const std::vector<PlanCase> cases{
      {"all taken at once", {{0, 0, 0}}, {{0, 1, 2}}, {}},
      {"one part taken at the second pass", {{0, kNo, 0}, {0}}, {{0, 1, 2}, {1}}, {}},
      {"a part never taken: three passes, then it is left with the reason of its last try",
       {{kNo, 0, kNo}, {kNo, 0}, {kBad}},
       {{0, 1, 2}, {0, 2}, {0}},
       {{0, kBad}}},
      {"the brick gone: no pass after it",
       {{0, kNo, kDownloadBrickGone}},
       {{0, 1, 2}},
       {{1, kNo}, {2, kDownloadBrickGone}}},
      {"cancelled: no pass after it",
       {{kDownloadCancelled, 0, 0}},
       {{0, 1, 2}},
       {{0, kDownloadCancelled}}},
      {"the tower's device gone",
       {{kDownloadDeviceGone, kDownloadDeviceGone, 0}},
       {{0, 1, 2}},
       {{0, kDownloadDeviceGone}, {1, kDownloadDeviceGone}}},
  };
  for (const PlanCase& c : cases) {
    TransferPlan plan(Parts(3));
    std::vector<std::vector<int>> sent;
    for (const std::vector<std::int16_t>& pass : c.passes) {
      ASSERT_TRUE(plan.Pass() == 0 || plan.AnotherPassDue()) << c.name;
      sent.push_back(Numbers(plan.StartPass()));
      for (std::int16_t code : pass) ASSERT_NE(plan.Record(code), nullptr) << c.name;
      EXPECT_FALSE(plan.Awaiting()) << c.name;
    }
    EXPECT_FALSE(plan.AnotherPassDue()) << c.name;
    EXPECT_EQ(sent, c.sent) << c.name;
    EXPECT_EQ(NumbersAndErrors(plan.NotTaken()), c.notTaken) << c.name;
    EXPECT_EQ(plan.Taken(), 3 - c.notTaken.size()) << c.name;
  }
}

}  // namespace
}  // namespace zevo::test
