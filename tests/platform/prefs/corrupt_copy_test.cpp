/*
 * Checks the name given to a copy kept of a corrupt settings file: the UTC time for a first
 * attempt, with the attempt number added for a later one.
 */
#include "platform/prefs/corrupt_copy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <regex>
#include <string>

namespace pellora {
namespace {

TEST(CorruptCopyNameTest, StampsTheUtcDateAndTimeAndCountsLaterAttempts) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc = {};
  gmtime_r(&now, &utc);
  const std::string first = CorruptCopyName("settings.json", 1);
  const std::regex shape(R"(settings\.json\.corrupt-(\d{4})(\d{2})(\d{2})-(\d{2})(\d{2})(\d{2}))");
  std::smatch parts;
  ASSERT_TRUE(std::regex_match(first, parts, shape)) << first;
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 5 must appear as 2024 and 06.
  EXPECT_EQ(std::stoi(parts[1]), utc.tm_year + 1900) << first;
  EXPECT_EQ(std::stoi(parts[2]), utc.tm_mon + 1) << first;

  const std::string third = CorruptCopyName("settings.json", 3);
  EXPECT_TRUE(std::regex_match(third, std::regex(R"(settings\.json\.corrupt-\d{8}-\d{6}-3)"))) << third;
}

}  // namespace
}  // namespace pellora
