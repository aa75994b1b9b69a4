/*
 * Gives the resource tests components to describe in templates, the enum and record those use, and
 * a scratch folder for template files. The trait specialisations tie the names written in JSON to
 * enum values and struct members, and RegisterTestComponents adds the components to a registry
 * with the fields a template may set. Registration has to come before the first template that
 * names one of these types is parsed.
 */
#pragma once

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/core/quaternion.h"
#include "platform/core/ref.h"
#include "platform/core/vector3.h"
#include "platform/resources/codec_traits.h"
#include "platform/resources/component_registry.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"
#include "tests/platform/prefs/temp_folder.h"

namespace pellora::testing {

// The gap between 1 and 7 leaves numbers such as 3 that stand for no value, so a test can tell a
// checked number from a plain cast.
enum class Color { Red = 0, Green = 1, Blue = 7 };

class Marker : public Component {
 public:
  int value = 0;
};

class Extra : public Component {};

struct Spot {
  Vector3 at;
  Color color = Color::Red;
  std::vector<int> marks;
  Ref<Transform> anchor;
};

// A component with a field of every kind a template can set.
class Probe : public Component {
 public:
  void OnCreated() override {
    // Copies count at the moment the hook runs. A template that sets 9 must already show 9 here,
    // not the default 0.
    ++createdCount;
    countWhenCreated = count;
  }

  bool flag = false;
  int count = 0;
  float speed = 0.0f;
  std::string label;
  Vector3 offset;
  Quaternion turn;
  std::vector<float> weights;
  std::array<Vector3, 2> ends{};
  Color color = Color::Red;
  std::vector<Spot> spots;
  Ref<GameObject> other;
  Ref<Transform> anchor;
  Ref<Probe> peer;
  std::vector<Ref<Marker>> markers;

  int createdCount = 0;
  // Stays -1 until OnCreated runs, which keeps "no hook yet" apart from a count of 0.
  int countWhenCreated = -1;
};

}  // namespace pellora::testing

namespace pellora {

template <>
struct EnumTraits<testing::Color> {
  static constexpr std::array values{EnumName{"Red", testing::Color::Red}, EnumName{"Green", testing::Color::Green},
                                     EnumName{"Blue", testing::Color::Blue}};
};

template <>
struct RecordTraits<testing::Spot> {
  static constexpr std::tuple fields{RecordField{"at", &testing::Spot::at}, RecordField{"color", &testing::Spot::color},
                                     RecordField{"marks", &testing::Spot::marks},
                                     RecordField{"anchor", &testing::Spot::anchor}};
};

}  // namespace pellora

namespace pellora::testing {

inline void RegisterTestComponents(ComponentRegistry& registry) {
  registry.Register<Probe>("Probe")
      .Field("flag", &Probe::flag)
      .Field("count", &Probe::count)
      .Field("speed", &Probe::speed)
      .Field("label", &Probe::label)
      .Field("offset", &Probe::offset)
      .Field("turn", &Probe::turn)
      .Field("weights", &Probe::weights)
      .Field("ends", &Probe::ends)
      .Field("color", &Probe::color)
      .Field("spots", &Probe::spots)
      .Field("other", &Probe::other)
      .Field("anchor", &Probe::anchor)
      .Field("peer", &Probe::peer)
      .Field("markers", &Probe::markers);
  registry.Register<Marker>("Marker").Field("value", &Marker::value);
  // Registered without fields, so a template may give it nothing but its type.
  registry.Register<Extra>("Extra");
}

// A scratch resource root.
class ResourceRoot {
 public:
  const std::filesystem::path& Path() const { return folder_.Path(); }

  // `relative` with its extension, "Levels/Level_1.json".
  void Write(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path file = Path() / relative;
    // A nested path needs its folders before the file can be opened. Folders that already exist
    // are no error, so several files can share one.
    std::filesystem::create_directories(file.parent_path());
    WriteBytes(file, bytes);
  }

 private:
  TempFolder folder_;
};

}  // namespace pellora::testing
