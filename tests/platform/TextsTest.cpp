/*
 * Compares the text tables of all languages with the English one and checks what a lookup gives
 * when a text is lacking.
 */
#include "platform/localisation/Texts.h"
#include "platform/text/Regex.h"
#include "support/LoggedErrors.h"

namespace Trelk {
namespace {

/// Each key with the placeholders of its text.
std::set<std::string> ShapeOf(const Texts::Table& table) {
    // The match stops after the digits, so "{0}" and "{0:n0}" count as the same placeholder and a
    // language may choose its own format.
    const Regex placeholder(R"(\{\d+)");
    std::set<std::string> shape;
    for (const auto& [key, text] : table) {
        shape.insert(key);
        for (const auto& match : placeholder.Matches(text)) {
            shape.insert(key + " " + match[0] + "}");
        }
    }
    return shape;
}

TEST(Texts, EveryLanguageHasTheSameKeysAndPlaceholders) {
    for (const auto& code : Texts::AvailableLocales()) {
        std::vector<std::string> differences;
        // Needs both inputs sorted, which the sets ensure.
        std::ranges::set_symmetric_difference(ShapeOf(Texts::TableOf("en")), ShapeOf(Texts::TableOf(code)),
                                              std::back_inserter(differences));
        EXPECT_THAT(differences, testing::IsEmpty()) << code;
    }
}

TEST(Texts, FollowTheSelectedLanguage) {
    Texts::Select("de");
    EXPECT_EQ(Texts::Get("YES"), "Ja");
    Texts::Select("fr");
    // A language without this text falls back to English; an unknown key comes back as itself.
    EXPECT_EQ(Texts::Get("YES"), "Yes");

    Testing::ExpectLoggedError("No text for \"no_such_key\"");
    EXPECT_EQ(Texts::Get("no_such_key"), "no_such_key");
}

} // namespace
} // namespace Trelk
