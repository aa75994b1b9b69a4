/*
 * Pins down the text form of the settings: ParseSettings takes one flat JSON object of 32-bit
 * integers and refuses the rest with a fault that says why. FormatSettings must produce text that
 * parses back to the same map. The first two tests walk tables of inputs, and the last one cuts
 * formatted text at every length.
 */
#include "platform/prefs/settings_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace pellora {
namespace {

using namespace std::string_literals;

struct ReadCase {
  std::string bytes;
  SettingsMap expected;
};

TEST(SettingsFormatTest, ReadsFlatObjectsOfInt32) {
  // Both int limits are accepted, and -0 reads as 0. A NUL written as an escape inside a key is
  // allowed, unlike a raw NUL byte in the file; the s suffix keeps it in the expected key.
  const ReadCase cases[] = {
      {"{}", {}},
      {" \n{ \"PLAYER_COIN\" : 20 }\n\n", {{"PLAYER_COIN", 20}}},
      {R"({"A": 2147483647, "B": -2147483648, "C": 0, "D": -0})",
       {{"A", std::numeric_limits<int>::max()}, {"B", std::numeric_limits<int>::min()}, {"C", 0}, {"D", 0}}},
      {R"({"Skin_\u00e9": 1, "": 2})", {{"Skin_\xC3\xA9", 1}, {"", 2}}},
      {R"({"with\u0000nul": 3})", {{"with\0nul"s, 3}}},
  };
  for (const ReadCase& c : cases) {
    std::string fault;
    const std::optional<SettingsMap> values = ParseSettings(c.bytes, &fault);
    // ASSERT rather than EXPECT, because the next line dereferences the optional.
    ASSERT_TRUE(values.has_value()) << c.bytes << ": " << fault;
    EXPECT_EQ(*values, c.expected) << c.bytes;
  }
}

struct RejectCase {
  std::string bytes;
  std::string faultMentions;
};

TEST(SettingsFormatTest, RejectsAnythingElseAndSaysWhy) {
  // The range cases lie one past each int limit, and 18446744073709551616 is 2^64, too large even
  // for 64 bits. 1e3 is whole but counts as a floating-point number, so its fault shows 1000.0.
  // The s suffix keeps the NUL bytes that a plain literal would lose.
  const RejectCase cases[] = {
      {"", "not JSON"},
      {"   \n", "not JSON"},
      {"PLAYER_COIN=20", "not JSON"},
      {R"({"A": 1)", "not JSON"},
      {R"({"A": 1,})", "not JSON"},
      {R"({"A": 1} {})", "not JSON"},
      {R"({"A": 1}x)", "not JSON"},
      {"{\"A\": 1}\0"s, "NUL"},
      {"{\"A\": 1}\0{\"A\": 2}"s, "NUL"},
      {"{\"\xFF\": 1}", "not JSON"},
      {"null", "not hold a JSON object"},
      {"[1, 2]", "not hold a JSON object"},
      {"20", "not hold a JSON object"},
      {R"("PLAYER_COIN")", "not hold a JSON object"},
      {R"({"A": 1, "B": 1.5})", R"("B")"},
      {R"({"A": 1e3})", "1000.0"},
      {R"({"A": 2147483648})", "2147483648"},
      {R"({"A": -2147483649})", "-2147483649"},
      {R"({"A": 18446744073709551616})", R"("A")"},
      {R"({"A": "20"})", R"(a JSON string under key "A")"},
      {R"({"A": true})", R"(a JSON boolean under key "A")"},
      {R"({"A": null})", R"(a JSON null under key "A")"},
      {R"({"A": [20]})", R"(a JSON array under key "A")"},
      {R"({"A": {"B": 20}})", R"(a JSON object under key "A")"},
  };
  for (const RejectCase& c : cases) {
    std::string fault;
    EXPECT_FALSE(ParseSettings(c.bytes, &fault).has_value()) << c.bytes;
    EXPECT_NE(fault.find(c.faultMentions), std::string::npos) << c.bytes << ": " << fault;
  }
}

TEST(SettingsFormatTest, RoundTripsAndATruncatedFileNeverReadsAsOtherSettings) {
  const SettingsMap values = {{"PLAYER_CURLEVEL", 51},
                              {"PLAYER_COIN", -100},
                              {"PLAYER_SKIN_UNLOCKED_6", 1},
                              {"Min", std::numeric_limits<int>::min()},
                              {"Max", std::numeric_limits<int>::max()}};
  const std::string bytes = FormatSettings(values);
  ASSERT_EQ(ParseSettings(bytes), values);

  // Runs from no bytes to all but the last. A prefix may still parse, as when only trailing
  // whitespace is cut, but then it must give the full settings.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    const std::optional<SettingsMap> read = ParseSettings(std::string_view(bytes).substr(0, length));
    if (read.has_value()) {
      EXPECT_EQ(*read, values) << "first " << length << " bytes";
    }
  }
}

}  // namespace
}  // namespace pellora
