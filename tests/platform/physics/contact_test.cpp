/*
 * Steps a small physics world and checks which objects hear of a touch, how often and in what
 * order. The tests place objects with the fixture's helpers, run steps, and then read the names
 * recorded on each object or in a log shared by several. A touching pair is remembered from step
 * to step, so OnContact comes when the touch begins and comes again only after the pair has parted
 * or one of the two was hidden. Contacts go to both objects, entries only to the trigger.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/scene_manager.h"
#include "tests/platform/physics/physics_fixture.h"
#include "tests/test_case_names.h"

namespace pellora::testing {
namespace {

// Writes "receiver:other" to a log shared by several objects, to see the order of calls.
class ContactLog : public Component {
 public:
  // The log is held by reference and belongs to the test body, so the world may be stepped only
  // while that body runs.
  ContactLog(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
  void OnContact(GameObject& other) override { log_.push_back(label_ + ":" + other.Name()); }

 private:
  std::vector<std::string>& log_;
  std::string label_;
};

class HideOnContact : public Component {
 public:
  void OnContact(GameObject& other) override { other.SetActive(false); }
};

class Contacts : public PhysicsFixture {
 protected:
  // Moves A to x and steps once.
  void PlaceAndStep(GameObject& a, float x) {
    a.transform().SetPosition({x, 0, 0});
    world.Step(engine, kStep);
  }
};

TEST_F(Contacts, ReportedOnceOnTouchAndAgainOnlyAfterSeparating) {
  GameObject& a = Ball("A", {-1, 0, 0});
  GameObject& b = Ball("B", {0, 0, 0});
  int firstTouch = -1;
  // The loop goes on to x = -0.2, ten steps past the first touch, so a report repeated in every
  // step would show up in the lists below.
  for (int i = 0; i <= 40; ++i) {
    PlaceAndStep(a, -1.0f + 0.02f * static_cast<float>(i));
    if (firstTouch < 0 && !Heard(a).contacts.empty()) firstTouch = i;
  }
  // Radii 0.2 each: the balls meet when 0.4 apart, at x = -0.4.
  EXPECT_EQ(firstTouch, 30);
  EXPECT_EQ(Heard(a).contacts, std::vector<std::string>{"B"});
  EXPECT_EQ(Heard(b).contacts, std::vector<std::string>{"A"});

  PlaceAndStep(a, -0.3f);
  EXPECT_EQ(Heard(a).contacts.size(), 1u) << "still touching";
  // At 0.5 apart the balls are clear of each other, since they reach 0.4. This one step apart is
  // enough to make the next touch a new one.
  PlaceAndStep(a, -0.5f);
  PlaceAndStep(a, -0.3f);
  EXPECT_EQ(Heard(a).contacts, (std::vector<std::string>{"B", "B"}));
  EXPECT_EQ(Heard(b).contacts, (std::vector<std::string>{"A", "A"}));
}

TEST_F(Contacts, EveryComponentOfBothObjectsHearsItInOrder) {
  std::vector<std::string> log;
  GameObject& a = Ball("A", {0, 0, 0});
  GameObject& b = Ball("B", {0.3f, 0, 0});
  a.AddComponent<ContactLog>(log, "A1");
  a.AddComponent<ContactLog>(log, "A2");
  b.AddComponent<ContactLog>(log, "B1");
  // Three steps with the balls 0.3 apart throughout, yet each component hears of it once. All of
  // A's components are called before B's.
  Steps(3);
  EXPECT_EQ(log, (std::vector<std::string>{"A1:B", "A2:B", "B1:A"}));
}

// The pairs are tested body by body, so B1's touch with B3 is found before B2's with S0; the
// calls still come in the order of the pairs' first entries, whatever the order of the tests.
TEST_F(Contacts, ReportsComeInTheSearchOrderOfThePairs) {
  std::vector<std::string> log;
  GameObject& wall = Make("S0", {0, 0, 0});
  wall.AddComponent<SphereCollider>().radius = 0.2f;
  wall.AddComponent<ContactLog>(log, "S0");
  // B2 is 0.3 from S0, and B3 is 0.3 from B1; all other distances are above 4. S0 was made first,
  // so its pair leads although S0 has no body.
  for (const auto& [name, x] : {std::pair{"B1", 5.0f}, {"B2", 0.3f}, {"B3", 5.3f}}) {
    Ball(name, {x, 0, 0}).AddComponent<ContactLog>(log, name);
  }
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"S0:B2", "B2:S0", "B1:B3", "B3:B1"}));
}

TEST_F(Contacts, RestingInACupTouchesItOnce) {
  Cup("Cup", {0, 0, 0}, {});
  GameObject& ball = Ball("Ball", {0.05f, 0.25f, 0}, 0.2f, RigidbodyConstraints::FreezeRotation);
  // While the ball settles for 2.5 seconds the pair must stay remembered; a touch lost for a step
  // would add a second "Cup".
  Run(2.5f);
  EXPECT_EQ(Heard(ball).contacts, std::vector<std::string>{"Cup"});
}

// The table below fills this by position: body and trigger for A, the same for B, then the
// contacts of A and B and the entries of A and B.
struct PairCase {
  const char* name;
  bool aBody;
  bool aTrigger;
  bool bBody;
  bool bTrigger;
  std::vector<std::string> aContacts;
  std::vector<std::string> bContacts;
  // Entries heard by A's and B's trigger, by the entering object's name.
  std::vector<std::string> aEntered;
  std::vector<std::string> bEntered;
  // Without this, GoogleTest would print the parameter as raw bytes.
  friend void PrintTo(const PairCase& c, std::ostream* out) { *out << c.name; }
};

class WhoHears : public PhysicsFixture, public ::testing::WithParamInterface<PairCase> {};

TEST_P(WhoHears, DependsOnBodiesAndTriggers) {
  const PairCase& c = GetParam();
  const auto make = [&](const char* name, float x, bool body, bool trigger) -> GameObject& {
    GameObject& object = Make(name, {x, 0, 0});
    object.AddComponent<SphereCollider>().isTrigger = trigger;
    // Frozen bodies stay where they are put, so the overlap lasts through both steps.
    if (body) object.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeAll);
    object.AddComponent<PhysicsRecorder>();
    return object;
  };
  GameObject& a = make("A", 0.0f, c.aBody, c.aTrigger);
  GameObject& b = make("B", 0.5f, c.bBody, c.bTrigger);
  Steps(2);
  const auto names = [](const PhysicsRecorder& r) {
    std::vector<std::string> out;
    for (const Collider* entered : r.entered) out.push_back(entered->gameObject().Name());
    return out;
  };
  EXPECT_EQ(Heard(a).contacts, c.aContacts);
  EXPECT_EQ(Heard(b).contacts, c.bContacts);
  EXPECT_EQ(names(Heard(a)), c.aEntered);
  EXPECT_EQ(names(Heard(b)), c.bEntered);
}

// A contact needs a body on at least one side and no trigger on either, and then both sides hear
// it. A trigger hears an entry when the other object has a body and is no trigger itself: in
// TriggerWithBodyAndStatic the trigger's own body is not enough.
INSTANTIATE_TEST_SUITE_P(Pairs, WhoHears,
                         ::testing::Values(PairCase{"BodyAndStatic", true, false, false, false, {"B"}, {"A"}, {}, {}},
                                           PairCase{"StaticAndBody", false, false, true, false, {"B"}, {"A"}, {}, {}},
                                           PairCase{"TwoStatics", false, false, false, false, {}, {}, {}, {}},
                                           PairCase{"TriggerAndBody", false, true, true, false, {}, {}, {"B"}, {}},
                                           PairCase{"BodyAndTrigger", true, false, false, true, {}, {}, {}, {"A"}},
                                           PairCase{
                                               "TriggerWithBodyAndStatic", true, true, false, false, {}, {}, {}, {}},
                                           PairCase{"TwoTriggers", true, true, true, true, {}, {}, {}, {}}),
                         ::pellora::testing::CaseName{});

TEST_F(Contacts, HiddenObjectTakesNoPartAndIsForgotten) {
  GameObject& a = Ball("A", {0, 0, 0});
  GameObject& b = Ball("B", {0.3f, 0, 0});
  b.SetActive(false);
  // The balls are 0.3 apart and would touch, so the silence comes from hiding B and not from the
  // distance.
  Steps(2);
  EXPECT_TRUE(Heard(a).contacts.empty());

  b.SetActive(true);
  Steps(2);
  EXPECT_EQ(Heard(a).contacts, std::vector<std::string>{"B"});

  // Shown again while still overlapping: a new contact, the old pair was forgotten.
  b.SetActive(false);
  Steps(1);
  b.SetActive(true);
  Steps(1);
  EXPECT_EQ(Heard(a).contacts, (std::vector<std::string>{"B", "B"}));
}

TEST_F(Contacts, DestroyedObjectIsGoneAndItsSuccessorIsNew) {
  GameObject& a = Ball("A", {0, 0, 0});
  Ball("B", {0.3f, 0, 0});
  Steps(1);
  engine.Destroy(*engine.Find("B"));
  // Stepped once between Destroy and EndOfFrame and once after it, so the world meets B both while
  // its removal is pending and when it is gone.
  Steps(1);
  engine.Scenes().EndOfFrame();
  Steps(1);
  // C stands where B stood and may even get its old address, but must still count as a new
  // contact.
  Ball("C", {0.3f, 0, 0});
  Steps(2);
  EXPECT_EQ(Heard(a).contacts, (std::vector<std::string>{"B", "C"}));
}

TEST_F(Contacts, ObjectHiddenByTheFirstCallHearsNothing) {
  GameObject& a = Ball("A", {0, 0, 0});
  GameObject& b = Ball("B", {0.3f, 0, 0});
  // A was made first and is called first, so B is already hidden when its own turn comes. Whether
  // an object is active must therefore be looked at before each call, not once for the pair.
  a.AddComponent<HideOnContact>();
  Steps(1);
  EXPECT_EQ(Heard(a).contacts, std::vector<std::string>{"B"});
  EXPECT_FALSE(b.ActiveSelf());
  EXPECT_TRUE(Heard(b).contacts.empty());
}

}  // namespace
}  // namespace pellora::testing
