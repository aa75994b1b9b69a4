/*
 * Ref points at an Object without keeping it alive, and reads as null once that object is
 * destroyed. The tests end an object's life in place, so its storage outlasts it, and then look at
 * refs made earlier.
 */
#include "platform/core/ref.h"

#include <gtest/gtest.h>

#include <new>
#include <optional>

namespace pellora {
namespace {

struct Base : Object {};
struct Derived : Base {
  int value = 5;
};

TEST(Ref, FollowsItsObjectWhileItLives) {
  Derived object;
  const Ref<Derived> ref(&object);
  EXPECT_TRUE(ref);
  EXPECT_EQ(ref.Get(), &object);
  EXPECT_EQ(ref->value, 5);
  EXPECT_TRUE(ref == &object);
  EXPECT_FALSE(ref == nullptr);

  const Ref<Base> widened = ref;
  EXPECT_EQ(widened.Get(), static_cast<Base*>(&object));
}

TEST(Ref, NoneAndNullAreTheSame) {
  const Ref<Derived> none;
  EXPECT_FALSE(none);
  EXPECT_TRUE(none == nullptr);
  EXPECT_TRUE(none == Ref<Derived>(nullptr));
}

TEST(Ref, EqualsNoneOnceItsObjectIsFreed) {
  // The optional lets the object be destroyed early while its storage stays in scope.
  std::optional<Derived> object(std::in_place);
  const Ref<Derived> ref(&*object);
  const Ref<Derived> copy = ref;
  object.reset();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_TRUE(ref == copy);
}

TEST(Ref, DoesNotMatchANewObjectAtTheSameAddress) {
  alignas(Derived) unsigned char storage[sizeof(Derived)];
  Derived* first = new (storage) Derived;
  const Ref<Derived> ref(first);
  first->~Derived();

  Derived* second = new (storage) Derived;
  // The case means something only if both objects share one address, where comparing plain
  // pointers would wrongly find a match.
  ASSERT_EQ(static_cast<void*>(first), static_cast<void*>(second));
  EXPECT_TRUE(ref == nullptr);
  EXPECT_FALSE(ref == second);
  EXPECT_FALSE(ref == Ref<Derived>(second));
  second->~Derived();
}

}  // namespace
}  // namespace pellora
