/*
 * Feeds single lines of text to ParseCommand and checks either the exact Command that comes back
 * or the CommandError that is thrown. Accepted lines are rows compared by equality, while refused
 * lines go through ExpectRefused, which looks for a given piece of the error text. The last test
 * builds long, deeply nested and repeated input in code and also limits how long the error may be.
 * ParseCommand gets nothing but the line here, so the tests share no state and can run in any
 * order.
 */
#include "platform/host/automation_command.h"

#include <gtest/gtest.h>

#include <string>

namespace pellora {
namespace {

// Each row gives its own command struct, which converts to Command, so one equality check covers
// both the kind of command and its arguments.
struct GoodLine {
  const char* line;
  Command expected;
};

TEST(AutomationCommandTest, ParsesEachCommandFromItsLine) {
  // Both ends of the frame range are accepted: 0, and 1000000, which must equal
  // MaxFramesPerAdvance. Seconds may be written as a whole number, so 2 reads as 2.0. A point has
  // two numbers in the line and gets a z of 0, which is why [0,0] equals a default position.
  const GoodLine lines[] = {
      GoodLine{R"({"cmd":"advance","frames":3})", AdvanceFrames{3}},
      GoodLine{R"({"cmd":"advance","frames":0})", AdvanceFrames{0}},
      GoodLine{R"({"cmd":"advance","frames":1000000})", AdvanceFrames{MaxFramesPerAdvance}},
      GoodLine{R"({"cmd":"advance","seconds":0.25})", AdvanceSeconds{0.25}},
      GoodLine{R"({"cmd":"advance","seconds":2})", AdvanceSeconds{2.0}},
      GoodLine{R"({"cmd":"press","at":[540,960.5]})", PointerCommand{PointerAction::Press, {540.0f, 960.5f, 0.0f}}},
      GoodLine{R"({"cmd":"release","at":[0,0]})", PointerCommand{PointerAction::Release, {}}},
      GoodLine{R"({"cmd":"move","at":[1080,1920]})", PointerCommand{PointerAction::Move, {1080.0f, 1920.0f, 0.0f}}},
      GoodLine{R"({"cmd":"swipe","from":[100,200],"to":[300,200]})", SwipeBetween{{100, 200, 0}, {300, 200, 0}}},
      GoodLine{R"({"cmd":"swipe","direction":"Up"})", SwipeToward{Direction::Up}},
      GoodLine{R"({"cmd":"swipe","direction":"Down"})", SwipeToward{Direction::Down}},
      GoodLine{R"({"cmd":"swipe","direction":"Left"})", SwipeToward{Direction::Left}},
      GoodLine{R"({"cmd":"swipe","direction":"Right"})", SwipeToward{Direction::Right}},
      GoodLine{R"({"cmd":"key","key":"P"})", PressKey{Key::P}},
      GoodLine{R"({"cmd":"key","key":"Escape"})", PressKey{Key::Escape}},
      GoodLine{R"({"cmd":"key","key":"Up"})", PressKey{Key::Up}},
      GoodLine{R"({"cmd":"key","key":"Right"})", PressKey{Key::Right}},
      GoodLine{R"({"cmd":"key","key":"W"})", PressKey{Key::W}},
      GoodLine{R"({"cmd":"key","key":"D"})", PressKey{Key::D}},
      GoodLine{R"({"cmd":"click","name":"btn_Restart"})", ClickButton{"btn_Restart"}},
      GoodLine{R"({"cmd":"pause"})", SetPaused{true}},
      GoodLine{R"({"cmd":"resume"})", SetPaused{false}},
      GoodLine{R"({"cmd":"state"})", DumpState{}},
      // Field order, spacing and a Windows line end do not matter.
      GoodLine{"  { \"to\": [1, 2], \"from\": [3, 4], \"cmd\": \"swipe\" }\r", SwipeBetween{{3, 4, 0}, {1, 2, 0}}},
      GoodLine{R"({"cmd":"quit"})", Quit{}},
  };
  // The line is streamed so that a failure names its row. A mismatch lets the loop go on, but an
  // exception from ParseCommand leaves the test at that row.
  for (const GoodLine& good : lines) EXPECT_EQ(ParseCommand(good.line), good.expected) << good.line;
}

struct BadLine {
  // A plain C string, so a row can't hold a NUL byte; the test of hostile lines has its own struct
  // with std::string for that.
  const char* line;
  // A fragment that the message must contain, so a row can pin just the part it is about.
  const char* error;
};

// Passes only if ParseCommand throws a CommandError whose text contains the fragment. Another
// exception type is not caught here and fails the calling test at once, so a library's own parse
// error can't leak out unnoticed.
void ExpectRefused(const BadLine& bad) {
  try {
    ParseCommand(bad.line);
    // Reached only when the line was accepted. It records the failure without ending the test, so
    // the caller's remaining rows still run.
    ADD_FAILURE() << "accepted: " << bad.line;
  } catch (const CommandError& error) {
    EXPECT_NE(std::string(error.what()).find(bad.error), std::string::npos)
        << bad.line << "\n  said: " << error.what() << "\n  expected to contain: " << bad.error;
  }
}

TEST(AutomationCommandTest, RefusesALineThatIsNoCommand) {
  // Two objects on one line are refused as a whole; the first is not run alone. Command names are
  // case-sensitive, so "Advance" is unknown. The rejected value is echoed in compact form: "[1,
  // 2]" comes back as [1,2].
  for (const BadLine& bad :
       {BadLine{"", "not JSON"}, BadLine{"advance 3", "not JSON"},
        BadLine{R"({"cmd":"quit"} {"cmd":"quit"})", "not JSON"}, BadLine{"\xff\xfe", "not JSON"},
        BadLine{"[1, 2]", "a command is a JSON object, got [1,2]"}, BadLine{R"("quit")", "a command is a JSON object"},
        BadLine{R"({"frames":3})", "missing field \"cmd\""}, BadLine{R"({"cmd":3})", "\"cmd\" must be a string, got 3"},
        BadLine{R"({"cmd":"jump"})", "unknown command \"jump\""},
        BadLine{R"({"cmd":"Advance","frames":1})", "unknown command \"Advance\""}}) {
    ExpectRefused(bad);
  }
}

TEST(AutomationCommandTest, RefusesWrongArgumentsNamingTheCommandAndField) {
  // 18446744073709551615 is the largest unsigned 64-bit number and would turn into -1 as a signed
  // one, so it tests the range check before any narrowing. 1e300 is a valid double but far above a
  // float's limit of about 3.4e38. A press with "x" and "y" is told about the unknown "x", not the
  // missing "at", so a misspelt field is named first.
  for (const BadLine& bad :
       {BadLine{R"({"cmd":"advance"})", "advance: give either \"frames\" or \"seconds\""},
        BadLine{R"({"cmd":"advance","frames":1,"seconds":1})", "advance: give either"},
        BadLine{R"({"cmd":"advance","frames":"3"})",
                "advance: \"frames\" must be a whole number from 0 to 1000000, got \"3\""},
        BadLine{R"({"cmd":"advance","frames":1.5})", "must be a whole number"},
        BadLine{R"({"cmd":"advance","frames":-1})", "must be a whole number"},
        BadLine{R"({"cmd":"advance","frames":1000001})", "must be a whole number"},
        BadLine{R"({"cmd":"advance","frames":18446744073709551615})", "must be a whole number"},
        BadLine{R"({"cmd":"advance","frames":true})", "must be a whole number"},
        BadLine{R"({"cmd":"advance","seconds":-0.5})", "advance: \"seconds\" must be a number of at least 0"},
        BadLine{R"({"cmd":"advance","seconds":"1"})", "\"seconds\" must be a number"},
        BadLine{R"({"cmd":"advance","frames":1,"frmes":2})", "advance: unknown field \"frmes\""},
        BadLine{R"({"cmd":"press"})", "press: missing field \"at\""},
        BadLine{R"({"cmd":"press","at":[1]})", "press: \"at\" must be a screen point [x, y], got [1]"},
        BadLine{R"({"cmd":"release","at":[1,2,3]})", "must be a screen point"},
        BadLine{R"({"cmd":"move","at":[1,"2"]})", "must be a screen point"},
        BadLine{R"({"cmd":"press","at":{"x":1,"y":2}})", "must be a screen point"},
        BadLine{R"({"cmd":"press","at":[1e300,2]})", "must be a screen point"},
        BadLine{R"({"cmd":"press","x":1,"y":2})", "press: unknown field \"x\""},
        BadLine{R"({"cmd":"swipe"})", "swipe: give either \"direction\" or \"from\" and \"to\""},
        BadLine{R"({"cmd":"swipe","direction":"Up","from":[0,0]})", "swipe: give either"},
        BadLine{R"({"cmd":"swipe","from":[0,0]})", "swipe: missing field \"to\""},
        BadLine{R"({"cmd":"swipe","direction":"up"})",
                "\"direction\" must be one of Up, Down, Left, Right, got \"up\""},
        BadLine{R"({"cmd":"swipe","direction":0})", "\"direction\" must be one of"},
        BadLine{R"({"cmd":"key","key":"Q"})",
                "key: \"key\" must be one of P, Escape, Space, Backspace, Up, Down, Left, Right, W, A, S, D, "
                "got \"Q\""},
        BadLine{R"({"cmd":"key"})", "key: missing field \"key\""},
        BadLine{R"({"cmd":"click"})", "click: missing field \"name\""},
        BadLine{R"({"cmd":"click","name":""})", "click: \"name\" must be a non-empty string"},
        BadLine{R"({"cmd":"click","name":["btn"]})", "must be a non-empty string"},
        BadLine{R"({"cmd":"pause","for":2})", "pause: unknown field \"for\""},
        BadLine{R"({"cmd":"state","verbose":true})", "state: unknown field \"verbose\""},
        BadLine{R"({"cmd":"quit","now":true})", "quit: unknown field \"now\""}}) {
    ExpectRefused(bad);
  }
}

// Lines no script would send, made here at any size: each is refused with a short message, and
// none may crash, hang or take another line's meaning.
TEST(AutomationCommandTest, RefusesHostileLinesWithAShortMessage) {
  using namespace std::string_literals;
  // The brackets balance and come to 40000 bytes, under the 65536 limit, so depth is the only
  // reason left to refuse this line.
  const std::string deep = std::string(20000, '[') + std::string(20000, ']');
  // The 3000 extra keys all differ, so the duplicate-key check stays quiet, and the line is about
  // 29000 bytes, within the length limit. The error has to name k0 alone instead of listing every
  // unknown field.
  const std::string wide = [] {
    std::string line = "{\"cmd\":\"state\"";
    for (int i = 0; i < 3000; ++i) line += ",\"k" + std::to_string(i) + "\":0";
    return line + "}";
  }();
  // The line is a std::string because one case has a NUL in the middle, where a C string would
  // end. Its first object takes 14 bytes, which puts the NUL at column 15. The array case is only
  // 5 levels deep with its object, so it passes the depth limit and reaches the field check.
  const struct {
    std::string line;
    const char* error;
  } cases[] = {
      {deep, "not JSON: arrays and objects nested more than 8 deep"},
      {R"({"cmd":"advance","frames":)" + deep + "}", "nested more than 8 deep"},
      {R"({"cmd":"advance","frames":[[[[1]]]]})", R"("frames" must be a whole number from 0 to 1000000, got an array)"},
      {"{\"cmd\":\"quit\"}\0{\"cmd\":\"state\"}"s, "not JSON: a NUL byte at line 1, column 15"},
      {R"({"cmd":"state","cmd":"quit"})", "not JSON: cmd: duplicate key"},
      {R"({"cmd":"ad-network","ready":{"Rewarded":true,"Rewarded":false}})", "ready.Rewarded: duplicate key"},
      {R"({"cmd":")" + std::string(60000, 'x') + R"("})", "unknown command \"xxxx"},
      {wide, "state: unknown field \"k0\""},
      {std::string(MaxLineBytes + 1, ' '), "a line may hold at most 65536 bytes"},
  };
  for (const auto& c : cases) {
    // Cut to 60 characters so that a failure doesn't print a line of tens of thousands of bytes.
    SCOPED_TRACE(c.line.substr(0, 60));
    try {
      ParseCommand(c.line);
      ADD_FAILURE() << "accepted";
    } catch (const CommandError& error) {
      const std::string said = error.what();
      EXPECT_NE(said.find(c.error), std::string::npos) << said;
      // Guards the echo of rejected input: the command name of 60000 letters must be shortened
      // before it goes into the message.
      EXPECT_LT(said.size(), 400u) << said.substr(0, 400);
    }
  }
}

}  // namespace
}  // namespace pellora
