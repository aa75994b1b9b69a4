/*
 * Gives the RigidbodyConstraints values their text names and declares the registration of the
 * physics components.
 */
#pragma once

#include <array>

#include "platform/physics/rigidbody.h"
#include "platform/resources/codec_traits.h"

namespace pellora {

class ComponentRegistry;

// A value missing from this list has no name to be found by, so a new enumerator needs an entry
// here.
template <>
struct EnumTraits<RigidbodyConstraints> {
  static constexpr std::array values{EnumName{"None", RigidbodyConstraints::None},
                                     EnumName{"FreezePosition", RigidbodyConstraints::FreezePosition},
                                     EnumName{"FreezeRotation", RigidbodyConstraints::FreezeRotation},
                                     EnumName{"FreezeAll", RigidbodyConstraints::FreezeAll}};
};

// The physics components templates may name, with the fields they set.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace pellora
