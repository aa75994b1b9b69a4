#pragma once

#include <filesystem>

namespace pellora {

// Writes each panel that a scene includes from UI/ into the scene, its references rewritten to
// start at the scene's root, and drops the panel's file once no other template names it. Apart,
// the panels' files land between the pictures of UI/ in the web package, where gzip packs them
// about 1 KB worse than the one scene they are baked into; the game builds the same objects
// either way. Runs on the build's copy, before the JSON is compacted.
void BakePanelsInPlace(const std::filesystem::path& out);

}  // namespace pellora
