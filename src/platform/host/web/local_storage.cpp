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

// 1 with the item's text, 0 when there is none, 2 with the reason it holds no text the game can
// take (a lone surrogate, which UTF-8 cannot carry, so it would come back changed), -1 with the
// reason it cannot be read. Reading localStorage itself throws where the browser forbids
// storage, and a page may put anything in its place: whatever is not a string or null counts as
// unreadable. The length comes too: the text may hold a NUL, which must reach the reader to be
// refused rather than end the text early. The bodies of EM_JS are JavaScript, which the C++
// layout would break.
// clang-format off
EM_JS(int, PelloraGetItem, (const char* name, std::size_t nameLength, char** out, std::size_t* outLength), {
  var describe = function(error) {
    try {
      return String(error && error.message || error);
    } catch (ignored) {
      return "an error that cannot be shown";
    }
  };
  var text = null;
  var status = 1;
  try {
    text = window.localStorage.getItem(UTF8ToString(name, nameLength));
    if (text === null) return 0;
    if (typeof text !== "string") {
      status = -1;
      text = "storage gave " + typeof text + ", not text";
    } else {
      for (var i = 0; i < text.length; ++i) {
        var unit = text.charCodeAt(i);
        var next = text.charCodeAt(i + 1);
        if (unit >= 0xD800 && unit <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
          ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
          status = 2;
          text = "it holds a lone surrogate, which is no Unicode text";
          break;
        }
      }
    }
  } catch (error) {
    text = describe(error);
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

// A reason for the page to hand back: copied into memory the caller frees.
// clang-format off
EM_JS(char*, PelloraSetItem, (const char* name, std::size_t nameLength, const char* text, std::size_t textLength), {
  try {
    window.localStorage.setItem(UTF8ToString(name, nameLength), UTF8ToString(text, textLength));
    return 0;
  } catch (error) {
    var reason = "an error that cannot be shown";
    try {
      reason = String(error && error.message || error);
    } catch (ignored) {
    }
    var size = lengthBytesUTF8(reason) + 1;
    var copy = _malloc(size);
    stringToUTF8(reason, copy, size);
    return copy;
  }
});
// clang-format on

// Null when copied, else why not. The text never leaves the page, so the copy is the original
// code unit for code unit (a NUL or a lone surrogate included), and it is read back to be sure.
// clang-format off
EM_JS(char*, PelloraCopyItem, (const char* from, std::size_t fromLength, const char* to, std::size_t toLength), {
  var reason = null;
  try {
    var storage = window.localStorage;
    var text = storage.getItem(UTF8ToString(from, fromLength));
    if (typeof text !== "string") {
      reason = "the item to copy is gone";
    } else {
      storage.setItem(UTF8ToString(to, toLength), text);
      if (storage.getItem(UTF8ToString(to, toLength)) !== text) reason = "the copy reads back changed";
    }
  } catch (error) {
    reason = "an error that cannot be shown";
    try {
      reason = String(error && error.message || error);
    } catch (ignored) {
    }
  }
  if (reason === null) return 0;
  var size = lengthBytesUTF8(reason) + 1;
  var copy = _malloc(size);
  stringToUTF8(reason, copy, size);
  return copy;
});
// clang-format on

}  // namespace

TextItems::Read LocalStorage::Get(std::string_view name) {
  char* out = nullptr;
  std::size_t length = 0;
  const int status = PelloraGetItem(name.data(), name.size(), &out, &length);
  const PageString text(out);
  if (status == 0) return {};
  std::string read(text.get(), length);
  if (status < 0) return {std::nullopt, std::move(read), std::nullopt};
  if (status == 2) return {std::nullopt, std::nullopt, std::move(read)};
  return {std::move(read), std::nullopt, std::nullopt};
}

std::optional<std::string> LocalStorage::Set(std::string_view name, std::string_view text) {
  const PageString failed(PelloraSetItem(name.data(), name.size(), text.data(), text.size()));
  if (failed) return std::string(failed.get());
  return std::nullopt;
}

std::optional<std::string> LocalStorage::Copy(std::string_view from, std::string_view to) {
  const PageString failed(PelloraCopyItem(from.data(), from.size(), to.data(), to.size()));
  if (failed) return std::string(failed.get());
  return std::nullopt;
}

}  // namespace pellora
