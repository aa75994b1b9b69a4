#pragma once

#include <gtest/gtest.h>

#include <string>

namespace pellora::testing {

// Names a parameterised case by its `name` field. The parameter is not called `info`: the
// instantiation macro's own parameter is, and a lambda's would shadow it.
struct CaseName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& test) const {
    return std::string(test.param.name);
  }
};

// Names a case run on each shipped level by its level, as the level templates are named.
struct LevelCaseName {
  std::string operator()(const ::testing::TestParamInfo<int>& test) const {
    return "Level_" + std::to_string(test.param);
  }
};

}  // namespace pellora::testing
