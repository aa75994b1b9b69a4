#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/core/json_reader.h"
#include "platform/resources/component_registry.h"
#include "platform/resources/template_parser.h"
#include "scenes/component_types.h"

namespace pellora::bench {
namespace {

// One object of `keys` keys: the automation line and the settings file at their widest.
std::string WideObject(std::int64_t keys) {
  std::string text = "{";
  for (std::int64_t i = 0; i < keys; ++i) {
    const std::string n = std::to_string(i);
    text.append(i == 0 ? "\"k" : ",\"k").append(n).append("\":0");
  }
  return text + "}";
}

// Reading stays linear in the width: time per key is the same at every size.
void BM_ReadWideObject(benchmark::State& state) {
  const std::string text = WideObject(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(ReadJson(text, {std::size_t{1} << 24, 4}));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadWideObject)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Unit(benchmark::kMillisecond);

// The library's own ordered parse, which looks every key up among those before it: the cost
// the reader avoids, kept to sizes that end.
void BM_LibraryOrderedParseOfAWideObject(benchmark::State& state) {
  const std::string text = WideObject(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LibraryOrderedParseOfAWideObject)
    ->RangeMultiplier(4)
    ->Range(1 << 12, 1 << 14)
    ->Unit(benchmark::kMillisecond);

// A level of many empty children, read and checked whole: the object limit falls while the
// tree is read, so the cost of a refused file is bounded by its size.
void BM_ParseLevelOfEmptyChildren(benchmark::State& state) {
  std::string text = R"({"components": [{"type": "Level"}], "children": [{})";
  for (std::int64_t i = 1; i < state.range(0); ++i) text += ",{}";
  text += "]}";
  ComponentRegistry registry;
  RegisterGameComponents(registry);
  for (auto _ : state) benchmark::DoNotOptimize(ParseTemplate("Levels/Level_1", text, registry));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseLevelOfEmptyChildren)->RangeMultiplier(4)->Range(1 << 10, 1 << 15)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellora::bench
