/*
 * Checks that markup text is split into styled spans and that pictures are decoded at no more than
 * the size they are drawn at. The sprite test draws a picture it renders itself, so the expected
 * sizes and colours follow from the drawing's own numbers. One decoded picture is shared by its
 * successive drawings, and their order decides which pixels it holds.
 */
#include "platform/graphics/Markup.h"
#include "platform/graphics/Png.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/qt/Art.h"

using namespace Trelk;

namespace {

TEST(Markup, AnUnclosedTagHoldsToTheEndAndAClosedOneRestoresTheStyle) {
    const auto spans =
        ParseMarkup("<size=120%><sprite name=\"mud\"></size><gradient=Gold>12<size=80%>/min</gradient>!", 20);

    // Of a base size of 20 the picture takes 120%, which is 24, and the closing tag brings back 20
    // for "12". The unclosed 80% gives 16 to "/min" and still to "!", although the gradient around
    // it has ended.
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[0].SpriteName, "mud");
    EXPECT_DOUBLE_EQ(spans[0].Style.Size, 24);
    EXPECT_DOUBLE_EQ(spans[1].Style.Size, 20);
    EXPECT_EQ(spans[2].Style.Gradient, "Gold");
    EXPECT_EQ(spans[3].Style.Gradient, "");
    EXPECT_DOUBLE_EQ(spans[3].Style.Size, 16);
}

TEST(Markup, WhatIsNoTagStaysText) {
    for (const std::string text : {"a < b > c", "<0.01", "<blink>x</blink>", "<", "<>"}) {
        std::string shown;
        for (const TextSpan& span : ParseMarkup(text, 20)) {
            shown += span.Text;
        }
        EXPECT_EQ(shown, text);
    }
}

TEST(Markup, ALinkKeepsItsWholeAddress) {
    EXPECT_EQ(ParseMarkup("<link=\"https://example.org/?a=b\">terms</link>", 20).at(0).Style.Link,
              "https://example.org/?a=b");
}

TEST(Sprite, NamesNeverLeadOutOfTheArtFolder) {
    EXPECT_TRUE(Sprite::Exists("icons/fire"));
    for (const auto name : {"icons/../icons/fire", "/icons/fire", "icons/none", ""}) {
        EXPECT_FALSE(Sprite::Exists(name)) << name;
    }
    EXPECT_THROW(Sprite::Decode("not a picture"), std::runtime_error);
}

TEST(Sprite, APictureKeepsThePixelsOfTheLargestSizeItIsDrawnAt) {
    // Half of it is see-through, so that an opaque picture shows white there.
    const std::string file =
        RenderPng(R"(<svg width="100" height="50"><rect width="50" height="50" fill="#c04"/></svg>)", 3);
    const Sprite sprite = Sprite::Decode(file);
    const Picture& picture = *sprite.Decoded();
    EXPECT_EQ(sprite.Width(), 300);
    EXPECT_EQ(sprite.Height(), 150);
    EXPECT_TRUE(picture.Pixels.isNull());

    const QByteArray bytes(file.data(), static_cast<qsizetype>(file.size()));
    const QImage whole = Art::DecodeWhole(bytes, false);
    const QImage drawn = Art::Rasterise(sprite, {100, 50});
    EXPECT_EQ(drawn, whole.scaled(100, 50, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    EXPECT_EQ(picture.Pixels.size(), QSize(100, 50));
    // Smaller is drawn from what is kept; larger decodes again, never beyond the file's own size.
    const std::pair<QSize, QSize> kept[] = {{{60, 30}, {100, 50}}, {{200, 100}, {200, 100}}, {{900, 450}, {300, 150}}};
    // The order matters, since each row starts from the pixels the last one left: 60x30 leaves
    // 100x50 in place, 200x100 replaces it, and 900x450 stops at the file's 300x150.
    for (const auto& [size, pixels] : kept) {
        EXPECT_EQ(Art::Rasterise(sprite, size).size(), size);
        EXPECT_EQ(picture.Pixels.size(), pixels) << size.width();
    }

    const Sprite opaque = Sprite::Decode(file, 100, Sprite::Transparency::Drop);
    const QImage shown = Art::Rasterise(opaque, {100, 50});
    EXPECT_EQ(shown.pixel(10, 25), qRgb(0xcc, 0x00, 0x44));
    // x = 90 lies right of the rectangle, which covers only the left 50 of 100.
    EXPECT_EQ(shown.pixel(90, 25), qRgb(255, 255, 255));
}

} // namespace
