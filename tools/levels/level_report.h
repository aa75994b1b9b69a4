#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/levels/level_spec.h"
#include "tools/levels/model/assessment.h"

namespace pellora::levels {

// One level as the table shows it.
struct LevelReport {
  int number = 0;
  bool loaded = false;
  std::string error;
  LevelSpec level;
  Assessment assessment;
};

// Reads level `number` from the resources and measures it with the rules model.
LevelReport ReportLevel(const std::filesystem::path& resources, int number);

// What a level teaches, as the table says it: the lesson's own words for the first levels,
// else what the search found in it.
std::string Teaches(const LevelReport& report);

// docs/levels.md.
std::string LevelsTable(const std::vector<LevelReport>& reports);

}  // namespace pellora::levels
