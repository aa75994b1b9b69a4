#include "platform/prefs/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/prefs/settings_format.h"

namespace pellora {
namespace {

using namespace std::string_literals;

// Every key the store accepts must survive the file, whose JSON writer is as strict as Unicode.
TEST(SettingsKeyTest, AcceptedKeysAreExactlyTheOnesAFileCanHold) {
  const std::string valid[] = {
      "",
      "PLAYER_SKIN_UNLOCKED_6",
      "\0"s,
      "\xC3\xA9",          // U+00E9
      "\xE2\x82\xAC",      // U+20AC
      "\xED\x9F\xBF",      // U+D7FF, just below the surrogates
      "\xEE\x80\x80",      // U+E000, just above them
      "\xF0\x9D\x84\x9E",  // U+1D11E
      "\xF4\x8F\xBF\xBF",  // U+10FFFF
  };
  for (const std::string& key : valid) {
    EXPECT_TRUE(IsUtf8Text(key)) << key;
    const SettingsMap values = {{key, 7}};
    EXPECT_EQ(ParseSettings(FormatSettings(values)), values) << key;
  }

  const std::string invalid[] = {
      "\x80",  // continuation byte first
      "\xFF",
      "\xC3",  // cut short
      "\xE2\x82",
      "PLAYER_\xF0\x9D\x84",
      "\xC0\xAF",  // overlong '/'
      "\xE0\x80\xAF",
      "\xF0\x80\x80\xAF",
      "\xED\xA0\x80",      // U+D800, a surrogate
      "\xF4\x90\x80\x80",  // past U+10FFFF
      "\xF5\x80\x80\x80",
      "\xC3\x28",  // second byte not a continuation
      "\xE2\x82\x28",
  };
  for (const std::string& key : invalid) EXPECT_FALSE(IsUtf8Text(key)) << key;
}

}  // namespace
}  // namespace pellora
