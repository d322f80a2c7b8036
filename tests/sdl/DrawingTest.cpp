/*
 * Builds small scenes of game objects, draws them through the SDL window and reads single pixels
 * or areas back from a screenshot. The canvas is 1080 by 1920 and the usual picture 540 by 960, so
 * one pixel covers two canvas units; Px and Py convert canvas points, turning y upside down. Most
 * probe points are chosen so that one particular mistake, such as an ignored scale, would change
 * their colour. The later tests watch how often text is rasterised, resize the window to get bars
 * at the sides, and load a saved PNG back.
 */
#include <SDL_image.h>

#include <filesystem>

#include "SdlFixture.h"
#include "frontends/sdl/Painter.h"
#include "platform/resources/Resources.h"
#include "platform/util/Log.h"

namespace {

using platform::Color;
using sdltest::Near;
using sdltest::PixelAt;
using sdltest::Rgb;

// What a pixel shows where nothing was drawn, the bars beside the canvas included.
constexpr Rgb kBlack{0, 0, 0};

class DrawingTest : public sdltest::SdlFixture {};

// Canvas points below are absolute (y up); objects are placed from the canvas centre (540, 960).
TEST_F(DrawingTest, PlainRectanglesHonourPositionScaleFillAndRotation) {
  Rect("red", {-300, 400}, {200, 100}, {1, 0, 0, 1});  // centre (240, 1360)
  auto& scaled = Rect("blue", {300, 400}, {50, 50}, {0, 0, 1, 1});
  scaled.rect().localScale = {2, 2, 1};  // centre (840, 1360), now 100 across
  // Half shown from the left edge, then turned a quarter counter-clockwise about the centre
  // (740, 660): the shown half ends up below the centre, spanning x 690..790, y 460..660.
  auto& bar = Rect("green", {200, -300}, {400, 100}, {0, 1, 0, 1});
  bar.fillAmount = 0.5f;
  bar.rect().rotation = 90;
  // Its centre is (240, 660), the point the last check reads.
  auto& hidden = Rect("hidden", {-300, -300}, {100, 100}, {1, 1, 1, 1});
  hidden.gameObject().SetActive(false);

  auto s = Shot();
  ASSERT_TRUE(s);
  EXPECT_EQ(PixelAt(*s, Px(240), Py(1360)), (Rgb{255, 0, 0}));
  EXPECT_EQ(PixelAt(*s, Px(360), Py(1360)), kBlack) << "the red rectangle ends at x 340";
  // Unscaled, the square would end at x 865 and y 1385; scaled, it reaches 890 and 1410, so this
  // point is blue only if the scale was applied.
  EXPECT_EQ(PixelAt(*s, Px(880), Py(1390)), (Rgb{0, 0, 255})) << "scaled to 100 across";
  // The unturned bar covers only y 610..710, so green at 540 proves the turn. At 780 a full bar,
  // turned, would still show, and at 620 across the unturned half would.
  EXPECT_EQ(PixelAt(*s, Px(740), Py(540)), (Rgb{0, 255, 0})) << "the shown half turned downwards";
  EXPECT_EQ(PixelAt(*s, Px(740), Py(780)), kBlack) << "the cut half is not drawn";
  EXPECT_EQ(PixelAt(*s, Px(620), Py(660)), kBlack) << "nothing left where the unturned half was";
  EXPECT_EQ(PixelAt(*s, Px(240), Py(660)), kBlack) << "an inactive object is not drawn";
}

TEST_F(DrawingTest, SpritesAreTintedAndAMissingPictureDrawsItsRectangle) {
  platform::Resources::SetRoot(SIJI_ASSETS_DIR);
  auto& tinted = Rect("tinted", {-200, 0}, {200, 200}, {0, 0, 1, 1});
  tinted.sprite = platform::Resources::LoadSprite("ui/white");
  ASSERT_TRUE(tinted.sprite);
  auto& card = Rect("card", {200, 0}, {150, 210}, {1, 1, 0, 1});
  // Made by hand because LoadSprite gives null for a missing picture. This sprite exists but its
  // file does not, so the failure is met only when it is drawn.
  card.sprite = std::make_shared<const platform::Sprite>(platform::Sprite{"3/9", "/nonexistent/3/9.png"});

  platform::LogCapture log;
  std::unique_ptr<SDL_Surface, sdlfront::SdlDeleter> s;
  // Several frames are drawn so that a warning repeated per frame would be counted more than once
  // below.
  for (int i = 0; i < 3; ++i) s = Shot();
  ASSERT_TRUE(s);
  EXPECT_TRUE(Near(PixelAt(*s, Px(340), Py(960)), Rgb{0, 0, 255}));
  EXPECT_EQ(PixelAt(*s, Px(740), Py(960)), (Rgb{255, 255, 0}));
  EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1)
      << "a missing picture is reported once, not every frame";
  EXPECT_TRUE(log.ContainsText("/nonexistent/3/9.png"));
}

// Counts the pixels whose red is above 128, with x1 and y1 left out. Pixel y grows downwards, so
// y0 must be the upper edge; swapped bounds give 0, which would let a check for an empty area pass
// without looking.
int LitPixels(const SDL_Surface& s, int x0, int y0, int x1, int y1) {
  int lit = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (PixelAt(s, x, y).r > 128) ++lit;
  return lit;
}

TEST_F(DrawingTest, TextsAreAlignedInTheirRectangle) {
  ASSERT_TRUE(window->painter().hasFont()) << "no font covering Chinese is installed (fonts-wqy-microhei)";
  // All three labels share a text and a 900 by 200 rectangle centred at x 540, so only the
  // alignment tells them apart.
  auto label = [&](const char* name, float y, platform::HAlign align, platform::VAlign valign) {
    auto& t = Object(name, {0, y}, {900, 200}).AddComponent<platform::Text>();
    t.text = "最高分：0";
    t.fontSize = 60;
    t.alignment = align;
    t.verticalAlignment = valign;
    t.color = {1, 1, 1, 1};
  };
  label("left", 600, platform::HAlign::Left, platform::VAlign::Top);          // rect y 1460..1660
  label("right", 0, platform::HAlign::Right, platform::VAlign::Bottom);       // rect y 860..1060
  label("centre", -600, platform::HAlign::Center, platform::VAlign::Middle);  // rect y 260..460
  auto s = Shot();
  ASSERT_TRUE(s);
  // Rectangles span x 90..990; thirds at 390 and 690. Halves split at the rectangle's middle.
  auto lit = [&](float cx0, float cx1, float cyTop, float cyBottom) {
    return LitPixels(*s, Px(cx0), Py(cyTop), Px(cx1), Py(cyBottom));
  };
  EXPECT_GT(lit(90, 390, 1660, 1560), 200) << "left and top";
  EXPECT_EQ(lit(690, 990, 1660, 1460), 0);
  // The strip between 1540 and 1560 is left unchecked, which allows for small differences in font
  // metrics. The text must stay within a third of the width, or the checks for empty areas fail.
  EXPECT_EQ(lit(90, 990, 1540, 1460), 0);
  EXPECT_GT(lit(690, 990, 960, 860), 200) << "right and bottom";
  EXPECT_EQ(lit(90, 390, 1060, 860), 0);
  EXPECT_EQ(lit(90, 990, 1060, 980), 0);
  EXPECT_GT(lit(390, 690, 400, 320), 200) << "centred both ways";
  EXPECT_EQ(lit(90, 290, 460, 260) + lit(790, 990, 460, 260), 0);
}

TEST_F(DrawingTest, ChineseGlyphsAreDrawnNotBoxes) {
  ASSERT_TRUE(window->painter().hasFont());
  const char* chars[] = {"最", "高", "分"};
  for (int i = 0; i < 3; ++i) {
    // The rectangles are centred at x 240, 540 and 840, so the cells lie side by side without
    // overlapping.
    auto& t = Object(chars[i], {-300.0f + 300.0f * static_cast<float>(i), 0}, {200, 200})
                  .AddComponent<platform::Text>();
    t.text = chars[i];
    t.fontSize = 160;
    t.color = {1, 1, 0, 1};
  }
  auto s = Shot();
  ASSERT_TRUE(s);
  // Boxes from a font without these characters would all look the same. Glyphs take the colour.
  auto cell = [&](int i, int x, int y) {
    // (140 + 300 * i, 1060) is the top left corner of cell i. Its 200 canvas units are 100 pixels,
    // hence the loops to 100. Adding x and y after the conversion steps through whole pixels.
    const Rgb p = PixelAt(*s, Px(140.0f + 300.0f * static_cast<float>(i)) + x, Py(1060) + y);
    return p.r > 128 && p.b < 16;
  };
  for (int a = 0; a < 3; ++a) {
    int lit = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) lit += cell(a, x, y);
    EXPECT_GT(lit, 300) << chars[a];
    // Each pair is compared once, pixel by pixel at the same place in both cells.
    for (int b = a + 1; b < 3; ++b) {
      int differ = 0;
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) differ += cell(a, x, y) != cell(b, x, y);
      EXPECT_GT(differ, 300) << chars[a] << " and " << chars[b] << " look alike";
    }
  }
}

TEST_F(DrawingTest, TextsAreRasterisedOncePerLookNotPerFrame) {
  ASSERT_TRUE(window->painter().hasFont());
  auto& t = Object("score", {0, 0}, {600, 100}).AddComponent<platform::Text>();
  t.text = "最高分：0";
  // A reference, so each later call reads the current count.
  const auto& cache = window->painter().texts();
  for (int i = 0; i < 5; ++i) window->Frame(1.0f / 60);
  EXPECT_EQ(cache.rasterised(), 1u);
  for (float a : {0.8f, 0.5f, 0.2f}) {  // a fade recolours without rasterising
    t.color = {1, 0.5f, 0, a};
    window->Frame(1.0f / 60);
  }
  EXPECT_EQ(cache.rasterised(), 1u);
  t.text = "最高分：10";
  window->Frame(1.0f / 60);
  // The second frame with the new text must find it in the cache; otherwise the count would be 3.
  window->Frame(1.0f / 60);
  EXPECT_EQ(cache.rasterised(), 2u);
}

TEST_F(DrawingTest, TheCanvasIsLetterboxedInAWideWindowAndInputFollowsIt) {
  // The height of 960 gives a scale of 0.5, so the canvas is 540 wide and leaves a bar of 270 on
  // each side.
  SDL_SetWindowSize(window->window(), 1080, 960);  // canvas at half size, x 270..810
  window->PumpEvents();
  ASSERT_FLOAT_EQ(window->viewport().left, 270);
  Rect("background", {0, 0}, {1080, 1920}, {1, 0, 0, 1});
  // A panel at rest beyond the canvas's right edge must not show on the bar.
  auto& parked = Rect("parked", {800, 0}, {400, 400}, {0, 1, 0, 1});
  int clicks = 0;
  parked.gameObject().AddComponent<platform::Button>().AddListener("Parked.OnClick", [&] { ++clicks; });
  int backgroundClicks = 0;
  canvas->FindChild("background")->AddComponent<platform::Button>().AddListener("Bg", [&] {
    ++backgroundClicks;
  });

  auto s = Shot();
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, 1080);
  EXPECT_EQ(PixelAt(*s, 100, 480), kBlack);
  EXPECT_EQ(PixelAt(*s, 540, 480), (Rgb{255, 0, 0}));
  EXPECT_EQ(PixelAt(*s, 900, 480), kBlack) << "the parked panel leaks onto the bar";

  // Window (900, 480) is canvas (1260, 960): inside the parked panel's rectangle, but on the bar.
  SDL_Event e{};
  // The events carry raw window coordinates, because the point to test is on the bar. SDL copies
  // an event when it is pushed, so the same `e` serves for press and release.
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window->window());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 900;
    e.button.y = 480;
    SDL_PushEvent(&e);
  }
  window->PumpEvents();
  EXPECT_EQ(clicks, 0);
  Click({540, 960});
  EXPECT_EQ(backgroundClicks, 1) << "a click on the canvas maps through the letterbox";
}

TEST_F(DrawingTest, ScreenshotsAreWrittenAsPng) {
  Rect("red", {0, 0}, {1080, 1920}, {1, 0, 0, 1});
  const auto file = std::filesystem::temp_directory_path() / "siji_sdl_shot.png";
  // A picture left by an earlier run must not pass for this one.
  std::filesystem::remove(file);
  ASSERT_TRUE(window->SaveScreenshot(file.string()));
  std::unique_ptr<SDL_Surface, sdlfront::SdlDeleter> back(IMG_Load(file.string().c_str()));
  ASSERT_TRUE(back) << IMG_GetError();
  EXPECT_EQ(back->w, 540);
  EXPECT_EQ(back->h, 960);
  // IMG_Load picks the pixel layout to suit the file, so the picture is brought to 32-bit ARGB
  // before PixelAt reads it.
  std::unique_ptr<SDL_Surface, sdlfront::SdlDeleter> argb(
      SDL_ConvertSurfaceFormat(back.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  EXPECT_EQ(PixelAt(*argb, 270, 480), (Rgb{255, 0, 0}));
  std::filesystem::remove(file);
}

}  // namespace
