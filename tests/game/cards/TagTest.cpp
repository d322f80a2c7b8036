/*
 * Checks badges that take their picture and mask from one shared list. Helpers make a badge with a
 * scene picture and add entries, which are badges themselves, to that list; InitTag applies the
 * entry at an index and RandomInit picks one. Both tests count on the list being empty when they
 * start, since the first entry they add has to be index 0.
 */
#include <gtest/gtest.h>

#include <set>

#include "cards/Tag.h"
#include "game/cards/CardTable.h"

namespace cards_test {
namespace {

class TagTest : public CardTableTest {
 protected:
  // A badge whose scene gave it `picture`.
  Tag& Badge(const char* picture) {
    platform::GameObject& object = world->CreateObject("Tag", canvas);
    object.AddComponent<platform::Image>().sprite = platform::Resources::LoadSprite(picture);
    return object.AddComponent<Tag>();
  }
  // An entry of the shared list.
  void Entry(const char* picture, Mask mask) {
    Tag& entry = Badge(picture);
    entry.sprite = platform::Resources::LoadSprite(picture);
    entry.mask = mask;
    DataManager::Instance().Tags.push_back(entry.handle<Tag>());
  }
};

TEST_F(TagTest, AppliesAnEntryOfTheSharedList) {
  Entry("0/2", Mask::Foil);
  Entry("3/14", Mask::Negative);
  Tag& a = Badge("ui/card_back");
  Tag& b = Badge("ui/card_back");
  EXPECT_EQ(a.mask, Mask::None);
  EXPECT_EQ(a.Icon->sprite->name, "ui/card_back") << "until applied it shows its scene's picture";
  EXPECT_EQ(&a.Tags, &DataManager::Instance().Tags) << "the list itself, not a copy";

  // Two badges take the same entry, so applying it must not use it up.
  a.InitTag(1);
  b.InitTag(1);
  for (const Tag* t : {&a, &b}) {
    EXPECT_EQ(t->mask, Mask::Negative);
    EXPECT_EQ(t->sprite->name, "3/14");
    EXPECT_EQ(t->Icon->sprite, t->sprite);
  }
  // With two entries, index 2 is the first one past the end.
  EXPECT_THROW(a.InitTag(2), std::out_of_range);
  EXPECT_EQ(a.mask, Mask::Negative) << "a missing entry changes nothing";
}

TEST_F(TagTest, RandomPickDrawsEveryEntryAndLeavesATagAloneWhenTheListIsEmpty) {
  Tag& tag = Badge("ui/card_back");
  tag.RandomInit();
  EXPECT_TRUE(log->ContainsText("标签列表是空的"));
  EXPECT_EQ(tag.mask, Mask::None);
  EXPECT_EQ(tag.Icon->sprite->name, "ui/card_back");

  Entry("0/2", Mask::Foil);
  Entry("1/3", Mask::Holographic);
  Entry("2/4", Mask::Polychrome);
  std::set<Mask> seen;
  // Sixty draws over three entries make a missed one very unlikely if the draws are even.
  for (int i = 0; i < 60; ++i) {
    tag.RandomInit();
    seen.insert(tag.mask);
  }
  EXPECT_EQ(seen, (std::set<Mask>{Mask::Foil, Mask::Holographic, Mask::Polychrome}));
}

}  // namespace
}  // namespace cards_test
