#include "platform/host/web/local_storage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace pellora {
namespace {

// A string the page handed over in memory it allocated.
struct PageText {
  void operator()(char* text) const { std::free(text); }
};
using PageString = std::unique_ptr<char, PageText>;

// 1 with the item's text, 0 when there is none, -1 with the reason it cannot be read. Reading
// localStorage itself throws where the browser forbids storage. The length comes too: the text
// may hold a NUL, which must reach the reader to be refused rather than end the text early.
// The bodies of EM_JS are JavaScript, which the C++ layout would break.
// clang-format off
EM_JS(int, PelloraGetItem, (const char* name, std::size_t nameLength, char** out, std::size_t* outLength), {
  var text = null;
  var status = 1;
  try {
    text = window.localStorage.getItem(UTF8ToString(name, nameLength));
    if (text === null) return 0;
  } catch (error) {
    text = String(error && error.message || error);
    status = -1;
  }
  var size = lengthBytesUTF8(text) + 1;
  var copy = _malloc(size);
  stringToUTF8(text, copy, size);
  HEAPU32[out >> 2] = copy;
  HEAPU32[outLength >> 2] = size - 1;
  return status;
});
// clang-format on

// Null when written, else the reason it was not (a full quota throws QuotaExceededError).
// clang-format off
EM_JS(char*, PelloraSetItem, (const char* name, std::size_t nameLength, const char* text, std::size_t textLength), {
  try {
    window.localStorage.setItem(UTF8ToString(name, nameLength), UTF8ToString(text, textLength));
    return 0;
  } catch (error) {
    var reason = String(error && error.message || error);
    var size = lengthBytesUTF8(reason) + 1;
    var copy = _malloc(size);
    stringToUTF8(reason, copy, size);
    return copy;
  }
});
// clang-format on

}  // namespace

TextItems::Read LocalStorage::Get(std::string_view name) {
  char* out = nullptr;
  std::size_t length = 0;
  const int status = PelloraGetItem(name.data(), name.size(), &out, &length);
  const PageString text(out);
  if (status == 0) return {};
  if (status < 0) return {std::nullopt, std::string(text.get(), length)};
  return {std::string(text.get(), length), std::nullopt};
}

std::optional<std::string> LocalStorage::Set(std::string_view name, std::string_view text) {
  const PageString failed(PelloraSetItem(name.data(), name.size(), text.data(), text.size()));
  if (failed) return std::string(failed.get());
  return std::nullopt;
}

}  // namespace pellora
