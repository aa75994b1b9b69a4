#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/json.h"
#include "platform/core/quaternion.h"
#include "platform/core/ref.h"
#include "platform/core/vector3.h"
#include "platform/resources/codec_traits.h"
#include "platform/resources/field_reader.h"
#include "platform/resources/resource_path.h"
#include "platform/scene/game_object.h"

namespace pellora {

// How a template value becomes a value of type T. Every codec has
//   static void Decode(const Json& in, FieldReader& reader, T& out);
// which fails through the reader on a bad value and otherwise fills `out` in place. A reference
// is only noted while decoding; ReferenceWalk finds it again in the built value.
//
// No codec keeps a lambda in a std::function: GCC 12 at -O3 can put the function pointers of
// such a closure into a constant that breaks the link when two files use the same codec.
template <typename T>
struct Codec;

template <>
struct Codec<bool> {
  static void Decode(const Json& in, FieldReader& reader, bool& out);
};
template <>
struct Codec<int> {
  static void Decode(const Json& in, FieldReader& reader, int& out);
};
template <>
struct Codec<float> {
  static void Decode(const Json& in, FieldReader& reader, float& out);
};
template <>
struct Codec<std::string> {
  static void Decode(const Json& in, FieldReader& reader, std::string& out);
};
// [x, y, z]
template <>
struct Codec<Vector3> {
  static void Decode(const Json& in, FieldReader& reader, Vector3& out);
};
// Euler angles in degrees, [x, y, z], as Quaternion::Euler takes them.
template <>
struct Codec<Quaternion> {
  static void Decode(const Json& in, FieldReader& reader, Quaternion& out);
};

// Checks that `in` is an array, of exactly `size` entries unless `size` is npos; returns its size.
std::size_t ExpectArray(const Json& in, FieldReader& reader, std::size_t size = std::string::npos);

// Entries are decoded where they stay, so that a reference is found again at the same address.
template <typename T, typename Whole>
void DecodeEntries(const Json& in, FieldReader& reader, Whole& out) {
  for (std::size_t i = 0; i < in.size(); ++i) {
    const FieldReader::Scope scope = reader.Index(i);
    if constexpr (std::is_same_v<T, bool>) {
      // std::vector<bool> hands out no bool&.
      bool value = false;
      Codec<bool>::Decode(in[i], reader, value);
      out[i] = value;
    } else {
      Codec<T>::Decode(in[i], reader, out[i]);
    }
  }
}

template <typename T>
struct Codec<std::vector<T>> {
  static void Decode(const Json& in, FieldReader& reader, std::vector<T>& out) {
    out.assign(ExpectArray(in, reader), T{});
    DecodeEntries<T>(in, reader, out);
  }
};

template <typename T, std::size_t N>
struct Codec<std::array<T, N>> {
  static void Decode(const Json& in, FieldReader& reader, std::array<T, N>& out) {
    ExpectArray(in, reader, N);
    DecodeEntries<T>(in, reader, out);
  }
};

template <typename E>
concept TemplateEnum = std::is_enum_v<E> && NamedEnum<E>;

// Finds the entry of `names` (or of `values`, for a number) that `in` gives; fails through the
// reader otherwise. One function for every enum, so that each adds only its tables.
std::size_t DecodeEnumEntry(const Json& in, FieldReader& reader, const std::string_view* names, const long long* values,
                            std::size_t count);

template <TemplateEnum E>
struct Codec<E> {
  static void Decode(const Json& in, FieldReader& reader, E& out) {
    out = EnumTraits<E>::values[DecodeEnumEntry(in, reader, kNames.data(), kValues.data(), kNames.size())].value;
  }

 private:
  static constexpr std::size_t kCount = EnumTraits<E>::values.size();
  static constexpr std::array<std::string_view, kCount> kNames = [] {
    std::array<std::string_view, kCount> names{};
    for (std::size_t i = 0; i < kCount; ++i) names[i] = EnumTraits<E>::values[i].name;
    return names;
  }();
  static constexpr std::array<long long, kCount> kValues = [] {
    std::array<long long, kCount> values{};
    for (std::size_t i = 0; i < kCount; ++i) {
      values[i] = static_cast<long long>(static_cast<std::underlying_type_t<E>>(EnumTraits<E>::values[i].value));
    }
    return values;
  }();
};

template <typename R>
concept TemplateRecord = requires {
  RecordTraits<R>::fields;
};

template <TemplateRecord R>
struct Codec<R> {
  static void Decode(const Json& in, FieldReader& reader, R& out) {
    if (!in.is_object()) reader.FailExpected("an object", in);
    for (const auto& item : in.items()) {
      const FieldReader::Scope scope = reader.Key(item.key());
      const bool known = std::apply(
          [&](const auto&... fields) { return (DecodeField(fields, item.key(), item.value(), reader, out) || ...); },
          RecordTraits<R>::fields);
      if (!known) reader.Fail("unknown field (expected " + Names() + ")");
    }
  }

 private:
  template <typename M>
  static bool DecodeField(const RecordField<R, M>& field, std::string_view key, const Json& value, FieldReader& reader,
                          R& out) {
    if (field.name != key) return false;
    Codec<M>::Decode(value, reader, out.*field.member);
    return true;
  }

  static std::string Names() {
    std::vector<std::string_view> names;
    std::apply([&](const auto&... fields) { (names.push_back(fields.name), ...); }, RecordTraits<R>::fields);
    return JoinNames(names);
  }
};

template <typename T>
bool IsComponentOf(const Component& component) {
  return dynamic_cast<const T*>(&component) != nullptr;
}

// "Tile component", for messages.
std::string ExpectedComponent(const FieldReader& reader, const std::type_info& type);

// A reference to another object of the same template: a path of object names below the
// template root, "" for the root itself, null for none.
template <typename T>
struct Codec<Ref<T>> {
  static_assert(std::is_same_v<T, GameObject> || std::is_same_v<T, Transform> || std::is_base_of_v<Component, T>,
                "a template reference names an object, its transform or one of its components");

  static void Decode(const Json& in, FieldReader& reader, Ref<T>& out) {
    out = nullptr;
    if (in.is_null()) return;
    if (!in.is_string()) reader.FailExpected("an object path or null", in);
    if constexpr (std::is_base_of_v<Component, T>) {
      reader.RequestReference(&out, in.get<std::string>(), &IsComponentOf<T>, ExpectedComponent(reader, typeid(T)));
    } else {
      reader.RequestReference(&out, in.get<std::string>(), nullptr, "object");
    }
  }
};

// Points `ref` at what it names on `target`: the object, its transform or its component.
template <typename T>
void ResolveReference(Ref<T>& ref, GameObject* target) {
  if (target == nullptr) {
    ref = nullptr;
  } else if constexpr (std::is_same_v<T, GameObject>) {
    ref = target;
  } else if constexpr (std::is_same_v<T, Transform>) {
    ref = &target->transform();
  } else {
    ref = target->GetComponent<T>();
  }
}

// Visits every Ref inside a value, always in the same order. kAny tells whether there can be any.
template <typename T>
struct ReferenceWalk {
  static constexpr bool kAny = false;
  template <typename Visit>
  static void Each(T& /*value*/, Visit& /*visit*/) {}
};

template <typename T>
struct ReferenceWalk<Ref<T>> {
  static constexpr bool kAny = true;
  template <typename Visit>
  static void Each(Ref<T>& value, Visit& visit) {
    visit(value);
  }
};

template <typename T>
struct ReferenceWalk<std::vector<T>> {
  static constexpr bool kAny = ReferenceWalk<T>::kAny;
  template <typename Visit>
  static void Each(std::vector<T>& value, Visit& visit) {
    if constexpr (kAny) {
      for (T& entry : value) ReferenceWalk<T>::Each(entry, visit);
    }
  }
};

template <typename T, std::size_t N>
struct ReferenceWalk<std::array<T, N>> {
  static constexpr bool kAny = ReferenceWalk<T>::kAny;
  template <typename Visit>
  static void Each(std::array<T, N>& value, Visit& visit) {
    if constexpr (kAny) {
      for (T& entry : value) ReferenceWalk<T>::Each(entry, visit);
    }
  }
};

template <typename R, typename M>
constexpr bool FieldHoldsReferences(const RecordField<R, M>& /*field*/) {
  return ReferenceWalk<M>::kAny;
}

template <TemplateRecord R>
struct ReferenceWalk<R> {
  static constexpr bool kAny = std::apply(
      [](const auto&... fields) { return (FieldHoldsReferences(fields) || ... || false); }, RecordTraits<R>::fields);
  template <typename Visit>
  static void Each(R& value, Visit& visit) {
    if constexpr (kAny) {
      std::apply([&](const auto&... fields) { (EachInField(fields, value, visit), ...); }, RecordTraits<R>::fields);
    }
  }

 private:
  template <typename M, typename Visit>
  static void EachInField(const RecordField<R, M>& field, R& value, Visit& visit) {
    ReferenceWalk<M>::Each(value.*field.member, visit);
  }
};

}  // namespace pellora
