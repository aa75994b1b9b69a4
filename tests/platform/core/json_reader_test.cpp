/*
 * ReadJson turns text into a Json value under a byte limit and a nesting limit, and throws
 * JsonError when it refuses. The tests read good documents and compare keys, order and values with
 * what was written, then feed one bad document per rule and check the error's location and
 * message. The last test covers the helpers that shorten a value or a key for such messages.
 */
#include "platform/core/json_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/json.h"

namespace pellora {
namespace {

// Bytes first, then nesting depth. The refusals below sit one past each limit: 4097 bytes and 5
// levels.
constexpr JsonLimits kLimits{4096, 4};

// Nested(2) is "[[]]", so the text takes twice as many bytes as it has levels.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonReaderTest, KeepsKeysInTheOrderWrittenAndEveryValue) {
  const Json read =
      ReadJson(R"({"z": 1, "a": [true, null, -2, 3.5, "x"], "m": {"k": 18446744073709551615}})", {1024, 8});
  std::string keys;
  for (const auto& item : read.items()) keys += item.key();
  EXPECT_EQ(keys, "zam");
  EXPECT_EQ(read.dump(), R"({"z":1,"a":[true,null,-2,3.5,"x"],"m":{"k":18446744073709551615}})");

  // A wide object is built whole, in order, however many keys it has.
  std::string wide = "{";
  for (int i = 0; i < 100000; ++i) {
    const std::string n = std::to_string(i);
    wide.append(i == 0 ? "\"" : ",\"").append(n).append("\":").append(n);
  }
  // The text comes to well over a million bytes, so this read needs a larger byte limit than the
  // others.
  const Json many = ReadJson(wide + "}", {std::size_t{1} << 22, 2});
  ASSERT_EQ(many.size(), 100000u);
  EXPECT_EQ(many.items().begin().key(), "0");
  EXPECT_EQ(many["99999"], 99999);
  EXPECT_EQ(ReadJson(Nested(4), kLimits), Json::parse(Nested(4)));
}

TEST(JsonReaderTest, RefusesWhatItMustWithAShortMessageAndThePlace) {
  using namespace std::string_literals;
  // An empty location means the error names no key path. Nested(100000) breaks both limits and
  // must report its size, so the length is checked before the nesting. The NUL case needs the s
  // suffix, because a plain literal would end at the NUL.
  const struct {
    std::string bytes;
    const char* location;
    const char* what;
  } cases[] = {
      {Nested(5), "", "arrays and objects nested more than 4 deep"},
      {Nested(100000), "", "200000 bytes, more than the 4096 a document may hold"},
      {std::string(4097, ' '), "", "4097 bytes, more than the 4096 a document may hold"},
      {"{\"a\": 1}\n {\0"s, "", "a NUL byte at line 2, column 3"},
      {R"({"a": [{"b": 1}, {"b": 1, "c": 2, "b": 3}]})", "a[1].b", "duplicate key"},
      {R"({"a b": 1, "a b": 1})", R"("a b")", "duplicate key"},
      {R"({"a": 1,})", "", "parse error at line 1, column 9"},
      {"[1e400]", "", "number overflow"},
      {std::string(1, '"').append(4000, 'x').append("\\q\""), "", "invalid string"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes.substr(0, 40));
    try {
      ReadJson(c.bytes, kLimits);
      ADD_FAILURE() << "read";
    } catch (const JsonError& error) {
      EXPECT_EQ(error.Location(), c.location);
      EXPECT_NE(std::string(error.what()).find(c.what), std::string::npos) << error.what();
      // The 4000-character string must not be echoed whole in its own error.
      EXPECT_LE(std::string(error.what()).size(), 200u) << error.what();
    }
  }
}

TEST(JsonReaderTest, SummariesStayShortWhateverTheValue) {
  EXPECT_EQ(JsonSummary(Json::parse("[1, 2]")), "[1,2]");
  EXPECT_EQ(JsonSummary(Json::parse("[[1]]")), "an array of 1 entry");
  EXPECT_EQ(JsonSummary(Json::parse(R"({"a": {"b": 1}})")), "an object of 1 key");
  const std::string shownX = std::string(1, '"').append(64, 'x').append("\"...");
  EXPECT_EQ(JsonSummary(Json(std::string(1000, 'x'))), shownX);
  EXPECT_EQ(LocationKey("plain_1"), "plain_1");
  const std::string shownK = std::string(1, '"').append(64, 'k').append("\"...");
  EXPECT_EQ(LocationKey(std::string(1000, 'k')), shownK);
}

}  // namespace
}  // namespace pellora
