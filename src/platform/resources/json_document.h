#pragma once

#include <string_view>

#include "platform/resources/field_reader.h"

namespace pellora {

// What one resource file in JSON may cost: far more than any the game ships (the largest, a
// scene, is under 32 KB). Objects nested 64 deep in a template are about 130 levels of JSON.
inline constexpr JsonLimits kResourceJsonLimits{std::size_t{1} << 20, 256};

// Parses the bytes of a template, material or mesh file within kResourceJsonLimits. Malformed
// JSON fails with the parser's position, and an object that gives one key twice fails with the
// key's place.
Json ParseJsonDocument(std::string_view bytes, const FieldReader& reader);

}  // namespace pellora
