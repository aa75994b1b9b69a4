/*
 * Builds and animates the drawn side of the board. OnStart makes the shared materials and meshes,
 * dresses the pieces it finds and subscribes BeforeDraw, which drives everything afterwards: Dress
 * if the engine's version of active components has moved on, then Animate, then ShowBallMarks.
 * Dress compares the found pieces with the lists of the last dressing and rebuilds marks_, the
 * per-ball records that the flash, the loss and the marks' visibility all read. BeforeUndo must
 * run while the old balls are still there, since it saves their drawn positions for the next Dress
 * to slide from.
 */
#include "board/board_look.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "board/ball.h"
#include "board/board_palette.h"
#include "board/board_textures.h"
#include "board/drawn_piece.h"
#include "board/hole.h"
#include "board/tile.h"
#include "feedback/effect_manager.h"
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

// Some of these names are also markers: a child called TileLook, HoleLook or Shadow tells the
// dressing methods that a piece already has its look, so creation and lookup must share the
// constant.
constexpr const char* TileLookName = "TileLook";
constexpr const char* TrackLookName = "TrackLook";
constexpr const char* HoleLookName = "HoleLook";
constexpr const char* ShadowName = "Shadow";
constexpr const char* PlayerRingName = "PlayerRing";
constexpr const char* FlashName = "StrikeFlash";
constexpr float FlashSeconds = 0.18f;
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

// Searches direct children only and returns the first match, or null. The parent keeps ownership
// of the child.
GameObject* Child(const GameObject& object, std::string_view name) {
  for (const auto& child : object.Children()) {
    if (child->Name() == name) return child.get();
  }
  return nullptr;
}

bool HasChild(const GameObject& object, std::string_view name) { return Child(object, name) != nullptr; }

}  // namespace

// Without shown frames there is no subscription, so nothing is ever dressed or animated. Otherwise
// the order matters: Dress needs the materials and meshes, and Animate dereferences loss_, so both
// must be ready before BeforeDraw is subscribed.
void BoardLook::OnStart() {
  // The look changes nothing the rules read.
  if (!engine().FramesShown()) return;
  tileMaterial_ = MakeMaterial(LitShader, BoardPalette::Tile);
  trackMaterial_ = MakeMaterial(LitShader, {1.0f, 1.0f, 1.0f, 1.0f}, MakeTrackPaletteTexture());
  holeMaterial_ = MakeMaterial(LitShader, BoardPalette::Hole);
  backdropMaterial_ = MakeMaterial(LitShader, BoardPalette::Backdrop);
  shadowMaterial_ = MakeMaterial(UnlitShader, BoardPalette::Shadow, MakeSoftDiscTexture(64));
  ringMaterial_ = MakeMaterial(UnlitShader, BoardPalette::PlayerRing, MakeRingTexture(128, 0.72f));
  // One mesh serves every tile without a hole; only tiles with an opening get a mesh of their own.
  plainTile_ = MakeTileMesh(shape_, {});
  holeCup_ = MakeCupMesh({HoleRadius, HoleRadius * 0.85f, 0.55f, 0.0f, 32});
  disc_ = MakeDiscMesh(32);
  flashMaterial_ = MakeMaterial(UnlitShader, BoardPalette::Strike, MakeRingTexture(128, 0.55f));
  loss_.emplace(gameObject());
  if (GameObject* eye = engine().FindWithTag("MainCamera")) {
    if (auto* camera = eye->GetComponent<Camera>()) camera->backgroundColor = BoardPalette::Background;
  }
  Dress();
  beforeDraw_ = engine().BeforeDraw().Listen(this, &BoardLook::BeforeDraw);
}

void BoardLook::BeforeDraw() {
  // dressedVersion_ is left alone while the object is inactive, so a change made meanwhile is
  // still noticed at the first draw after it returns.
  if (!gameObject().ActiveInHierarchy()) return;
  // Level pieces come and go only with the set of active components.
  if (engine().ActiveComponentsVersion() != dressedVersion_) Dress();
  // Undo reloads the level in the frame it asks for the slide; an undo that could not reload
  // leaves nothing for a later level to slide from.
  undoDrawn_.clear();
  Animate();
  ShowBallMarks();
  // Showing or hiding a mark, a flash or the loss's veil changes the active components too,
  // but brings no new piece.
  dressedVersion_ = engine().ActiveComponentsVersion();
}

// Positions are saved by index, not by ball, because the reload replaces the balls. Dress pairs
// them with the new marks_ in the order the balls are found, and only if the counts agree.
void BoardLook::BeforeUndo(Engine& engine) {
  GameObject* backdrop = engine.Find("TilesBg");
  BoardLook* look = backdrop ? backdrop->GetComponent<BoardLook>() : nullptr;
  if (look == nullptr) return;
  look->undoDrawn_.clear();
  for (const BallMarks& marks : look->marks_) look->undoDrawn_.push_back(marks.motion.Drawn());
}

void BoardLook::Animate() {
  const float dt = engine().Time().DeltaTime();
  const bool reducedMotion = EffectManager::ReducedMotion();
  // The dressed lists hold Refs, and a piece may have gone since the last dressing, so only live
  // ones are handed on as plain pointers for this frame.
  std::vector<Tile*> tiles;
  for (const Ref<Tile>& tile : dressedTiles_) {
    if (Tile* live = tile.Get()) tiles.push_back(live);
  }
  std::vector<Hole*> holes;
  for (const Ref<Hole>& hole : dressedHoles_) {
    if (Hole* live = hole.Get()) holes.push_back(live);
  }
  const BallMotionLook::Board board{holes, tiles, reducedMotion};
  for (BallMarks& marks : marks_) {
    const Ball* ball = marks.ball.Get();
    if (ball == nullptr) continue;
    const BallState state = ball->State();
    // A strike is read from the change between two draws, Move to SlowDown, so lastState must be
    // updated for each live ball on every pass. This loop ends before any motion is updated, so
    // StrikeSeen measures all balls at the same stage of the frame.
    if (marks.lastState == BallState::Move && state == BallState::SlowDown) StrikeSeen(*ball);
    marks.lastState = state;
  }
  for (BallMarks& marks : marks_) marks.motion.Update(dt, board);
  ShowFlash(dt);
  loss_->Update(dt, LossCauses(holes));
}

// Finds the striker's own marks, then the closest other ball outside a hole, by drawn positions
// rather than the rules' ones. With no such ball in reach, nothing flashes.
void BoardLook::StrikeSeen(const Ball& striker) {
  BallMarks* hitter = nullptr;
  BallMarks* struck = nullptr;
  // The search starts at the greatest reach allowed, measured between centres: touching balls are
  // one diameter apart, and the extra 0.3 allows for the struck ball having moved on. For a
  // diameter of 0.45 the limit is 0.585.
  float nearest = 1.3f * striker.diameter;
  for (BallMarks& marks : marks_) {
    const Ball* ball = marks.ball.Get();
    if (ball == &striker) hitter = &marks;
  }
  if (hitter == nullptr) return;
  const Vector3 at = hitter->motion.Drawn();
  for (BallMarks& marks : marks_) {
    const Ball* ball = marks.ball.Get();
    if (ball == nullptr || ball == &striker || ball->data.hasIntoHole) continue;
    const float distance = Vector3::Distance(marks.motion.Drawn(), at);
    if (distance < nearest) {
      nearest = distance;
      struck = &marks;
    }
  }
  if (struck == nullptr) return;
  // The flash is made at the first strike and reused. A later strike moves it and restarts its
  // time, so at most one is seen at once.
  if (!flash_) flash_ = Ref<GameObject>(&AddDrawnPiece(gameObject(), FlashName, disc_, flashMaterial_));
  GameObject& flash = *flash_.Get();
  // Where they touch: on the striker's face towards the struck ball, which is already leaving.
  const Vector3 middle = at + (struck->motion.Drawn() - at).Normalized() * (0.5f * striker.diameter);
  // Over both balls: the camera looks straight down.
  flash.transform().SetLocalPosition(gameObject().transform().InverseTransformPoint({middle.x, 0.35f, middle.z}));
  flash.SetActive(true);
  flashLeft_ = FlashSeconds;
}

// Runs in the same Animate call as StrikeSeen, so a new flash loses its first dt at once and gets
// its size and colour before it is drawn.
void BoardLook::ShowFlash(float dt) {
  GameObject* flash = flash_.Get();
  if (flash == nullptr || !flash->ActiveSelf()) return;
  flashLeft_ -= dt;
  if (flashLeft_ <= 0.0f) {
    flash->SetActive(false);
    return;
  }
  // The fraction left falls from 1 to 0 while the ring grows from 0.3 to 0.7. With 0.09 s left of
  // 0.18, left is 0.5, the size 0.5 and the alpha half the palette's.
  const float left = flashLeft_ / FlashSeconds;
  const float size = 0.7f - 0.4f * left;
  flash->transform().SetLocalScale({size, 1.0f, size});
  // Starts from the palette's colour each time; scaling the material's current alpha instead would
  // compound the fade from frame to frame.
  Color colour = BoardPalette::Strike;
  colour.a *= left;
  flashMaterial_->color = colour;
}

// Balls that fell come first: if there are any, they alone are the causes. Otherwise, a player's
// ball in a hole points to every hole still without a ball. If neither happened the list is empty.
std::vector<LossLook::Cause> BoardLook::LossCauses(const std::vector<Hole*>& holes) const {
  // Snug around a fallen ball, which lies small; just outside a hole's rim.
  constexpr float fallenRing = 0.5f;
  // With a radius of 0.28 this is 0.78, against a rim 0.56 across.
  const float holeRing = 2.0f * HoleRadius + 0.22f;
  std::vector<LossLook::Cause> causes;
  bool playerSunk = false;
  for (const BallMarks& marks : marks_) {
    if (const std::optional<Vector3> fell = marks.motion.FellAt()) causes.push_back({*fell, fallenRing});
    const Ball* ball = marks.ball.Get();
    if (ball != nullptr && ball->data.hasIntoHole && ball->CarriesPlayer()) {
      playerSunk = true;
    }
  }
  if (!causes.empty() || !playerSunk) return causes;
  for (const Hole* hole : holes) {
    if (!hole->HasBall()) causes.push_back({hole->transform().Position(), holeRing});
  }
  return causes;
}

void BoardLook::ShowBallMarks() {
  for (const BallMarks& marks : marks_) {
    const Ball* ball = marks.ball.Get();
    if (ball == nullptr) continue;
    const bool onBoard = marks.motion.MarksShow();
    for (const Ref<GameObject>* mark : {&marks.shadow, &marks.ring}) {
      GameObject* object = mark->Get();
      // A ball without the player has no ring, so that Ref gives null. SetActive is called only on
      // a real change.
      if (object == nullptr || object->ActiveSelf() == onBoard) continue;
      object->SetActive(onBoard);
    }
  }
}

template <typename T>
bool BoardLook::SamePieces(std::vector<Ref<T>>& dressed, const std::vector<T*>& found) {
  // The four-iterator form also compares lengths, so an added or removed piece counts as a
  // difference. So does a changed order.
  const bool same = std::equal(dressed.begin(), dressed.end(), found.begin(), found.end(),
                               [](const Ref<T>& was, const T* now) { return was == now; });
  if (!same) dressed.assign(found.begin(), found.end());
  return same;
}

// Safe to repeat: dressed tiles and holes are skipped and a ball's existing marks are reused,
// while marks_ is always rebuilt once any list has changed.
void BoardLook::Dress() {
  const std::vector<Tile*> tiles = engine().FindObjectsOfType<Tile>();
  const std::vector<Hole*> holes = engine().FindObjectsOfType<Hole>();
  const std::vector<Ball*> balls = engine().FindObjectsOfType<Ball>();
  // Effects and sounds come and go during a swipe too; a level's pieces, once dressed, keep
  // their looks and never move.
  const bool sameTiles = SamePieces(dressedTiles_, tiles);
  const bool sameHoles = SamePieces(dressedHoles_, holes);
  // SamePieces also stores the new list, so all three calls must run. The first two are made
  // beforehand and this one stands first, where short-circuiting cannot skip it.
  if (SamePieces(dressedBalls_, balls) && sameTiles && sameHoles) {
    dressedVersion_ = engine().ActiveComponentsVersion();
    return;
  }
  // Balls rest on the tiles' tops: half a ball below the segments' height.
  if (!balls.empty() && !balls.front()->gameObject().Children().empty()) {
    // A first child scaled to 0.45 gives a top of -0.225, the default in TileShape. Any other
    // height needs a new plain tile, and this must precede the dressing below, which reads
    // shape_.top.
    const float top = -0.5f * balls.front()->gameObject().Children().front()->transform().LocalScale().x;
    if (top != shape_.top) {
      shape_.top = top;
      plainTile_ = MakeTileMesh(shape_, {});
    }
  }
  for (Tile* tile : tiles) DressTile(*tile, tiles, holes);
  for (Hole* hole : holes) DressHole(*hole);
  marks_.clear();
  for (Ball* ball : balls) DressBall(*ball);
  // After an undo the saved positions match the new balls one to one and each glides from its old
  // place. At other times undoDrawn_ is empty, so no ball slides.
  if (undoDrawn_.size() == marks_.size()) {
    const bool reducedMotion = EffectManager::ReducedMotion();
    for (std::size_t i = 0; i < marks_.size(); ++i) marks_[i].motion.SlideFrom(undoDrawn_[i], reducedMotion);
  }
  FitBackdrop(tiles);
  dressedVersion_ = engine().ActiveComponentsVersion();
}

void BoardLook::DressTile(Tile& tile, const std::vector<Tile*>& tiles, const std::vector<Hole*>& holes) {
  GameObject& object = tile.gameObject();
  if (HasChild(object, TileLookName)) return;
  const Transform& frame = object.transform();
  std::vector<TileOpening> openings;
  for (const Hole* hole : holes) {
    const Vector3 local = frame.InverseTransformPoint(hole->transform().Position());
    // A tile spans one unit in its own frame, so a hole belongs to it when its centre lies within
    // half a unit on both axes. Height is ignored.
    if (std::abs(local.x) < 0.5f && std::abs(local.z) < 0.5f) openings.push_back({local, HoleRadius});
  }
  AddDrawnPiece(object, TileLookName, openings.empty() ? plainTile_ : MakeTileMesh(shape_, openings), tileMaterial_);
  // The tracks follow the very points a ball rolls through, so they cannot disagree with them.
  // Turns go first: a straight lies over a turn that shares its tile.
  std::vector<TrackLine> lines;
  for (const bool turns : {true, false}) {
    for (const BallPath& path : tile.paths) {
      // Each pass takes one kind of path. A path of fewer than two points has no line to draw, and
      // its front and back would not be two ends.
      if ((path.type == PathType::Turn) != turns || path.points.size() < 2) continue;
      TrackLine& line = lines.emplace_back();
      line.turn = turns;
      line.front = EndAt(tile, path.points.front(), tiles);
      line.back = EndAt(tile, path.points.back(), tiles);
      line.points.reserve(path.points.size());
      // EndAt compares world positions, while the mesh is built in the tile's frame, so the points
      // are converted only here.
      for (const Vector3& p : path.points) line.points.push_back(frame.InverseTransformPoint(p));
    }
  }
  AddDrawnPiece(object, TrackLookName, MakeTrackMesh(shape_, lines, openings), trackMaterial_);
}

// Joined wins as soon as another tile has a check point at this end. Otherwise a tile lying beyond
// gives Stop, and none gives Edge, which can be decided only after all tiles are seen.
TrackEnd BoardLook::EndAt(const Tile& tile, Vector3 end, const std::vector<Tile*>& tiles) {
  constexpr float near = 0.01f;
  const Vector3 centre = tile.transform().Position();
  // Mirrors the centre across the end: from a centre at x = 2 and an end at x = 2.5, the neighbour
  // is expected at x = 3.
  const Vector3 beyond = centre + (end - centre) * 2.0f;
  bool neighbour = false;
  for (const Tile* other : tiles) {
    if (other == &tile) continue;
    if (Vector3::Distance(other->transform().Position(), beyond) < near) neighbour = true;
    for (const BallPath& path : other->paths) {
      for (const Vector3& point : path.checkPoints) {
        if (Vector3::Distance(point, end) < near) return TrackEnd::Joined;
      }
    }
  }
  return neighbour ? TrackEnd::Stop : TrackEnd::Edge;
}

void BoardLook::DressHole(Hole& hole) {
  GameObject& object = hole.gameObject();
  if (HasChild(object, HoleLookName)) return;
  // The cup is lifted to the tiles' top, so its height depends on Dress having settled shape_.top
  // first.
  AddDrawnPiece(object, HoleLookName, holeCup_, holeMaterial_).transform().SetLocalPosition({0.0f, shape_.top, 0.0f});
}

void BoardLook::DressBall(Ball& ball) {
  GameObject& object = ball.gameObject();
  // Marks from an earlier dressing are picked up by name, so rebuilding marks_ does not add a
  // second set. The ring is created only together with the shadow.
  Ref<GameObject> shadowMark(Child(object, ShadowName));
  Ref<GameObject> ringMark(Child(object, PlayerRingName));
  if (!shadowMark) {
    // Children of the ball, not of its model: they follow it without rolling. Both float
    // just above the tracks, which would otherwise cut through them.
    GameObject& shadow = AddDrawnPiece(object, ShadowName, disc_, shadowMaterial_);
    shadow.transform().SetLocalPosition(ShadowOffset + Vector3{0.0f, shape_.top + 0.025f, 0.0f});
    shadow.transform().SetLocalScale({0.62f, 1.0f, 0.62f});
    shadowMark = Ref<GameObject>(&shadow);
    if (ball.CarriesPlayer()) {
      GameObject& ring = AddDrawnPiece(object, PlayerRingName, disc_, ringMaterial_);
      // Lies 0.005 above the shadow, so the two overlapping discs do not share a height.
      ring.transform().SetLocalPosition({0.0f, shape_.top + 0.03f, 0.0f});
      ring.transform().SetLocalScale({0.72f, 1.0f, 0.72f});
      ringMark = Ref<GameObject>(&ring);
    }
  }
  std::vector<GameObject*> followers;
  for (const Ref<GameObject>* mark : {&shadowMark, &ringMark}) {
    if (GameObject* live = mark->Get()) followers.push_back(live);
  }
  // lastState starts from the ball's present state, so a ball dressed while already slowing down
  // does not count as a strike.
  marks_.push_back({Ref<Ball>(&ball), shadowMark, ringMark, BallMotionLook(ball, std::move(followers)), ball.State()});
}

void BoardLook::FitBackdrop(const std::vector<Tile*>& tiles) {
  // Without tiles the extents below would keep their extreme starting values, so the last plate
  // stays as it is.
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
  // Positions are tile centres, so half a tile is added on each side, plus the margin. Columns
  // from x = 0 to x = 2 give 2 + 1 + 0.7 = 3.7.
  const float width = maxX - minX + 1.0f + 2.0f * BackdropMargin;
  const float depth = maxZ - minZ + 1.0f + 2.0f * BackdropMargin;
  // The mesh is rebuilt only for a new size. The stored sizes start at 0 and a real one is at
  // least 1.7, so the first fit always builds.
  if (width == backdropWidth_ && depth == backdropDepth_) return;
  backdropWidth_ = width;
  backdropDepth_ = depth;
  GameObject& object = gameObject();
  auto* filter = object.GetComponent<MeshFilter>();
  if (filter == nullptr) filter = &object.AddComponent<MeshFilter>();
  auto* renderer = object.GetComponent<MeshRenderer>();
  if (renderer == nullptr) renderer = &object.AddComponent<MeshRenderer>();
  // Only the size follows the tiles: the plate is centred on this object's origin, and nothing
  // here moves the object.
  filter->mesh = MakePlateMesh(width, depth, 0.3f);
  renderer->sharedMaterial = backdropMaterial_;
}

}  // namespace pellora
