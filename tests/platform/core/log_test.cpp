/*
 * Runs lines through a bounded log and reads them back in two ways: TakeNewLines hands out what
 * was written since its last call, and LinesSince counts from a mark taken earlier with Written.
 * Both can ask for lines that the capacity has already pushed out, so the tests mix writes and
 * reads to pin down what is then returned.
 */
#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pellora {
namespace {

std::vector<std::string> Kept(const Log& log) { return {log.Lines().begin(), log.Lines().end()}; }

TEST(Log, KeepsEveryLineAndHandsOutEachNewOneOnce) {
  Log log;
  log.Write("check level end");
  log.Write(">>>>>>>>>>>>Game Start");
  EXPECT_EQ(log.TakeNewLines(), (std::vector<std::string>{"check level end", ">>>>>>>>>>>>Game Start"}));
  EXPECT_TRUE(log.TakeNewLines().empty());
  log.Write("third");
  EXPECT_EQ(log.TakeNewLines(), (std::vector<std::string>{"third"}));
  EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(Log, KeepsOnlyTheMostRecentLinesAndSaysHowManyWentUnread) {
  Log log(3);
  log.Write("1");
  EXPECT_EQ(log.TakeNewLines(), (std::vector<std::string>{"1"}));
  for (const char* line : {"2", "3", "4", "5", "6"}) log.Write(line);
  EXPECT_EQ(Kept(log), (std::vector<std::string>{"4", "5", "6"}));
  EXPECT_EQ(log.Written(), 6u);
  EXPECT_EQ(log.TakeNewLines(), (std::vector<std::string>{"Log: 2 lines dropped unread", "4", "5", "6"}));
  log.Write("7");
  EXPECT_EQ(log.TakeNewLines(), (std::vector<std::string>{"7"}));
}

TEST(Log, ALineQuotingHugeOutsideTextIsKeptCut) {
  Log log;
  log.Write(std::string(900000, 'n'));
  // Exactly at the limit a line stays whole and gets no dots.
  log.Write(std::string(Log::MaxLineBytes, 'w'));
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(log.Lines()[0], std::string(Log::MaxLineBytes, 'n') + "...");
  EXPECT_EQ(log.Lines()[1], std::string(Log::MaxLineBytes, 'w'));
}

TEST(Log, LinesSinceAMarkGivesWhatIsStillKept) {
  Log log(3);
  log.Write("a");
  const std::size_t mark = log.Written();
  log.Write("b");
  log.Write("c");
  EXPECT_EQ(log.LinesSince(mark), (std::vector<std::string>{"b", "c"}));
  log.Write("d");
  log.Write("e");
  // The mark is 1, so b to e are asked for, but b has been pushed out by now.
  EXPECT_EQ(log.LinesSince(mark), (std::vector<std::string>{"c", "d", "e"}));
  EXPECT_TRUE(log.LinesSince(log.Written()).empty());
}

TEST(Log, ALongSessionKeepsAFixedNumberOfLines) {
  Log log;
  for (int i = 0; i < 3 * static_cast<int>(Log::DefaultCapacity); ++i) log.Write("line " + std::to_string(i));
  EXPECT_EQ(log.Lines().size(), Log::DefaultCapacity);
  EXPECT_EQ(log.Lines().back(), "line " + std::to_string(3 * Log::DefaultCapacity - 1));
}

}  // namespace
}  // namespace pellora
