#include "platform/graphics/Markup.h"
#include "platform/graphics/Sprite.h"

using namespace Trelk;

namespace {

TEST(Markup, AnUnclosedTagHoldsToTheEndAndAClosedOneRestoresTheStyle) {
    const auto spans =
        ParseMarkup("<size=120%><sprite name=\"mud\"></size><gradient=Gold>12<size=80%>/min</gradient>!", 20);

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

} // namespace
