// SPDX-License-Identifier: GPL-3.0-or-later
// TBrick: every operation through the control's one dispatch, the property write, the events.
#include "brick/TBrick.h"

#include <gtest/gtest.h>

#include <functional>

#include "BrickFixture.h"
#include "host/ActionError.h"

namespace zevo {
namespace {

// Drives TBrick against controls that need no brick and compares what reaches them. Method calls
// and the port write go down through a BrickFixture, whose control keeps one ordered list of text
// lines, and the fixture's settings decide which answers or refusals come back up. Events travel
// the other way: EventControl keeps the sink that a TBrick registers while it is being
// constructed, and a test raises an event by calling that sink. The size tests read width and
// height out of a ControlData byte block.
struct MethodCase {
  // The text the control is expected to record: the operation's name, then its arguments after
  // single spaces, with string arguments in quotes.
  const char* line;
  std::function<void(TBrick&)> call;
};

TEST(TBrick, EveryOperationGoesThroughTheDispatchWithItsArgumentsInOrder) {
  const std::vector<MethodCase> cases{
      {"EndTask", [](TBrick& s) { s.EndTask(); }},
      {"StartTask 5", [](TBrick& s) { s.StartTask(5); }},
      {"StopTask 8", [](TBrick& s) { s.StopTask(8); }},
      {"HaltAll", [](TBrick& s) { s.HaltAll(); }},
      {"MotorsOn \"02\"", [](TBrick& s) { s.MotorsOn("02"); }},
      {"MotorsOff \"1\"", [](TBrick& s) { s.MotorsOff("1"); }},
      {"SetForward \"0\"", [](TBrick& s) { s.SetForward("0"); }},
      {"SetReverse \"2\"", [](TBrick& s) { s.SetReverse("2"); }},
      {"SetPower \"02\" 2 7", [](TBrick& s) { s.SetPower("02", 2, 7); }},
      {"OpenLink", [](TBrick& s) { s.OpenLink(); }},
      {"PlaySystemSound 3", [](TBrick& s) { s.PlaySystemSound(3); }},
      {"SetVariable 1 2 -32768", [](TBrick& s) { s.SetVariable(1, 2, -32768); }},
      {"AddToVariable 15 0 16", [](TBrick& s) { s.AddToVariable(15, 0, 16); }},
      {"SubtractFromVariable 0 2 360", [](TBrick& s) { s.SubtractFromVariable(0, 2, 360); }},
      {"DivideVariable 9 0 2", [](TBrick& s) { s.DivideVariable(9, 0, 2); }},
      {"MultiplyVariable 11 0 0", [](TBrick& s) { s.MultiplyVariable(11, 0, 0); }},
      {"LinkConfirm", [](TBrick& s) { s.LinkConfirm(); }},
      {"BeginTask 1", [](TBrick& s) { s.BeginTask(1); }},
      {"BeginSubroutine 4", [](TBrick& s) { s.BeginSubroutine(4); }},
      {"EndSubroutine", [](TBrick& s) { s.EndSubroutine(); }},
      {"SetSensorType 2 4", [](TBrick& s) { s.SetSensorType(2, 4); }},
      {"ClearSensorValue 0", [](TBrick& s) { s.ClearSensorValue(0); }},
      {"SelectProgram 4", [](TBrick& s) { s.SelectProgram(4); }},
      {"Else", [](TBrick& s) { s.Else(); }},
      {"EndIf", [](TBrick& s) { s.EndIf(); }},
      {"EndLoop", [](TBrick& s) { s.EndLoop(); }},
      {"EndWhile", [](TBrick& s) { s.EndWhile(); }},
      {"If 9 0 1 2 -1700", [](TBrick& s) { s.If(9, 0, 1, 2, -1700); }},
      {"While 0 14 1 0 11", [](TBrick& s) { s.While(0, 14, 1, 0, 11); }},
      {"Wait 2 210", [](TBrick& s) { s.Wait(2, 210); }},
      {"Loop 0 22", [](TBrick& s) { s.Loop(0, 22); }},
      {"CallSubroutine 3", [](TBrick& s) { s.CallSubroutine(3); }},
      {"BrickAlive", [](TBrick& s) { s.BrickAlive(); }},
      {"LinkQuery", [](TBrick& s) { s.LinkQuery(); }},
  };
  // Adding an entry to Operations() without a row here stops the test before any call is made.
  // Only the counts are compared, not the names.
  ASSERT_EQ(cases.size(), Operations().size());
  // One fixture serves all rows, so its list grows call by call and the final comparison also
  // catches a method that dispatches twice or not at all.
  test::BrickFixture brick;
  std::vector<std::string> expected;
  for (const MethodCase& method : cases) {
    method.call(brick.tbrick);
    expected.push_back(method.line);
  }
  EXPECT_EQ(brick.control.Calls(), expected);
}

TEST(TBrick, HandsBackTheControlsResultUnchanged) {
  test::BrickFixture brick({.brickPort = 2, .linkQuery = true, .linkConfirm = false});
  // The brick answers on port 2 and the port has not been set to that yet, so the same call gives
  // 0 here and non-zero after SetComPortNo(2).
  EXPECT_EQ(brick.tbrick.BrickAlive(), 0);
  brick.tbrick.SetComPortNo(2);
  EXPECT_NE(brick.tbrick.BrickAlive(), 0);
  EXPECT_NE(brick.tbrick.LinkQuery(), 0);
  EXPECT_EQ(brick.tbrick.LinkConfirm(), 0);
  // The property write lands in the same list as the operations, so its place between the two
  // BrickAlive calls is checked too.
  EXPECT_EQ(brick.control.Calls(),
            (std::vector<std::string>{"BrickAlive", "ComPortNo = 2", "BrickAlive", "LinkQuery",
                                      "LinkConfirm"}));
}

TEST(TBrick, ARefusedCallRaisesTheControlsText) {
  test::BrickFixture brick({.refusedOperation = DispId::SelectProgram, .refusalText = "No link"});
  try {
    brick.tbrick.SelectProgram(0);
    // FAIL() records a failure and returns without throwing, so the handler below cannot mistake
    // it for the refusal.
    FAIL() << "no error raised";
  } catch (const ActionError& error) {
    EXPECT_STREQ(error.what(), "No link");
  }
}

TEST(TBrick, CarriesTheStoredStateOfBrick1AndItsWidgetSize) {
  test::BrickFixture brick;
  const ControlData& data = brick.tbrick.StoredData();
  // Width sits in bytes 4 to 7 and height in bytes 8 to 11, low byte first: 0xD0 + 2 * 256 = 208 +
  // 512 = 720.
  const ControlData::Bytes expected{0, 0, 1, 0, 0xD0, 2, 0, 0, 0xD0, 2, 0, 0,
                                    0, 0, 0, 0, 1,    0, 1, 0, 0,    0, 2, 4};
  EXPECT_EQ(data.Data(), expected);
  EXPECT_EQ(data.Width(), 720);
  EXPECT_EQ(data.Height(), 720);
  // At this resolution 10000 units make 472.44 pixels, so 720 units make 34.02, given as 34. At 96
  // pixels per inch the same stored width gives 27.
  EXPECT_EQ(data.WidthInPixels(kDesignPixelsPerInch), 34);
  EXPECT_EQ(data.HeightInPixels(kDesignPixelsPerInch), 34);
  EXPECT_EQ(data.WidthInPixels(96), 27);
}

TEST(ControlData, ReadsWidthAndHeightAsLittleEndian32BitValues) {
  ControlData::Bytes bytes{};
  bytes[4] = 0x10;
  bytes[5] = 0x27;  // 10000
  bytes[8] = 0x00;
  bytes[9] = 0x00;
  // This is the third byte of the height, so a read of only two bytes would give 0.
  bytes[10] = 0x01;  // 65536
  const ControlData data(bytes);
  EXPECT_EQ(data.Width(), 10000);
  EXPECT_EQ(data.Height(), 65536);
  EXPECT_EQ(data.WidthInPixels(kDesignPixelsPerInch), 472);  // 472.44
}

// A control that raises whatever event a test asks for, the way a control's loop would.
class EventControl : public BrickControl {
 public:
  std::int16_t Invoke(DispId, const std::vector<BrickArgument>&) override { return 0; }
  void SetProperty(PropertyId, std::int16_t) override {}
  // The pointer is borrowed: a TBrick passes null here when it is destroyed, and the old sink must
  // not be called after that.
  void SetEventSink(BrickEvents* events) override { events_ = events; }
  BrickEvents* events_ = nullptr;
};

TEST(TBrick, DeliversTheEventsTheControlRaisesToTheirSlotsWithSender) {
  EventControl control;
  std::vector<std::string> seen;
  {
    // The inner block ends the TBrick's life before the control's, so that the detaching can be
    // checked afterwards.
    TBrick tbrick(control);
    ASSERT_NE(control.events_, nullptr);
    auto note = [&seen, &tbrick](TBrick& sender, std::string text) {
      // Comparing addresses shows that the sender is the very object that owns the slot, not a
      // copy.
      EXPECT_EQ(&sender, &tbrick);
      seen.push_back(std::move(text));
    };
    using I16 = std::int16_t;
    tbrick.OnRetransmitInfo = [&](TBrick& s, I16 c) { note(s, "retransmit " + std::to_string(c)); };
    tbrick.OnDownloadDone = [&](TBrick& s, I16 e, I16 n) {
      note(s, "done " + std::to_string(e) + " " + std::to_string(n));
    };
    control.events_->OnRetransmitInfo(5);
    // The two values differ, so swapped arguments would show up as "done 7 6".
    control.events_->OnDownloadDone(6, 7);
  }
  EXPECT_EQ(control.events_, nullptr);  // detached with Brick1
  EXPECT_EQ(seen, (std::vector<std::string>{"retransmit 5", "done 6 7"}));
}

// An event whose slot holds no handler is dropped, and the next event still reaches its own.
TEST(TBrick, AnEmptySlotIgnoresItsEvent) {
  // Declared before the TBrick so that it outlives it, because the TBrick still calls SetEventSink
  // while it is being destroyed.
  EventControl control;
  TBrick tbrick(control);
  std::vector<std::string> seen;
  tbrick.OnDownloadDone = [&seen](TBrick&, std::int16_t error, std::int16_t number) {
    seen.push_back("done " + std::to_string(error) + " " + std::to_string(number));
  };
  EXPECT_NO_THROW(control.events_->OnRetransmitInfo(2));
  control.events_->OnDownloadDone(0, 1);
  // Assigning nullptr empties the slot again, so the event with 3 and 4 adds nothing and the list
  // keeps its single entry.
  tbrick.OnDownloadDone = nullptr;
  EXPECT_NO_THROW(control.events_->OnDownloadDone(3, 4));
  EXPECT_EQ(seen, (std::vector<std::string>{"done 0 1"}));
}

}  // namespace
}  // namespace zevo
