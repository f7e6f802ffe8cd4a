/*
 * Draws a Text on a 400×120 canvas and judges it by the bright pixels of the captured frame. The
 * fixture keeps one engine, one scene and one Text that covers the canvas; a test changes its
 * fields, runs a frame, then hands the picture to FindInk, whose box tells where the text landed.
 * Font choice is asked of the renderer's FontLibrary directly, and RenderCount tells whether the
 * string was rendered anew or its kept picture was reused.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace rendertest;

namespace {

// Bounding box of the pixels brighter than the black background, in y-up screen pixels.
struct Ink {
    int count = 0;
    // The box starts inside out, so the first bright pixel sets all four sides. With no such pixel
    // minX stays at 1 << 30 and maxX at -1, so the box has a meaning only when count is above
    // zero.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

Ink FindInk(const Frame& frame) {
    Ink ink;
    for (int row = 0; row < frame.height; ++row) {
        for (int x = 0; x < frame.width; ++x) {
            Rgba p = PixelAt(frame, x, row);
            // The three channels add up to at most 765, so a limit of 60 drops only the faintest
            // antialiased edges.
            if (p.r + p.g + p.b < 60) continue;
            int y = frame.height - 1 - row;
            ++ink.count;
            ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
            ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
        }
    }
    return ink;
}

// The lead byte gives the length and each following byte adds six bits. For Ж (D0 96) n is 2, the
// mask 0xFF >> 3 leaves 0x10, and 0x10 << 6 | 0x16 makes U+0416. The input must be well-formed
// UTF-8, since the length comes from the lead byte alone.
std::u32string Utf32(const std::string& utf8) {
    std::u32string out;
    for (size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n; ++k) code = (code << 6) | (utf8[i + k] & 0x3F);
        out.push_back(code);
        i += n;
    }
    return out;
}

class TextTest : public ::testing::Test {
protected:
    TextTest() : engine({}, Screen(400, 120)) {
        engine.MakeScene();
        GameObject* object = GameObject::CreateUI("Text", MakeCanvas()->GetTransform());
        PlaceRect(object, {0, 0}, {400, 120});
        text = object->AddComponent<Text>();
        text->fontSize = 40;
    }
    testkit::TestEngine engine;
    Text* text = nullptr;
};

TEST_F(TextTest, EveryScriptTheGameShowsHasAGlyphAndDrawsInk) {
    const std::pair<const char*, std::string> samples[] = {
        {"Latin", "Count Along 123"},
        {"Cyrillic", "Считаем вместе"},
        {"Thai", "นับไปด้วยกัน"},
        {"CJK digits", "一二三四五"},
        {"mixed in one string", "5 яблок · ๕ · 五"},
    };
    FontLibrary& fonts = Renderer::Current()->Fonts();
    ASSERT_GT(fonts.FaceCount(), 0u) << "no font installed";
    for (const auto& [script, sample] : samples) {
        SCOPED_TRACE(script);
        for (char32_t c : Utf32(sample)) {
            if (c == U' ') continue;
            // FaceFor returns an index, so the chosen face itself is then asked whether it has the
            // glyph.
            TTF_Font* font = fonts.Font(fonts.FaceFor(c, 40), 40);
            ASSERT_TRUE(font);
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << "no font has U+" << std::hex << int(c);
        }
        text->text = sample;
        Frame frame = DrawFrame(engine);
        EXPECT_GT(FindInk(frame).count, 200);
    }
}

TEST_F(TextTest, LatinAndCyrillicComeFromTheFirstFace) {
    FontLibrary& fonts = Renderer::Current()->Fonts();
    EXPECT_EQ(0u, fonts.FaceFor(U'C', 40));
    EXPECT_EQ(0u, fonts.FaceFor(U'Ж', 40));
    std::string first = fonts.FacePath(0).filename().string();
    EXPECT_TRUE(first.rfind("Comfortaa", 0) == 0 || first.rfind("NotoSans-Bold", 0) == 0) << first;
}

TEST_F(TextTest, AlignmentPlacesTheTextInItsCorner) {
    text->text = "Hi";
    text->alignment = TextAnchor::LowerRight;
    Ink ink = FindInk(DrawFrame(engine));
    EXPECT_GT(ink.minX, 300);
    EXPECT_LT(ink.maxY, 60);

    text->alignment = TextAnchor::UpperLeft;
    ink = FindInk(DrawFrame(engine));
    EXPECT_LT(ink.maxX, 100);
    EXPECT_GT(ink.minY, 60);

    text->alignment = TextAnchor::MiddleCenter;
    ink = FindInk(DrawFrame(engine));
    EXPECT_NEAR(200, (ink.minX + ink.maxX) / 2, 6);
}

TEST_F(TextTest, LongTextWrapsInsideItsRectangle) {
    text->GetRectTransform()->sizeDelta = {150, 120};
    text->fontSize = 20;
    text->text = "one two three four five six seven";
    Ink ink = FindInk(DrawFrame(engine));
    EXPECT_LE(ink.maxX, 150);
    // Ink shows where pixels fell, RenderedSize what the component reports; both have to respect
    // the 150 wide rectangle.
    EXPECT_LE(text->RenderedSize().x, 150);
    EXPECT_GT(text->RenderedSize().y, 3 * 20);  // at least three lines

    text->wrap = false;
    ink = FindInk(DrawFrame(engine));
    EXPECT_GT(ink.maxX, 200);
    // This limit is 60, the same as for the wrapped text above: that had to be taller, a single
    // line has to be lower.
    EXPECT_LT(text->RenderedSize().y, 2 * 20 * 1.5f);
}

TEST_F(TextTest, PictureIsKeptUntilTheTextChangesAndColourOnlyTints) {
    text->text = "Seven";
    text->color = {1, 0, 0, 1};
    engine.Frames(5);
    EXPECT_EQ(1, text->RenderCount());
    Frame frame = Renderer::Current()->CaptureFrame();
    Ink ink = FindInk(frame);
    ASSERT_GT(ink.count, 0);

    text->color = {0, 0, 1, 1};
    engine.Frames(1);
    EXPECT_EQ(1, text->RenderCount());
    // Some fully covered pixel of the glyphs is now pure blue.
    frame = Renderer::Current()->CaptureFrame();
    // One pure blue pixel is enough, because glyph edges blend with black, but a single pixel with
    // red above 100 means the old tint is still on screen.
    bool blue = false, red = false;
    for (int row = 0; row < frame.height; ++row) {
        for (int x = 0; x < frame.width; ++x) {
            Rgba p = PixelAt(frame, x, row);
            blue |= p.b > 240 && p.r < 10;
            red |= p.r > 100;
        }
    }
    EXPECT_TRUE(blue);
    EXPECT_FALSE(red);

    text->text = "Eight";
    engine.Frames(3);
    // The new string costs one render, however many frames follow it.
    EXPECT_EQ(2, text->RenderCount());

    // A small pulse stretches the picture; a real zoom renders it again at the new size.
    text->GetTransform()->SetLocalScale({1.1f, 1.1f, 1});
    engine.Frames(2);
    EXPECT_EQ(2, text->RenderCount());
    text->GetTransform()->SetLocalScale({2, 2, 1});
    engine.Frames(2);
    EXPECT_EQ(3, text->RenderCount());
}

TEST_F(TextTest, EmptyTextDrawsNothing) {
    text->text = "";
    EXPECT_EQ(0, FindInk(DrawFrame(engine)).count);
    text->text = "   ";
    // Spaces have an advance but no ink, so the frame stays black.
    EXPECT_EQ(0, FindInk(DrawFrame(engine)).count);
}

}  // namespace
