/*
 * Gives the level's tiles, holes and balls their visible meshes, and lays a backdrop behind them.
 * OnStart builds the shared materials and meshes, dresses what is already there and then listens
 * for the moment before each draw. From then on a change in the engine's active components leads
 * to a new look at the pieces, and only a changed set of pieces leads to dressing. Looks are child
 * objects found again by name, so a piece that already has one is passed over.
 */
#include "board/board_look.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "board/ball.h"
#include "board/board_palette.h"
#include "board/board_textures.h"
#include "board/hole.h"
#include "board/tile.h"
#include "level/player.h"
#include "platform/core/event.h"
#include "platform/render/camera.h"
#include "platform/render/frame_view.h"
#include "platform/render/mesh_cup.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace pellora {
namespace {

// These names double as the mark that a piece is dressed: the lookups below search for them, so
// two looks of one piece that are looked up must not share a name.
constexpr const char* TileLookName = "TileLook";
constexpr const char* GrooveLookName = "GrooveLook";
constexpr const char* HoleLookName = "HoleLook";
constexpr const char* ShadowName = "Shadow";
constexpr const char* PlayerRingName = "PlayerRing";
// Room around the tiles on the backdrop, and how far the light pushes a ball's shadow.
constexpr float BackdropMargin = 0.35f;
const Vector3 ShadowOffset{0.07f, 0.0f, -0.08f};

std::shared_ptr<Material> MakeMaterial(const char* shader, Color color,
                                       std::shared_ptr<const Texture> texture = nullptr) {
  auto material = std::make_shared<Material>();
  material->shader = shader;
  material->color = color;
  if (texture) material->SetTexture("_MainTex", std::move(texture));
  return material;
}

GameObject* Child(const GameObject& object, std::string_view name) {
  for (const auto& child : object.Children()) {
    if (child->Name() == name) return child.get();
  }
  return nullptr;
}

bool HasChild(const GameObject& object, std::string_view name) { return Child(object, name) != nullptr; }

}  // namespace

void BoardLook::OnStart() {
  tileMaterial_ = MakeMaterial(LitShader, BoardPalette::Tile);
  grooveMaterial_ = MakeMaterial(LitShader, BoardPalette::Groove);
  holeMaterial_ = MakeMaterial(LitShader, BoardPalette::Hole);
  backdropMaterial_ = MakeMaterial(LitShader, BoardPalette::Backdrop);
  shadowMaterial_ = MakeMaterial(UnlitShader, BoardPalette::Shadow, MakeSoftDiscTexture(64));
  ringMaterial_ = MakeMaterial(UnlitShader, BoardPalette::PlayerRing, MakeRingTexture(128, 0.72f));
  plainTile_ = MakeTileMesh(shape_, {});
  holeCup_ = MakeCupMesh({HoleRadius, HoleRadius * 0.85f, 0.55f, 0.0f, 32});
  disc_ = MakeDiscMesh(32);
  if (GameObject* eye = engine().FindWithTag("MainCamera")) {
    if (auto* camera = eye->GetComponent<Camera>()) camera->backgroundColor = BoardPalette::Background;
  }
  // Dressing uses the materials and meshes made above, so it has to come after them.
  Dress();
  beforeDraw_ = engine().BeforeDraw().Listen(this, &BoardLook::BeforeDraw);
}

void BoardLook::BeforeDraw() {
  // The version is left as it was while hidden, so changes made meanwhile are noticed at the first
  // draw after the board is shown again.
  if (!gameObject().ActiveInHierarchy()) return;
  // Level pieces come and go only with the set of active components.
  if (engine().ActiveComponentsVersion() != dressedVersion_) Dress();
  // Showing or hiding a mark changes the active components too, but brings no new piece.
  if (ShowBallMarks()) dressedVersion_ = engine().ActiveComponentsVersion();
}

bool BoardLook::ShowBallMarks() {
  bool changed = false;
  for (const BallMarks& marks : marks_) {
    const Ball* ball = marks.ball.Get();
    if (ball == nullptr) continue;
    // Checked at every draw, since a ball can enter a hole, or be brought back by undo, without
    // any change of the active components.
    const bool onBoard = !ball->data.hasIntoHole;
    for (const Ref<GameObject>* mark : {&marks.shadow, &marks.ring}) {
      GameObject* object = mark->Get();
      // Balls without a Player have no ring, so a missing mark is normal. A mark already in the
      // wanted state is left alone, and the result reports real switches only.
      if (object == nullptr || object->ActiveSelf() == onBoard) continue;
      object->SetActive(onBoard);
      changed = true;
    }
  }
  return changed;
}

// Compares in order and, on a difference, remembers the new list for the next call. The same
// pieces in another order count as changed, which costs one more pass over pieces that are already
// dressed.
template <typename T>
bool BoardLook::SamePieces(std::vector<Ref<T>>& dressed, const std::vector<T*>& found) {
  // Given both ends of both lists, std::equal answers false for different lengths instead of
  // reading past the shorter one.
  const bool same = std::equal(dressed.begin(), dressed.end(), found.begin(), found.end(),
                               [](const Ref<T>& was, const T* now) { return was == now; });
  if (!same) dressed.assign(found.begin(), found.end());
  return same;
}

void BoardLook::Dress() {
  const std::vector<Tile*> tiles = engine().FindObjectsOfType<Tile>();
  const std::vector<Hole*> holes = engine().FindObjectsOfType<Hole>();
  const std::vector<Ball*> balls = engine().FindObjectsOfType<Ball>();
  // Effects and sounds come and go during a swipe too; a level's pieces, once dressed, keep
  // their looks and never move.
  const bool sameTiles = SamePieces(dressedTiles_, tiles);
  const bool sameHoles = SamePieces(dressedHoles_, holes);
  // The tile and hole results are worked out before this test: calling them inside it would let &&
  // skip one, and its remembered list would go stale.
  if (SamePieces(dressedBalls_, balls) && sameTiles && sameHoles) {
    dressedVersion_ = engine().ActiveComponentsVersion();
    return;
  }
  // Balls rest on the tiles' tops: half a ball below the segments' height.
  if (!balls.empty() && !balls.front()->gameObject().Children().empty()) {
    // A ball 0.5 wide gives a top of -0.25. The first ball stands for all, and the height must be
    // settled before any tile, hole or mark is placed by it.
    const float top = -0.5f * balls.front()->gameObject().Children().front()->transform().LocalScale().x;
    if (top != shape_.top) {
      shape_.top = top;
      plainTile_ = MakeTileMesh(shape_, {});
    }
  }
  for (Tile* tile : tiles) DressTile(*tile, holes);
  for (Hole* hole : holes) DressHole(*hole);
  // Rebuilt from nothing: DressBall adds an entry for each ball, dressed before or not, and
  // entries of balls that are gone drop out.
  marks_.clear();
  for (Ball* ball : balls) DressBall(*ball);
  FitBackdrop(tiles);
  // Read last, because adding looks can itself change the active components; an earlier reading
  // would send the next draw through here again.
  dressedVersion_ = engine().ActiveComponentsVersion();
}

GameObject& BoardLook::AddLook(GameObject& parent, const char* name, std::shared_ptr<const Mesh> mesh,
                               std::shared_ptr<Material> material) {
  GameObject& look = parent.AddChild(std::make_unique<GameObject>(name));
  look.AddComponent<MeshFilter>().mesh = std::move(mesh);
  look.AddComponent<MeshRenderer>().sharedMaterial = std::move(material);
  return look;
}

void BoardLook::DressTile(Tile& tile, const std::vector<Hole*>& holes) {
  GameObject& object = tile.gameObject();
  if (HasChild(object, TileLookName)) return;
  const Transform& frame = object.transform();
  std::vector<TileOpening> openings;
  for (const Hole* hole : holes) {
    const Vector3 local = frame.InverseTransformPoint(hole->transform().Position());
    // Tiles are one unit wide, so a hole belongs to the tile whose centre is less than half a unit
    // away on both axes: (0.2, 0.3) opens it, (0.6, 0) does not. Height is not compared.
    if (std::abs(local.x) < 0.5f && std::abs(local.z) < 0.5f) openings.push_back({local, HoleRadius});
  }
  // Tiles without a hole share one mesh; a tile with a hole gets a mesh of its own.
  AddLook(object, TileLookName, openings.empty() ? plainTile_ : MakeTileMesh(shape_, openings), tileMaterial_);
  // The tracks follow the very points a ball rolls through, so they cannot disagree with them.
  std::vector<std::vector<Vector3>> lines;
  for (const BallPath& path : tile.paths) {
    std::vector<Vector3>& line = lines.emplace_back();
    line.reserve(path.points.size());
    // The looks are children of the tile, so the points are brought into its frame.
    for (const Vector3& p : path.points) line.push_back(frame.InverseTransformPoint(p));
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // One point makes no track to draw, but the line stays in the list that the other grooves are
    // given.
    if (lines[i].size() < 2) continue;
    // The groove sees the tile's other tracks as the rest of `lines`: this one is set aside
    // instead of a copy of all the others being made for each track.
    std::swap(lines[i], lines.back());
    std::vector<Vector3> line = std::move(lines.back());
    lines.pop_back();
    AddLook(object, GrooveLookName, MakeGrooveMesh(shape_, line, openings, lines), grooveMaterial_);
    // Puts the order back, or the loop would miss some tracks and repeat others. With A, B, C and
    // i = 0 the list goes C, B while A is drawn, then C, B, A, then A, B, C.
    lines.push_back(std::move(line));
    std::swap(lines[i], lines.back());
  }
}

void BoardLook::DressHole(Hole& hole) {
  GameObject& object = hole.gameObject();
  if (HasChild(object, HoleLookName)) return;
  AddLook(object, HoleLookName, holeCup_, holeMaterial_).transform().SetLocalPosition({0.0f, shape_.top, 0.0f});
}

void BoardLook::DressBall(Ball& ball) {
  GameObject& object = ball.gameObject();
  BallMarks marks{Ref<Ball>(&ball), Ref<GameObject>(Child(object, ShadowName)),
                  Ref<GameObject>(Child(object, PlayerRingName))};
  // The shadow's presence stands for both marks: the ring is made only together with it. On a
  // dressed ball the lookup above has already found them.
  if (!marks.shadow) {
    // Children of the ball, not of its model: they follow it without rolling. Both float
    // just above the grooves' walls, which would otherwise cut through them.
    GameObject& shadow = AddLook(object, ShadowName, disc_, shadowMaterial_);
    shadow.transform().SetLocalPosition(ShadowOffset + Vector3{0.0f, shape_.top + 0.025f, 0.0f});
    shadow.transform().SetLocalScale({0.62f, 1.0f, 0.62f});
    marks.shadow = Ref<GameObject>(&shadow);
    if (object.GetComponent<Player>() != nullptr) {
      GameObject& ring = AddLook(object, PlayerRingName, disc_, ringMaterial_);
      // The ring lies 0.005 above the shadow, so the two discs do not share a plane where they
      // overlap.
      ring.transform().SetLocalPosition({0.0f, shape_.top + 0.03f, 0.0f});
      ring.transform().SetLocalScale({0.72f, 1.0f, 0.72f});
      marks.ring = Ref<GameObject>(&ring);
    }
  }
  marks_.push_back(std::move(marks));
}

void BoardLook::FitBackdrop(const std::vector<Tile*>& tiles) {
  // With no tiles the last backdrop stays as it is.
  if (tiles.empty()) return;
  float minX = std::numeric_limits<float>::max();
  float maxX = std::numeric_limits<float>::lowest();
  float minZ = minX;
  float maxZ = maxX;
  for (const Tile* tile : tiles) {
    const Vector3 p = tile->transform().Position();
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z);
    maxZ = std::max(maxZ, p.z);
  }
  // Positions are tile centres, so 1 adds the outer half tile on both sides: centres from 0 to 4
  // give 4 + 1 + 0.7 = 5.7.
  const float width = maxX - minX + 1.0f + 2.0f * BackdropMargin;
  const float depth = maxZ - minZ + 1.0f + 2.0f * BackdropMargin;
  // Only the size matters here, as the plate is never moved by this method; an equal size keeps
  // the present mesh.
  if (width == backdropWidth_ && depth == backdropDepth_) return;
  backdropWidth_ = width;
  backdropDepth_ = depth;
  GameObject& object = gameObject();
  auto* filter = object.GetComponent<MeshFilter>();
  // Added on the first fitting and reused later, so a new board size replaces the mesh instead of
  // adding a second filter.
  if (filter == nullptr) filter = &object.AddComponent<MeshFilter>();
  auto* renderer = object.GetComponent<MeshRenderer>();
  if (renderer == nullptr) renderer = &object.AddComponent<MeshRenderer>();
  filter->mesh = MakePlateMesh(width, depth, 0.3f);
  renderer->sharedMaterial = backdropMaterial_;
}

}  // namespace pellora
