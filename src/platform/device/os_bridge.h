#pragma once

#include <cstddef>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/recent_items.h"
#include "platform/core/ref.h"
#include "platform/device/os_object.h"

namespace pellora {

// A call the bridge cannot carry out: no such method for those arguments.
class OsCallError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One call as it crossed the bridge.
struct OsCall {
  std::string className;
  std::string method;
  std::vector<OsArg> args;
};

// What TakeNewCalls hands over: the calls, and how many went before the take.
using NewOsCalls = RecentItems<OsCall>::Taken;

// The framework's bridge to the operating system's objects. The most recent calls are kept, so
// tests and the automation interface can tell what reached the OS; older ones go, so a long
// session's memory does not grow with them.
class OsBridge : public Object {
 public:
  // Far more than a script's commands make between two looks (a swipe makes a few).
  static constexpr std::size_t KeptCalls = 1024;

  // The activity the game is hosted in.
  virtual OsObject CurrentActivity() = 0;

  // Throws OsCallError.
  OsResult Call(const OsObject& target, std::string_view method, std::vector<OsArg> args);

  // The kept calls, oldest first.
  const std::deque<OsCall>& Calls() const { return calls_.Items(); }
  // The calls made since the last take that are still kept, for readers that poll.
  NewOsCalls TakeNewCalls() { return calls_.TakeNew(); }

 protected:
  virtual OsResult Invoke(const OsObject& target, std::string_view method, const std::vector<OsArg>& args) = 0;

  OsObject MakeObject(std::string className, int id) { return OsObject(this, std::move(className), id); }
  // "name(long, int)", for error messages.
  static std::string Signature(std::string_view method, const std::vector<OsArg>& args);

 private:
  RecentItems<OsCall> calls_{KeptCalls};
};

// The OS's name of an argument's type.
const char* OsTypeName(const OsArg& arg);

}  // namespace pellora
