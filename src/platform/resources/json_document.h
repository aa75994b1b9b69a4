#pragma once

#include <string_view>

#include "platform/resources/field_reader.h"

namespace pellora {

// Parses the bytes of a template file. Malformed JSON fails with nlohmann's position, and an
// object that gives one key twice fails with the key's place: nlohmann would silently keep
// the last, and a template that says one thing twice is wrong either way.
Json ParseJsonDocument(std::string_view bytes, const FieldReader& reader);

}  // namespace pellora
