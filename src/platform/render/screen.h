#pragma once

namespace pellora {

// A box on the screen in pixels, x to the right and y up from the bottom-left.
struct ScreenBox {
  float xMin = 0.0f;
  float yMin = 0.0f;
  float xMax = 0.0f;
  float yMax = 0.0f;

  float Width() const { return xMax - xMin; }
  float Height() const { return yMax - yMin; }
};

// The strips along the screen's edges, in pixels, that the system draws over: a notch, a
// rounded corner, a home bar.
struct SafeInsets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr bool operator==(const SafeInsets&) const = default;
};

// The drawable area in pixels; the host keeps it current.
struct Screen {
  Screen() = default;
  Screen(int w, int h, SafeInsets insets = {}) : width(w), height(h), safeInsets(insets) {}

  int width = 1080;
  int height = 1920;
  SafeInsets safeInsets;
};

// A screen wider than tall: the game lays its controls beside the board instead of above and
// below it.
inline bool Landscape(const Screen& screen) { return screen.width > screen.height; }

// Where the game draws: the whole screen, of any shape.
ScreenBox GameColumn(const Screen& screen);
// The part of the game's column that no system strip covers.
ScreenBox SafeBox(const Screen& screen);

}  // namespace pellora
