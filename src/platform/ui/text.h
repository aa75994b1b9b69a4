#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace pellora {

// Where a text sits in its rectangle. The numbers are the ones templates store.
enum class TextAlignment {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

// A line of text in the object's rectangle; the font size is in reference units.
class Text : public Graphic {
 public:
  std::string text;
  int fontSize = 40;
  TextAlignment alignment = TextAlignment::MiddleCenter;
};

}  // namespace pellora
