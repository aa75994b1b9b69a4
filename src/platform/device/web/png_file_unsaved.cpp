#include <stdexcept>

#include "platform/device/png_file.h"

namespace pellora {

// A browser keeps files only in the page's memory, where a player cannot open them and a reload
// loses them, so the page carries no PNG encoder and the screenshot key says why it saved none.
void WritePngFile(const std::filesystem::path& file, const CapturedFrame& /*frame*/) {
  throw std::runtime_error(file.string() + ": screenshots are not kept in a browser");
}

}  // namespace pellora
