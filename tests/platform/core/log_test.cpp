#include "platform/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pellora {
namespace {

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

}  // namespace
}  // namespace pellora
