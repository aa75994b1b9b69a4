#pragma once

namespace pellora {

class Engine;
class JsonWriter;

// The ads' part of the automation state dump: every element's state, the break view, the
// banner and the sample ad on screen, the stand-in network, and the analytics records written
// since the last dump, as fields of the state object.
void WriteAdState(Engine& engine, JsonWriter& state);

}  // namespace pellora
