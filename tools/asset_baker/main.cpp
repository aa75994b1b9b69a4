// Makes the game's art and sound from our own code at build time, into the build's copy of
// the resource folder. Each baker lives in a file of its own and is called below.
#include <exception>
#include <filesystem>
#include <iostream>

#include "bake_clips.h"
#include "bake_compact_json.h"
#include "bake_font.h"
#include "bake_icons.h"
#include "bake_panels.h"
#include "bake_panels_in_place.h"
#include "bake_select.h"
#include "bake_skins.h"
#include "bake_splash.h"
#include "bake_ui.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: pellora-bake OUTPUT_RESOURCE_DIR\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  try {
    std::filesystem::create_directories(out);
    pellora::BakeClips(out);
    pellora::BakeFont(out);
    pellora::BakeSkins(out);
    pellora::BakeUi(out);
    pellora::BakePanels(out);
    pellora::BakeSelect(out);
    pellora::BakeIcons(out);
    pellora::BakeSplash(out);
    pellora::BakePanelsInPlace(out);
    pellora::BakeCompactJson(out);
  } catch (const std::exception& error) {
    std::cerr << "pellora-bake: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
