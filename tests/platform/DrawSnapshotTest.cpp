/*
 * Hands draw lists to a snapshot that remembers the last one and tells whether the next would look
 * different, marking on request which commands changed. The parameterized test makes one change to
 * a three-command frame and expects it to be reported exactly once. The last test covers the
 * opposite, differences that do not alter the picture, and the reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DrawSnapshot.h"

namespace {

using platform::DrawCommand;

// Two labels and a picture, as a draw list carries them; texts are pointed to, not copied.
struct Frame {
  std::string title = "四季";
  std::string score = "最高分：0";
  platform::SpriteRef card = std::make_shared<platform::Sprite>(platform::Sprite{"0/2", "cards/0/2.png"});
  std::vector<DrawCommand> commands;

  // The commands point at this object's own strings, so a Frame must not be copied or moved: the
  // copy's commands would still point at the strings of the original.
  Frame() {
    DrawCommand picture;
    picture.center = {540, 960};
    picture.size = {200, 300};
    picture.sprite = card;
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.text = &title;
    text.fontSize = 60;
    commands = {picture, text, text};
    // The two labels differ in nothing but their text, so swapping the pointers changes only that.
    commands[2].text = &score;
  }
};

struct ChangeCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::function<void(Frame&)> change;
  // As long as the new list: two entries after a removal, four after an addition. A removal at the
  // end marks no command and shows only in the result of Update.
  std::vector<bool> changed;  // which commands of the new list differ from the old
};

class DrawSnapshotChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(DrawSnapshotChange, IsSeenOnceAtItsCommandsAndTheSameFrameAfterItIsNot) {
  Frame frame;
  platform::DrawSnapshot snapshot;
  std::vector<bool> changed;
  ASSERT_TRUE(snapshot.Update(frame.commands, &changed)) << "the first picture is always new";
  EXPECT_EQ(changed, std::vector<bool>(3, true));
  ASSERT_FALSE(snapshot.Update(frame.commands, &changed));
  // The flags are rewritten even when nothing changed; otherwise the three true values from the
  // first call would remain.
  EXPECT_EQ(changed, std::vector<bool>(3, false));

  GetParam().change(frame);
  EXPECT_TRUE(snapshot.Update(frame.commands, &changed));
  EXPECT_EQ(changed, GetParam().changed);
  // The flags may be left out. The changed frame is now the remembered one, so it no longer counts
  // as new.
  EXPECT_FALSE(snapshot.Update(frame.commands));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, DrawSnapshotChange,
    testing::Values(
        ChangeCase{"Moved", [](Frame& f) { f.commands[0].center.x += 0.5f; }, {true, false, false}},
        ChangeCase{"Turned", [](Frame& f) { f.commands[0].angle = 2; }, {true, false, false}},
        ChangeCase{"Faded", [](Frame& f) { f.commands[1].color.a = 0.5f; }, {false, true, false}},
        ChangeCase{"FillShrank", [](Frame& f) { f.commands[0].fill = 0.25f; }, {true, false, false}},
        ChangeCase{"OtherPicture",
                   [](Frame& f) {
                     f.commands[0].sprite = std::make_shared<platform::Sprite>(platform::Sprite{"0/3", "c"});
                   },
                   {true, false, false}},
        // The same string object, new characters: the pointer alone would miss it.
        ChangeCase{"TextEditedInPlace", [](Frame& f) { f.score = "最高分：120"; }, {false, false, true}},
        ChangeCase{"TextsSwapped",
                   [](Frame& f) { std::swap(f.commands[1].text, f.commands[2].text); },
                   {false, true, true}},
        ChangeCase{"Resized", [](Frame& f) { f.commands[2].fontSize = 48; }, {false, false, true}},
        ChangeCase{"Removed", [](Frame& f) { f.commands.pop_back(); }, {false, false}},
        ChangeCase{
            "Added", [](Frame& f) { f.commands.push_back(f.commands[0]); }, {false, false, false, true}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DrawSnapshot, IgnoresWhichObjectDrewAndStartsOverWhenForgotten) {
  Frame frame;
  platform::DrawSnapshot snapshot;
  snapshot.Update(frame.commands);
  // Another string with the same characters, drawn for another object: the same picture.
  std::string copy = frame.title;
  frame.commands[1].text = &copy;
  // Merely an address that differs from the old source. There is no GameObject behind it, so it
  // must never be dereferenced.
  frame.commands[1].source = reinterpret_cast<const platform::GameObject*>(&copy);
  EXPECT_FALSE(snapshot.Update(frame.commands));
  // The list stays the same, so only the forgetting can make the next Update report a new picture.
  snapshot.Forget();
  EXPECT_TRUE(snapshot.Update(frame.commands));
}

}  // namespace
