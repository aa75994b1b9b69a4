#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// The framework's bridge to the operating system's objects. Every call is kept, so tests and
// the automation interface can tell what reached the OS.
class OsBridge : public Object {
 public:
  // The activity the game is hosted in.
  virtual OsObject CurrentActivity() = 0;

  // Throws OsCallError.
  OsResult Call(const OsObject& target, std::string_view method, std::vector<OsArg> args);

  const std::vector<OsCall>& Calls() const { return calls_; }
  // The calls made since the last call, for readers that poll.
  std::vector<OsCall> TakeNewCalls();

 protected:
  virtual OsResult Invoke(const OsObject& target, std::string_view method, const std::vector<OsArg>& args) = 0;

  OsObject MakeObject(std::string className, int id) { return OsObject(this, std::move(className), id); }
  // "name(long, int)", for error messages.
  static std::string Signature(std::string_view method, const std::vector<OsArg>& args);

 private:
  std::vector<OsCall> calls_;
  std::size_t readCursor_ = 0;
};

// The OS's name of an argument's type.
const char* OsTypeName(const OsArg& arg);

}  // namespace pellora
