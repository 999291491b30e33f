// SPDX-License-Identifier: GPL-3.0-or-later
// The compiler: every instruction's encoding, the control layouts and their nesting, mirrored
// tests, scratch variables, near and far jumps at the edges of their reach, and refusals.
#include "brick/DefinitionCompiler.h"

#include <gtest/gtest.h>

#include <ostream>

#include "CompilerTestSupport.h"
#include "host/ActionError.h"

namespace zevo::test {
namespace {

using D = DispId;
using S = std::string;
// Short names for the operand sources that compile in these tests. In the expected bytes of the
// settings below, a variable shows as source byte 00, a constant as 02 and a sensor as 09.
constexpr std::int16_t V = kSourceVariable;
constexpr std::int16_t C = kSourceConstant;
constexpr std::int16_t Sen = kSourceSensor;

// One operation with the exact bytes it must compile to and the readable listing of the same code.
// Checking both ties the encoding to the text that later tests rely on when they compare listings
// alone.
struct EncodingCase {
  const char* name;
  BrickOperation operation;
  const char* bytes;
  const char* text;
};

// Names the case in test listings.
void PrintTo(const EncodingCase& c, std::ostream* out) {
  *out << c.name;
}

class Encoding : public ::testing::TestWithParam<EncodingCase> {};

// Compiles a single operation as a whole definition, so the bytes hold nothing but that
// operation's own instructions. One operation may still give two of them, as when a sensor operand
// is first copied to a scratch variable.
TEST_P(Encoding, OneOperationBecomesItsInstructions) {
  const EncodingCase& c = GetParam();
  const ByteCode code = CompileOps({c.operation});
  EXPECT_EQ(Hex(code), c.bytes);
  std::string listing;
  // Joins the instructions with "; " so that one string also pins their number and order. An extra
  // or missing instruction changes the listing.
  for (const std::string& text : Texts(code)) listing += (listing.empty() ? "" : "; ") + text;
  EXPECT_EQ(listing, c.text);
}

// Two-byte values are stored low byte first: 300 is 0x012c and gives 2c 01, and -1900 is 0xf894
// and gives 94 f8. Motor digits become bits, so "02" is 1 + 4 = 5; together with 0x80 for on or
// forward that makes 85, while "1" switched off is 0x40 + 2 = 42. SetVariable takes a sensor
// directly, but AddToVariable, SetPower and Wait first load it into variable 31 (1f). The lambda
// supplies the test names, which GoogleTest requires to be unique and free of spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    EveryInstruction, Encoding,
    ::testing::Values(
        EncodingCase{"SetConstant", Op(D::SetVariable, {std::int16_t{5}, C, std::int16_t{300}}),
                     "14 05 02 2c 01", "set var 5, const 300"},
        EncodingCase{"SetNegative", Op(D::SetVariable, {std::int16_t{0}, C, std::int16_t{-1900}}),
                     "14 00 02 94 f8", "set var 0, const -1900"},
        EncodingCase{"SetVariable", Op(D::SetVariable, {std::int16_t{8}, V, std::int16_t{5}}),
                     "14 08 00 05 00", "set var 8, var 5"},
        EncodingCase{"SetSensor", Op(D::SetVariable, {std::int16_t{17}, Sen, std::int16_t{2}}),
                     "14 11 09 02 00", "set var 17, sensor 2"},
        EncodingCase{"Add", Op(D::AddToVariable, {std::int16_t{15}, V, std::int16_t{16}}),
                     "24 0f 00 10 00", "add var 15, var 16"},
        EncodingCase{"Subtract",
                     Op(D::SubtractFromVariable, {std::int16_t{0}, C, std::int16_t{360}}),
                     "34 00 02 68 01", "sub var 0, const 360"},
        EncodingCase{"Divide", Op(D::DivideVariable, {std::int16_t{9}, V, std::int16_t{2}}),
                     "44 09 00 02 00", "div var 9, var 2"},
        EncodingCase{"Multiply", Op(D::MultiplyVariable, {std::int16_t{11}, V, std::int16_t{0}}),
                     "54 0b 00 00 00", "mul var 11, var 0"},
        EncodingCase{"AddSensorThroughScratch",
                     Op(D::AddToVariable, {std::int16_t{3}, Sen, std::int16_t{1}}),
                     "14 1f 09 01 00 24 03 00 1f 00", "set var 31, sensor 1; add var 3, var 31"},
        EncodingCase{"MotorsOnBoth", Op(D::MotorsOn, {S("02")}), "21 85", "motors \"02\" on"},
        EncodingCase{"MotorsOffPen", Op(D::MotorsOff, {S("1")}), "21 42", "motors \"1\" off"},
        EncodingCase{"Forward", Op(D::SetForward, {S("02")}), "e1 85", "direction \"02\" forward"},
        EncodingCase{"Reverse", Op(D::SetReverse, {S("2")}), "e1 04", "direction \"2\" reverse"},
        EncodingCase{"PowerConstant", Op(D::SetPower, {S("02"), C, std::int16_t{7}}), "13 05 02 07",
                     "power \"02\" const 7"},
        EncodingCase{"PowerVariable", Op(D::SetPower, {S("1"), V, std::int16_t{3}}), "13 02 00 03",
                     "power \"1\" var 3"},
        EncodingCase{"PowerSensorThroughScratch", Op(D::SetPower, {S("0"), Sen, std::int16_t{0}}),
                     "14 1f 09 00 00 13 01 00 1f", "set var 31, sensor 0; power \"0\" var 31"},
        EncodingCase{"RotationSensor", Op(D::SetSensorType, {std::int16_t{2}, std::int16_t{4}}),
                     "32 02 04 42 02 e0", "sensor-type 2 rotation; sensor-mode 2 rotation-count"},
        EncodingCase{"RawSensor", Op(D::SetSensorType, {std::int16_t{1}, std::int16_t{0}}),
                     "32 01 00 42 01 00", "sensor-type 1 raw; sensor-mode 1 raw"},
        EncodingCase{"ClearSensor", Op(D::ClearSensorValue, {std::int16_t{0}}), "d1 00",
                     "clear-sensor 0"},
        EncodingCase{"Wait", Op(D::Wait, {C, std::int16_t{210}}), "43 02 d2 00", "wait const 210"},
        EncodingCase{"WaitSensorThroughScratch", Op(D::Wait, {Sen, std::int16_t{1}}),
                     "14 1f 09 01 00 43 00 1f 00", "set var 31, sensor 1; wait var 31"},
        EncodingCase{"Sound", Op(D::PlaySystemSound, {std::int16_t{4}}), "51 04", "sound 4"},
        EncodingCase{"StartTask", Op(D::StartTask, {std::int16_t{5}}), "71 05", "start-task 5"},
        EncodingCase{"StopTask", Op(D::StopTask, {std::int16_t{7}}), "81 07", "stop-task 7"},
        EncodingCase{"HaltAll", Op(D::HaltAll), "50", "stop-all"},
        EncodingCase{"Call", Op(D::CallSubroutine, {std::int16_t{4}}), "17 04", "call 4"}),
    [](const auto& row) { return std::string(row.param.name); });

std::vector<BrickOperation> Ops(std::initializer_list<BrickOperation> operations) {
  return operations;
}

// Builds a setting that compiles to five bytes: opcode, variable, source and a two-byte value. The
// addresses expected in the layout tests count on this size.
BrickOperation Set(std::int16_t variable, std::int16_t value) {
  return Op(D::SetVariable, {variable, C, value});
}

// Takes the operands in reading order: source and value, relation, source and value. It serves If
// and While alike, since both carry the same five arguments.
BrickOperation Condition(D dispId, std::int16_t s1, std::int16_t v1, std::int16_t relation,
                         std::int16_t s2, std::int16_t v2) {
  return Op(dispId, {s1, v1, relation, s2, v2});
}

// The test takes 7 bytes and the body 5, so the code ends at 12, or 000c. The last byte of the
// test holds the distance counted from that byte's own address: it lies at 6, and 6 + 6 = 12.
// EndIf adds no bytes of its own.
TEST(ControlLayout, IfJumpsPastItsBodyWhenFalseWithTheConstantMirroredFirst) {
  const ByteCode code =
      CompileOps(Ops({Condition(D::If, V, 7, kEqualTo, C, 0), Set(1, 1), Op(D::EndIf)}));
  EXPECT_EQ(Hex(code), "85 82 00 00 00 07 06 14 01 02 01 00");
  EXPECT_EQ(Texts(code)[0], "test const 0 = var 7 else 000c");
}

// With a 7-byte test, a 5-byte setting and a 2-byte jump, the else part starts at 14 (000e). Its
// own setting ends at 19 (0013), where the jump lands. Without that jump the true branch would run
// on into the else part and set variable 5 to 1.
TEST(ControlLayout, IfElseTestsIntoTheElsePartAndJumpsPastEndIf) {
  const ByteCode code = CompileOps(Ops({Condition(D::If, Sen, 1, kGreaterThan, C, 860), Set(5, 0),
                                        Op(D::Else), Set(5, 1), Op(D::EndIf)}));
  EXPECT_EQ(Texts(code),
            (std::vector<std::string>{"test const 860 < sensor 1 else 000e", "set var 5, const 0",
                                      "jump 0013", "set var 5, const 1"}));
}

// The test fills bytes 0 to 6 and the jump bytes 7 and 8, so a false test leaves to 0009. The
// jump's second byte 88 is the backward bit 0x80 plus 8, the distance from its own address 8 to
// the test at 0.
TEST(ControlLayout, WhileWithEmptyBodyTestsAndJumpsBack) {
  const ByteCode code =
      CompileOps(Ops({Condition(D::While, V, 14, kLessThan, V, 11), Op(D::EndWhile)}));
  EXPECT_EQ(Hex(code), "85 40 00 0e 00 0b 03 27 88");
  EXPECT_EQ(Texts(code), (std::vector<std::string>{"test var 14 < var 11 else 0009", "jump 0000"}));
}

// A constant count of 0 means repeat without end. No count is set up and no test is made, so the
// body starts at address 0 and the jump returns there.
TEST(ControlLayout, LoopZeroIsAPlainJumpBack) {
  const ByteCode code =
      CompileOps(Ops({Op(D::Loop, {C, std::int16_t{0}}), Set(5, 0), Op(D::EndLoop)}));
  EXPECT_EQ(Texts(code), (std::vector<std::string>{"set var 5, const 0", "jump 0000"}));
}

// The brick has one loop counter, so the outer loop takes it and the loop inside must count in
// variable 31. That count is tested before it is lowered: 3, 2 and 1 each run the body, and 0
// leaves. The outer jump returns to 0003, after set-loop but before the inner count is set, so the
// inner loop starts again from 3 on each outer pass. The later sibling can use the counter because
// the first loop has closed.
TEST(ControlLayout, ConstantCountInATaskUsesTheLoopCounterOncePerNestingPath) {
  const ByteCode code = CompileOps(
      Ops({Op(D::Loop, {C, std::int16_t{4}}), Op(D::Loop, {C, std::int16_t{3}}), Set(0, 1),
           Op(D::EndLoop), Op(D::EndLoop), Op(D::Loop, {C, std::int16_t{2}}), Op(D::EndLoop)}));
  EXPECT_EQ(Texts(code),
            (std::vector<std::string>{"set-loop 4", "loop else 001f",  // outer: the counter
                                      "set var 31, const 3",           // inner: a scratch count
                                      "test const 0 < var 31 else 001d", "sub var 31, const 1",
                                      "set var 0, const 1", "jump 000a", "jump 0003", "set-loop 2",
                                      "loop else 0026", "jump 0022"}));  // sibling: the counter
}

// Three cases in which even an outermost loop does not get the counter: the definition is a
// subroutine, the count comes from a variable, or the constant is too big. 256 is the first value
// that no longer fits in one byte.
TEST(ControlLayout, CountsInSubroutinesVariablesAndBigConstantsUseScratchVariables) {
  EXPECT_EQ(Texts(CompileOps(Ops({Op(D::Loop, {C, std::int16_t{4}}), Op(D::EndLoop)}),
                             DefinitionKind::Subroutine))[0],
            "set var 31, const 4");
  EXPECT_EQ(Texts(CompileOps(Ops({Op(D::Loop, {V, std::int16_t{22}}), Op(D::EndLoop)})))[0],
            "set var 31, var 22");
  EXPECT_EQ(Texts(CompileOps(Ops({Op(D::Loop, {C, std::int16_t{256}}), Op(D::EndLoop)})))[0],
            "set var 31, const 256");
}

// A scratch variable stays taken while its loop is open, so the inner loop moves down to 30 and
// the sensor operand to 29. Sharing 30 would overwrite a running count. Once both loops have
// closed, the next loop starts from 31 again.
TEST(ControlLayout, NestedScratchLoopsTakeVariablesDownwardAndSiblingsShareThem) {
  const ByteCode code =
      CompileOps(Ops({Op(D::Loop, {V, std::int16_t{22}}), Op(D::Loop, {V, std::int16_t{23}}),
                      Op(D::AddToVariable, {std::int16_t{3}, Sen, std::int16_t{1}}), Op(D::EndLoop),
                      Op(D::EndLoop), Op(D::Loop, {V, std::int16_t{23}}), Op(D::EndLoop)}),
                 DefinitionKind::Subroutine);
  // Each of these loops opens with three instructions (set, test, subtract), which is why the
  // inner count is set at index 3 and the operand is loaded at index 6. The add and two jumps
  // follow, putting the sibling's setup at index 10.
  const std::vector<std::string> texts = Texts(code);
  EXPECT_EQ(texts[0], "set var 31, var 22");
  EXPECT_EQ(texts[3], "set var 30, var 23");
  EXPECT_EQ(texts[6], "set var 29, sensor 1");  // the operand's temporary, under both counts
  EXPECT_EQ(texts[10], "set var 31, var 23");
}

// Each If after the first opens inside the else part of the one before it, making a chain of 45
// choices that all close together at the end.
TEST(ControlLayout, IfNestedFortyFiveDeepCompiles) {
  std::vector<BrickOperation> operations;
  for (std::int16_t k = 1; k <= 45; ++k) {
    operations.push_back(Condition(D::If, V, 13, kEqualTo, C, k));
    operations.push_back(Set(22, k));
    // The innermost If gets no else part, so there are 44 of them rather than 45.
    if (k < 45) operations.push_back(Op(D::Else));
  }
  for (int k = 1; k <= 45; ++k) operations.push_back(Op(D::EndIf));
  const std::vector<std::string> texts = Texts(CompileOps(operations));
  // There are 45 tests, 45 settings and one jump for each of the 44 else parts, 134 instructions
  // in all. The EndIfs add none.
  EXPECT_EQ(texts.size(), 45u * 2 + 44u);
  // Compares the first 22 characters, which stop just before the "else" and its address.
  EXPECT_EQ(texts.front().substr(0, 22), "test const 1 = var 13 ");
}

// One comparison and the listing expected for it. The first instruction is enough, since no case
// here needs a scratch variable before its test.
struct MirrorCase {
  const char* name;
  BrickOperation test;
  const char* text;
};

// Names the case in test listings.
void PrintTo(const MirrorCase& c, std::ostream* out) {
  *out << c.name;
}

class Mirror : public ::testing::TestWithParam<MirrorCase> {};

// The encoded test has two bytes for its first value and one for its second, so a constant such as
// -1900 fits only in front. Swapping the sides also turns the relation round: sensor 0 > 15 means
// the same as 15 < sensor 0. The If has no body, so the false branch goes to 0007, right behind
// the 7-byte test.
TEST_P(Mirror, TheConstantGoesFirstWithTheRelationMirrored) {
  EXPECT_EQ(Texts(CompileOps({GetParam().test, Op(D::EndIf)}))[0], GetParam().text);
}

// Equality reads the same from both sides and keeps its sign. The last two cases must not be
// swapped: one already has its constant in front, the other has no constant.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, Mirror,
    ::testing::Values(MirrorCase{"GreaterBecomesLess",
                                 Condition(D::If, Sen, 0, kGreaterThan, C, 15),
                                 "test const 15 < sensor 0 else 0007"},
                      MirrorCase{"LessBecomesGreater",
                                 Condition(D::If, Sen, 2, kLessThan, C, -1900),
                                 "test const -1900 > sensor 2 else 0007"},
                      MirrorCase{"EqualStaysEqual", Condition(D::If, V, 19, kEqualTo, C, 2),
                                 "test const 2 = var 19 else 0007"},
                      MirrorCase{"ConstantFirstStays", Condition(D::If, C, 5, kGreaterThan, V, 3),
                                 "test const 5 > var 3 else 0007"},
                      MirrorCase{"TwoVariablesStay", Condition(D::If, V, 14, kLessThan, V, 11),
                                 "test var 14 < var 11 else 0007"}),
    [](const auto& row) { return std::string(row.param.name); });

// With constants on both sides, swapping cannot help: one of them must take the one-byte second
// place, and 300 does not fit there. It is loaded into variable 31 first, and that 5-byte setting
// moves the end of the 7-byte test to 12 (000c).
TEST(ControlLayout, ASecondConstantBeyondEightBitsGoesThroughAScratchVariable) {
  EXPECT_EQ(Texts(CompileOps({Condition(D::If, C, 5, kGreaterThan, C, 300), Op(D::EndIf)})),
            (std::vector<std::string>{"set var 31, const 300", "test const 5 > var 31 else 000c"}));
}

// A body of n bytes: 2-byte motor instructions and 5-byte settings.
std::vector<BrickOperation> BodyOfBytes(int bytes) {
  std::vector<BrickOperation> body;
  // Takes off two bytes at a time until the rest divides by five: 126 gives three motor
  // instructions and 24 settings, 127 gives one and 25. Sizes 1 and 3 cannot be made from twos and
  // fives, so callers must not ask for them.
  for (; bytes % 5 != 0; bytes -= 2) body.push_back(Op(D::MotorsOn, {S("0")}));
  for (; bytes > 0; bytes -= 5) body.push_back(Set(3, 3));
  return body;
}

// The distance counts from the last byte of the near test, at address 6. A 126-byte body ends at
// 133, which is 127 ahead and still near; one byte more makes 128 and needs the far form.
// Comparing two variables keeps the test as the first instruction.
TEST(JumpReach, TestIsNearUpTo127BytesAheadAndFarBeyond) {
  for (const auto& [bodyBytes, opcode] : {std::pair{126, 0x85}, std::pair{127, 0x95}}) {
    std::vector<BrickOperation> operations{Condition(D::If, V, 1, kEqualTo, V, 2)};
    for (const BrickOperation& operation : BodyOfBytes(bodyBytes)) operations.push_back(operation);
    operations.push_back(Op(D::EndIf));
    const ByteCode code = CompileOps(operations);
    EXPECT_EQ(code[0], opcode) << bodyBytes;
    // The far form spends one more byte on the distance, which also moves the end of the body by
    // one.
    const std::size_t testSize = opcode == 0x85 ? 7 : 8;
    EXPECT_EQ(code.size(), testSize + static_cast<std::size_t>(bodyBytes));
    // The listing ends in the four-digit target, which must be the end of the code because nothing
    // follows the body.
    EXPECT_EQ(Texts(code)[0].substr(Texts(code)[0].size() - 4), Address(code.size()));
  }
}

// An endless loop has no instructions in front, so its body starts at 0 and the jump's distance
// byte lies one past the body's length. For 126 bytes the distance is 127, giving 0x80 + 127 = ff.
// For 127 bytes it is 128, so the far form splits it: the low seven bits are 0 and leave 80, and
// the next byte carries 1 times 128.
TEST(JumpReach, JumpBackIsNearUpTo127BytesAndFarBeyond) {
  for (const auto& [bodyBytes, tail] :
       {std::pair{126, std::string("27 ff")}, std::pair{127, std::string("72 80 01")}}) {
    std::vector<BrickOperation> operations{Op(D::Loop, {C, std::int16_t{0}})};
    for (const BrickOperation& operation : BodyOfBytes(bodyBytes)) operations.push_back(operation);
    operations.push_back(Op(D::EndLoop));
    const std::string hex = Hex(CompileOps(operations));
    EXPECT_EQ(hex.substr(hex.size() - tail.size()), tail) << bodyBytes;
    EXPECT_EQ(Texts(CompileOps(operations)).back(),
              bodyBytes == 126 ? "jump 0000" : "jump-far 0000");
  }
}

// A 200-byte body puts both the exit and the way back beyond 127 bytes. The closing jump goes to
// 0003, behind the 3-byte set-loop; a jump to 0 would load the count again on each pass and never
// finish.
TEST(JumpReach, LoopCounterExitAndElseJumpGoFarWhenTheirTargetIsOutOfReach) {
  std::vector<BrickOperation> operations{Op(D::Loop, {C, std::int16_t{3}})};
  for (const BrickOperation& operation : BodyOfBytes(200)) operations.push_back(operation);
  operations.push_back(Op(D::EndLoop));
  const std::vector<std::string> texts = Texts(CompileOps(operations));
  EXPECT_EQ(texts[1].substr(0, 9), "loop-far ");
  EXPECT_EQ(texts.back(), "jump-far 0003");
}

// A definition the compiler must turn down, with the full message expected. The kind matters
// because it opens the message as "Task" or "Subroutine", and because a subroutine may not call
// another one.
struct RefusalCase {
  const char* name;
  std::vector<BrickOperation> operations;
  DefinitionKind kind;
  const char* message;
};

// Names the case in test listings.
void PrintTo(const RefusalCase& c, std::ostream* out) {
  *out << c.name;
}

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, SaysWhichOperationAndWhy) {
  const RefusalCase& c = GetParam();
  try {
    // Passing just two scratch variables, 31 and 30, lets short definitions run out of them. The
    // definition number is fixed at 1, as the messages expect.
    CompileDefinition({c.kind, 1, c.operations}, {31, 30});
    // Reached only when nothing was thrown; a definition that compiles must fail the test rather
    // than pass unnoticed.
    FAIL() << "compiled";
  } catch (const ActionError& error) {
    EXPECT_EQ(std::string(error.what()), c.message);
    EXPECT_EQ(VerbatimSentences(error.Text()), std::vector<std::string>{});
  }
}

// The first operation of each list is reported as operation 2. NestedTooDeep fails at its third
// loop, operation 4: variable counts cannot use the loop counter, and the two loops outside
// already hold 31 and 30. NoScratchForOperand fills both the same way, leaving none for the sensor
// that Wait needs. An unclosed block and an oversized program concern the definition as a whole,
// so those two messages name no operation.
INSTANTIATE_TEST_SUITE_P(
    BrickCannotHold, Refusal,
    ::testing::Values(
        RefusalCase{"VariableOutOfRange", {Set(32, 1)}, DefinitionKind::Task,
                    "Task 1 cannot be sent to the brick: operation 2 (SetVariable) has variable "
                    "32, which the brick cannot encode (0 to 31)"},
        RefusalCase{"UnknownSource",
                    {Set(1, 1), Op(D::SetVariable, {std::int16_t{1}, std::int16_t{5}, std::int16_t{0}})},
                    DefinitionKind::Task,
                    "Task 1 cannot be sent to the brick: operation 3 (SetVariable) has source kind "
                    "5, which the brick has no encoding for"},
        RefusalCase{"SensorOutOfRange", {Op(D::ClearSensorValue, {std::int16_t{3}})},
                    DefinitionKind::Subroutine,
                    "Subroutine 1 cannot be sent to the brick: operation 2 (ClearSensorValue) has "
                    "sensor 3, which the brick cannot encode (0 to 2)"},
        RefusalCase{"PowerOutOfRange", {Op(D::SetPower, {S("02"), C, std::int16_t{8}})},
                    DefinitionKind::Task,
                    "Task 1 cannot be sent to the brick: operation 2 (SetPower) has power 8, "
                    "which the brick cannot encode (0 to 7)"},
        RefusalCase{"MotorListOutOfRange", {Op(D::MotorsOn, {S("03")})}, DefinitionKind::Task,
                    "Task 1 cannot be sent to the brick: operation 2 (MotorsOn) has motor list "
                    "\"03\", which the brick cannot encode (digits 0 to 2, at least one)"},
        RefusalCase{"ComparisonCode", {Condition(D::While, V, 1, 3, V, 2), Op(D::EndWhile)},
                    DefinitionKind::Task,
                    "Task 1 cannot be sent to the brick: operation 2 (While) has comparison code "
                    "3, which the brick cannot encode (0 to 2)"},
        RefusalCase{"NestedTooDeep",
                    {Op(D::Loop, {V, std::int16_t{1}}), Op(D::Loop, {V, std::int16_t{1}}),
                     Op(D::Loop, {V, std::int16_t{1}}), Op(D::EndLoop), Op(D::EndLoop),
                     Op(D::EndLoop)},
                    DefinitionKind::Task,
                    "Task 1 cannot be sent to the brick: operation 4 (Loop) nests loops deeper "
                    "than the brick's loop counter and the free scratch variables allow"},
        RefusalCase{"NoScratchForOperand",
                    {Op(D::Loop, {V, std::int16_t{1}}), Op(D::Loop, {V, std::int16_t{1}}),
                     Op(D::Wait, {Sen, std::int16_t{0}}), Op(D::EndLoop), Op(D::EndLoop)},
                    DefinitionKind::Task,
                    "Task 1 cannot be sent to the brick: operation 4 (Wait) needs a scratch "
                    "variable for an operand, and none is free"},
        RefusalCase{"SubroutineCallsSubroutine", {Op(D::CallSubroutine, {std::int16_t{0}})},
                    DefinitionKind::Subroutine,
                    "Subroutine 1 cannot be sent to the brick: operation 2 (CallSubroutine) calls "
                    "a subroutine from a subroutine, which the brick cannot do"},
        RefusalCase{"ElseWithoutIf", {Op(D::Else)}, DefinitionKind::Task,
                    "Task 1 cannot be sent to the brick: operation 2 (Else) closes no open If, "
                    "While or Loop of its kind"},
        RefusalCase{"EndWhileClosingALoop", {Op(D::Loop, {C, std::int16_t{0}}), Op(D::EndWhile)},
                    DefinitionKind::Task,
                    "Task 1 cannot be sent to the brick: operation 3 (EndWhile) closes no open If, "
                    "While or Loop of its kind"},
        RefusalCase{"Unclosed", {Condition(D::If, V, 1, kEqualTo, V, 2)}, DefinitionKind::Task,
                    "Task 1 cannot be sent to the brick: an If, While or Loop is not closed"},
        RefusalCase{"ImmediateOnly", {Op(D::SelectProgram, {std::int16_t{0}})},
                    DefinitionKind::Task,
                    "Task 1 cannot be sent to the brick: operation 2 (SelectProgram) cannot be "
                    "part of a task or subroutine"},
        RefusalCase{"MoreThanMemory",
                    [] {
                      std::vector<BrickOperation> operations;
                      // 1229 settings of 5 bytes make 6145, one byte over the limit of 6144. With
                      // 1228 the code would take 6140 bytes and fit.
                      for (int i = 0; i < 1229; ++i) operations.push_back(Set(1, 1));
                      return operations;
                    }(),
                    DefinitionKind::Task,
                    "Task 1 cannot be sent to the brick: its byte code takes 6145 bytes, more than "
                    "the brick's 6144 bytes of program memory"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace zevo::test
