#pragma once

#include <memory>
#include <string>

#include "ads/ad_element.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

namespace pellora {

class Log;

// The SDK-independent base of an SDK adapter: it starts the SDK and makes the elements.
class AdSdk : public Object {
 public:
  explicit AdSdk(pellora::Log& log) : log_(log) {}

  Event<> EventSdkInitFinished;

  void Init();
  bool InitFinished() const { return initFinished; }
  std::shared_ptr<AdElement> CreateAd(pellora::AdType adType, std::string adId);
  void EmitInitFinished();

 protected:
  virtual void PerformInit() {}
  virtual std::shared_ptr<AdElement> PerformCreateAd(pellora::AdType adType, std::string adId);
  // The concrete class's name, for the log.
  virtual const char* ClassName() const { return "AdSdk"; }

 private:
  pellora::Log& log_;
  bool initFinished = false;
};

}  // namespace pellora
