/*
 * Drives a JsonTextWriter and a JsonTreeWriter with the same calls and requires the streamed text
 * to match, byte for byte, the compact dump of the tree. The tree's dump is the reference, so most
 * cases need no expected text of their own. Numbers, floats, strings and nesting are each compared
 * this way. Reuse of one writer is covered too, since Clear has to return it to a state where a
 * new value can begin.
 */
#include "platform/core/json_text_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/json_tree_writer.h"

namespace pellora {
namespace {

// Indent -1 gives one line without spaces, and false leaves non-ASCII characters as UTF-8. The
// replace handler writes U+FFFD for invalid bytes, where the default one would throw.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// The text of the calls, and the dump of the tree the same calls build.
template <typename Write>
std::pair<std::string, std::string> BothWays(Write write) {
  // `write` runs twice, once for each writer, so it must make the same calls both times and must
  // not use up what it captures.
  JsonTextWriter text;
  JsonTreeWriter tree;
  write(text);
  write(tree);
  return {text.Text(), Dump(tree.Take())};
}

TEST(JsonTextWriterTest, NumbersReadAsTheTreesDumpWritesThem) {
  // The dump writes NaN and the infinities as null and keeps the sign of -0.0. 0.1f widened to
  // double is a different number from 0.1 and dumps as 0.10000000149011612.
  const std::vector<double> numbers{0.0,
                                    -0.0,
                                    1.0,
                                    -1.0,
                                    0.1,
                                    1.0 / 3.0,
                                    0.03333333507180214,
                                    1e-5,
                                    0.0001,
                                    123456789012345.0,
                                    1e15,
                                    1e16,
                                    1e300,
                                    -2.5e-300,
                                    std::numeric_limits<double>::denorm_min(),
                                    std::numeric_limits<double>::max(),
                                    static_cast<double>(0.1f),
                                    std::nan(""),
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity()};
  for (const double number : numbers) {
    // Comparing text rather than parsed values tells "-0.0" from "0.0", which are equal as
    // doubles.
    const auto [text, tree] = BothWays([number](JsonWriter& out) { out.Number(number); });
    EXPECT_EQ(text, tree) << number;
  }
  // The smallest int64 has no positive counterpart in its own type, so negating it before writing
  // digits would overflow.
  const std::vector<std::int64_t> integers{0, -1, 42, std::numeric_limits<std::int64_t>::min(),
                                           std::numeric_limits<std::int64_t>::max()};
  for (const std::int64_t integer : integers) {
    const auto [text, tree] = BothWays([integer](JsonWriter& out) { out.Integer(integer); });
    EXPECT_EQ(text, tree) << integer;
  }
  const auto [text, tree] = BothWays([](JsonWriter& out) { out.Unsigned(std::numeric_limits<std::uint64_t>::max()); });
  EXPECT_EQ(text, tree);
}

TEST(JsonTextWriterTest, FloatsReadAsTheTreesDumpWritesTheirShortestDoubles) {
  std::vector<float> floats{0.0f,
                            -0.0f,
                            0.1f,
                            -0.5f,
                            1.0f,
                            3.0f,
                            0.0001f,
                            0.00001f,
                            1.5e-5f,
                            123456.f,
                            1e15f,
                            1e16f,
                            1.25e20f,
                            3e38f,
                            1e-38f,
                            1e-45f,
                            2.1075f,
                            -1.7e-7f,
                            16777216.f,
                            1e7f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::nanf(""),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
  // And floats of every size and precision: random bit patterns.
  std::mt19937 bits(7);
  // The fixed seed repeats the same floats on every run. The cast matters because mt19937's result
  // type may be wider than 32 bits, and bit_cast needs equal sizes.
  for (int i = 0; i < 200000; ++i) floats.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits())));
  // One writer for all, as a session keeps one: each float twice, the second time as known.
  JsonTextWriter text;
  for (const float value : floats) {
    for (int time = 0; time < 2; ++time) {
      text.Clear();
      text.Float(value);
      JsonTreeWriter tree;
      tree.Float(value);
      // ASSERT stops at the first mismatch instead of reporting up to 400,052 of them. The bit
      // pattern identifies the float exactly, even among NaNs.
      ASSERT_EQ(text.Text(), Dump(tree.Take())) << std::bit_cast<std::uint32_t>(value);
    }
  }
}

TEST(JsonTextWriterTest, TextIsEscapedAndBrokenUtf8ReplacedAsTheTreesDumpDoesIt) {
  // The explicit length 10 keeps the embedded NUL and what follows; built from the pointer alone,
  // the string would end after "nul ".
  const std::vector<std::string> texts{"",
                                       "plain text",
                                       "quote \" and backslash \\",
                                       "line\nfeed\ttab\rreturn\bback\fform",
                                       std::string("nul \0 byte", 10),
                                       "\x01\x1f\x7f",
                                       "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xb1",
                                       "broken \xff\xfe and cut \xc3",
                                       "/slash/ <tag> & 'apostrophe'"};
  for (const std::string& value : texts) {
    const auto [text, tree] = BothWays([&value](JsonWriter& out) {
      out.BeginObject();
      // The same text serves as key and value, so escaping is checked in both places.
      out.Field(value, value);
      out.EndObject();
    });
    EXPECT_EQ(text, tree) << value;
  }
}

TEST(JsonTextWriterTest, NestedValuesAreSeparatedAsTheTreesDumpSeparatesThem) {
  const auto [text, tree] = BothWays([](JsonWriter& out) {
    out.BeginObject();
    out.Field("ok", true).Field("none", nullptr).Field("f", 0.5f);
    out.Key("empty");
    out.BeginArray();
    out.EndArray();
    out.Key("nothing");
    out.BeginObject();
    out.EndObject();
    out.Key("list");
    out.BeginArray();
    out.BeginObject();
    out.Field("a", 1);
    out.EndObject();
    out.BeginArray();
    out.Value(false);
    out.Value(2u);
    out.EndArray();
    out.Value("x");
    out.Tree(Json::parse(R"({"b":[1,{"c":null}],"d":"e"})"));
    out.EndArray();
    out.Field("last", -3);
    out.EndObject();
  });
  EXPECT_EQ(text, tree);
  // The literal also pins the order of keys: they stay as written, where a sorted tree would put
  // "empty" first.
  EXPECT_EQ(text, R"({"ok":true,"none":null,"f":0.5,"empty":[],"nothing":{},"list":[{"a":1},[false,2],"x",)"
                  R"({"b":[1,{"c":null}],"d":"e"}],"last":-3})");
}

TEST(JsonTextWriterTest, ClearStartsTheValueAgain) {
  JsonTextWriter text;
  text.BeginObject();
  text.Field("half", 1);
  // Clear comes with an object open and a field written, so the nesting and the pending comma must
  // go along with the characters.
  text.Clear();
  text.BeginObject();
  text.Field("ok", false);
  text.EndObject();
  EXPECT_EQ(text.Text(), R"({"ok":false})");
}

}  // namespace
}  // namespace pellora
