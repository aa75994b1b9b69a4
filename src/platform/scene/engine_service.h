#pragma once

namespace pellora {

// Something the app installs in the engine for the engine's whole life, such as a stand-in for
// a platform SDK. The engine knows a service only through this interface.
class EngineService {
 public:
  EngineService() = default;
  EngineService(const EngineService&) = delete;
  EngineService& operator=(const EngineService&) = delete;
  virtual ~EngineService() = default;

  // Once a frame, after the timed routines and before the tweens, on the frame clock.
  virtual void Update() = 0;
};

}  // namespace pellora
