/*
 * Shrinks the JSON files of an output folder in place by parsing each one and dumping it again
 * without whitespace. Any failure surfaces as a std::runtime_error that starts with the file's
 * path, and it ends the walk, leaving later files as they were.
 */
#include "bake_compact_json.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/core/json.h"
#include "platform/core/json_reader.h"
#include "platform/core/regular_file.h"

namespace pellora {

namespace {

// Far above the largest template we ship; a file beyond it is a mistake worth stopping the build for.
constexpr JsonLimits kLimits{.maxBytes = 4 * 1024 * 1024, .maxDepth = 64};

}  // namespace

Json ReadBakedJson(const std::filesystem::path& file) {
  const FileRead read = ReadRegularFile(file, kLimits.maxBytes);
  if (read.status != FileRead::Status::Read) {
    throw std::runtime_error(file.string() + ": " + read.Reason(kLimits.maxBytes));
  }
  try {
    // The parser's error does not carry the path, so it is rethrown with the path in front.
    return ReadJson(read.bytes, kLimits);
  } catch (const JsonError& error) {
    throw std::runtime_error(file.string() + ": " + error.Describe());
  }
}

void WriteCompactJson(const std::filesystem::path& file, const Json& value) {
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream << value.dump() << '\n';
  if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
}

void BakeCompactJson(const std::filesystem::path& out) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(out)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      // The argument is read and parsed in full before the writer truncates the same file, so
      // malformed JSON throws while its file is still intact.
      WriteCompactJson(entry.path(), ReadBakedJson(entry.path()));
    }
  }
}

}  // namespace pellora
