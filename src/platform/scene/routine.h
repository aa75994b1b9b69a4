#pragma once

#include <cstdint>
#include <exception>
#include <utility>

#include "platform/core/game_time.h"
#include "platform/scene/coroutine_compat.h"

namespace pellora {

// A timed routine: a coroutine that waits game seconds or frames between its steps. It starts
// suspended; the component that starts it owns it and resumes it on the frame loop.
class Routine {
 public:
  struct promise_type {
    const GameTime* clock = nullptr;
    double wakeTime = 0.0;
    std::int64_t wakeFrame = 0;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept
      : handle_(std::exchange(other.handle_, {})), cancelled_(std::exchange(other.cancelled_, false)) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
      cancelled_ = std::exchange(other.cancelled_, false);
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool Done() const { return cancelled_ || !handle_ || handle_.done(); }
  void Cancel() { cancelled_ = true; }
  // Runs the routine up to its first wait, on the clock of the component that starts it.
  void Start(const GameTime& clock);
  // Resumes it if its wait has passed.
  void ResumeIfDue();

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

  Handle handle_;
  bool cancelled_ = false;
};

// co_await Wait(seconds): resume once that much game time has passed.
struct Wait {
  explicit Wait(float seconds_) : seconds(seconds_) {}
  float seconds;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace pellora
