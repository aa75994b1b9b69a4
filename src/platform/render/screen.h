#pragma once

namespace pellora {

// The drawable area in pixels; the host keeps it current.
struct Screen {
  int width = 1080;
  int height = 1920;
};

}  // namespace pellora
