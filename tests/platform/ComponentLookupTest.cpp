#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"
#include "platform/util/Statics.h"

using platform::Component;
using platform::GameObject;
using platform::World;

namespace {

class Base : public Component {};
class Derived : public Base {};
class Leaf final : public Component {};

// Every class a lookup may ask for: the engine's final widgets, a game-like class tree, a final
// class of its own, the base of everything and an interface that is not a component.
template <class... T>
struct Classes {};
using Asked = Classes<Component, Base, Derived, Leaf, platform::RectTransform, platform::Graphic,
                      platform::Image, platform::Text, platform::Button, platform::IPointerClickHandler>;

template <class T>
void ExpectTheClassTree(Component* c) {
  EXPECT_EQ(c->As<T>(), dynamic_cast<T*>(c)) << typeid(*c).name() << " as " << typeid(T).name();
}
template <class... T>
void ExpectTheClassTree(Component* c, Classes<T...>) {
  (ExpectTheClassTree<T>(c), ...);
}

// The typed lookup gives what the class tree says, for every pair of a component's class and a
// class asked for, whether the component was attached or made on its own.
TEST(ComponentLookupTest, AsAgreesWithTheClassTreeForEveryPairOfClasses) {
  platform::Statics::ResetAll();
  World world;
  GameObject& o = world.CreateObject("o");
  o.AddComponent<Derived>();
  o.AddComponent<Base>();
  o.AddComponent<Leaf>();
  o.AddComponent<platform::Image>();
  o.AddComponent<platform::Text>();
  o.AddComponent<platform::Button>();
  std::vector<Component*> all;
  for (const auto& c : o.components()) all.push_back(c.get());
  std::vector<std::unique_ptr<Component>> loose;  // never attached
  loose.push_back(std::make_unique<Leaf>());
  loose.push_back(std::make_unique<Derived>());
  loose.push_back(std::make_unique<platform::Text>());
  for (const auto& c : loose) all.push_back(c.get());

  for (Component* c : all) {
    ExpectTheClassTree(c, Asked{});
    EXPECT_EQ(c->handle<Base>().get(), dynamic_cast<Base*>(c));
    EXPECT_EQ(c->handle<platform::Text>().get(), dynamic_cast<platform::Text*>(c));
  }
}

// GetComponent finds the first live component that is a T, a subclass coming before the class
// itself; a destroyed one is passed over.
TEST(ComponentLookupTest, GetComponentFindsTheFirstLiveComponentOfTheClassOrASubclass) {
  platform::Statics::ResetAll();
  World world;
  GameObject& o = world.CreateObject("o");
  Derived& derived = o.AddComponent<Derived>();
  Base& base = o.AddComponent<Base>();
  auto& button = o.AddComponent<platform::Button>();
  EXPECT_EQ(o.GetComponent<Base>(), &derived);
  EXPECT_EQ(o.GetComponent<Derived>(), &derived);
  EXPECT_EQ(o.GetComponent<Component>(), &o.rect());
  EXPECT_EQ(o.GetComponent<platform::IPointerClickHandler>(), &button);
  EXPECT_EQ(o.GetComponent<Leaf>(), nullptr);
  EXPECT_EQ(o.GetComponent<platform::Graphic>(), nullptr);

  GameObject& child = world.CreateObject("child", &o);
  child.AddComponent<Derived>();
  world.Destroy(child);
  world.Step(0.1f);
  EXPECT_EQ(o.GetComponentInChildren<Derived>(), &derived);
  EXPECT_EQ(world.FindObjectsOfType<Base>(), (std::vector<Base*>{&derived, &base}));
}

}  // namespace
