#include "platform/core/event.h"

#include <gtest/gtest.h>

#include <string>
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

}  // namespace
}  // namespace pellora
