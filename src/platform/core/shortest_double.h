#pragma once

namespace pellora {

// The double that the float's shortest decimal form reads as, so that it prints as 0.1 and not
// 0.10000000149011612.
double ShortestDouble(float value);

}  // namespace pellora
