#include "platform/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace pellora {
namespace {

// Writes "<name>.<method>(<value>)" for every call it hears.
struct Listener {
  Listener(std::string name_, std::vector<std::string>& journal_) : name(std::move(name_)), journal(journal_) {}

  void OnA(int value) { journal.push_back(name + ".A(" + std::to_string(value) + ")"); }
  void OnB(int value) { journal.push_back(name + ".B(" + std::to_string(value) + ")"); }

  std::string name;
  std::vector<std::string>& journal;
};

class EventTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal_;
  Listener first_{"first", journal_};
  Listener second_{"second", journal_};
  Event<int> event_;
};

TEST_F(EventTest, RaisesInOrderOfSubscriptionWithTheArguments) {
  event_.Subscribe(&second_, &Listener::OnB);
  event_.Subscribe(&first_, &Listener::OnA);
  event_.Subscribe(&second_, &Listener::OnA);
  event_.Raise(7);
  EXPECT_EQ(journal_, (std::vector<std::string>{"second.B(7)", "first.A(7)", "second.A(7)"}));
}

TEST_F(EventTest, RaisingAnEmptyEventDoesNothing) {
  event_.Raise(1);
  EXPECT_TRUE(journal_.empty());
  EXPECT_TRUE(event_.Empty());
}

TEST_F(EventTest, UnsubscribeRemovesTheMostRecentIdenticalSubscription) {
  event_.Subscribe(&first_, &Listener::OnA);
  event_.Subscribe(&second_, &Listener::OnA);
  event_.Subscribe(&first_, &Listener::OnA);
  event_.Subscribe(&first_, &Listener::OnB);
  // A freshly named pair matches the one subscribed earlier.
  event_.Unsubscribe(&first_, &Listener::OnA);
  event_.Raise(1);
  EXPECT_EQ(journal_, (std::vector<std::string>{"first.A(1)", "second.A(1)", "first.B(1)"}));
}

TEST_F(EventTest, UnsubscribeNeedsBothTheReceiverAndTheMethod) {
  event_.Subscribe(&first_, &Listener::OnA);
  event_.Unsubscribe(&first_, &Listener::OnB);
  event_.Unsubscribe(&second_, &Listener::OnA);
  EXPECT_EQ(event_.Count(), 1u);

  event_.Unsubscribe(&first_, &Listener::OnA);
  event_.Unsubscribe(&first_, &Listener::OnA);
  EXPECT_TRUE(event_.Empty());
  event_.Raise(2);
  EXPECT_TRUE(journal_.empty());
}

// Unsubscribes itself, or another listener, when it hears the event.
struct Leaver {
  void Leave(int) {
    ++calls;
    event->Unsubscribe(this, &Leaver::Leave);
    if (other != nullptr) event->Unsubscribe(other, &Leaver::Leave);
  }

  Event<int>* event = nullptr;
  Leaver* other = nullptr;
  int calls = 0;
};

TEST(Event, ACallbackMayUnsubscribeDuringARaise) {
  Event<int> event;
  Leaver leaver{&event};
  Leaver stayer{&event};
  event.Subscribe(&leaver, &Leaver::Leave);
  event.Subscribe(&stayer, &Leaver::Leave);
  event.Subscribe(&leaver, &Leaver::Leave);

  event.Raise(0);
  // The raise runs over the list as it was when it began.
  EXPECT_EQ(leaver.calls, 2);
  EXPECT_EQ(stayer.calls, 1);
  EXPECT_TRUE(event.Empty());
}

TEST(Event, ACallbackMayUnsubscribeAnotherDuringARaise) {
  Event<int> event;
  Leaver later{&event};
  Leaver leaver{&event, &later};
  event.Subscribe(&leaver, &Leaver::Leave);
  event.Subscribe(&later, &Leaver::Leave);

  event.Raise(0);
  EXPECT_TRUE(event.Empty());
  event.Raise(0);
  EXPECT_EQ(leaver.calls, 1);
}

// Listens for as long as it lives, as a component keeps its subscription as a member.
struct Owner {
  Owner(Event<int>& event, std::string name_, std::vector<std::string>& journal_)
      : listener(std::move(name_), journal_), subscription(event.Listen(&listener, &Listener::OnA)) {}

  Listener listener;
  Subscription subscription;
};

// Each way a subscription can end: the event raised afterwards calls nothing of it, and the
// other listener, subscribed by hand, is still called.
TEST_F(EventTest, AListeningCallbackEndsWithItsSubscription) {
  struct Case {
    const char* how;
    void (*end)(std::unique_ptr<Owner>& owner);
  };
  for (const Case& c : {
           Case{"its owner is destroyed", [](std::unique_ptr<Owner>& owner) { owner.reset(); }},
           Case{"it is reset", [](std::unique_ptr<Owner>& owner) { owner->subscription.Reset(); }},
           Case{"another is assigned over it",
                [](std::unique_ptr<Owner>& owner) { owner->subscription = Subscription(); }},
       }) {
    SCOPED_TRACE(c.how);
    Event<int> event;
    std::vector<std::string> journal;
    auto owner = std::make_unique<Owner>(event, "owner", journal);
    event.Subscribe(&first_, &Listener::OnB);
    event.Raise(1);
    c.end(owner);
    event.Raise(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"owner.A(1)"}));
    EXPECT_EQ(journal_, (std::vector<std::string>{"first.B(1)", "first.B(2)"}));
    EXPECT_EQ(event.Count(), 1u);
    journal_.clear();
  }
}

TEST_F(EventTest, AMovedSubscriptionEndsOnceWithItsNewHolder) {
  Subscription held = event_.Listen(&first_, &Listener::OnA);
  Subscription moved = std::move(held);
  held.Reset();
  Subscription other = event_.Listen(&second_, &Listener::OnB);
  event_.Raise(1);
  // Assigned over, the subscription held before ends; the one moved in carries on.
  other = std::move(moved);
  event_.Raise(2);
  other.Reset();
  event_.Raise(3);
  EXPECT_EQ(journal_, (std::vector<std::string>{"first.A(1)", "second.B(1)", "first.A(2)"}));
  EXPECT_TRUE(event_.Empty());
}

// A subscription is its own: ending it leaves an identical one made by hand, and the hand's
// Unsubscribe still takes the most recent identical one, whichever way it was made.
TEST_F(EventTest, EndingASubscriptionRemovesItsOwnCallbackOnly) {
  Subscription listening = event_.Listen(&first_, &Listener::OnA);
  event_.Subscribe(&first_, &Listener::OnA);
  listening.Reset();
  event_.Raise(1);
  EXPECT_EQ(journal_, (std::vector<std::string>{"first.A(1)"}));

  event_.Unsubscribe(&first_, &Listener::OnA);
  Subscription again = event_.Listen(&first_, &Listener::OnA);
  event_.Unsubscribe(&first_, &Listener::OnA);
  EXPECT_TRUE(event_.Empty());
  event_.Subscribe(&second_, &Listener::OnA);
  again.Reset();
  EXPECT_EQ(event_.Count(), 1u) << "ending what the hand removed removes nothing else";
}

// Destroys another listener's owner when it hears the event.
struct Destroyer {
  void Destroy(int) { victim.reset(); }
  std::unique_ptr<Owner> victim;
};

TEST(Event, AListenerWhoseOwnerGoesDuringARaiseIsNotCalled) {
  Event<int> event;
  std::vector<std::string> journal;
  Destroyer destroyer;
  const Subscription destroying = event.Listen(&destroyer, &Destroyer::Destroy);
  // Listening after the destroyer, the victim's turn in the raise comes once it has gone.
  destroyer.victim = std::make_unique<Owner>(event, "victim", journal);
  Owner later(event, "later", journal);

  event.Raise(1);
  event.Raise(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"later.A(1)", "later.A(2)"}));
}

TEST(Event, ASubscriptionMayOutliveItsEvent) {
  std::vector<std::string> journal;
  Listener listener("listener", journal);
  Subscription subscription;
  {
    Event<int> event;
    subscription = event.Listen(&listener, &Listener::OnA);
  }
  subscription.Reset();
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace pellora
