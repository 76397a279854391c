/*
 * Checks when the debug panel is allowed and how its fields turn text into values and back.
 */
#include "platform/debug/DebugOptions.h"
#include "app/root/AppConfiguration.h"

#include <gmock/gmock.h>

namespace Trelk::Testing {
namespace {

using namespace Core;

TEST(DebugPanelConfiguration, ThePanelIsOnAgainstTheSandboxAndOffAgainstAnyOtherBackend) {
    auto configuration = AppConfiguration::Load();
    EXPECT_FALSE(configuration.DebugPanel.IsAllowed());
    configuration.UseLocalBackend("http://127.0.0.1:1", "ws://127.0.0.1:1");
    EXPECT_TRUE(configuration.DebugPanel.IsAllowed());
    // Never and Always override the sandbox flag, so each is paired with the flag that would
    // suggest the opposite.
    for (const auto& [mode, againstSandbox, allowed] : {std::tuple{DebugPanelMode::Never, true, false},
                                                        {DebugPanelMode::Always, false, true},
                                                        {DebugPanelMode::WithSandbox, false, false}}) {
        EXPECT_EQ((DebugPanelConfiguration{mode, againstSandbox}.IsAllowed()), allowed);
    }
}

TEST(DebugValues, FieldsReadTheirTextAsTheKindOfTheirValue) {
    EXPECT_EQ(ParseDebugValue(0, "250"), DebugValue(250));
    EXPECT_EQ(ParseDebugValue(0.0f, "12.5"), DebugValue(12.5f));
    EXPECT_EQ(ParseDebugValue(std::string(), ""), DebugValue(std::string()));
    // The first argument sets the kind, here int, and the whole text must fit it: "12.5" is valid
    // for a float above but not here, and even the trailing blank in "3 " is refused.
    for (const std::string faulty : {"", "12.5", "ten", "1e99999", "3 "}) {
        EXPECT_THROW(ParseDebugValue(0, faulty), std::invalid_argument) << faulty;
    }
    EXPECT_EQ(DebugValueText(12.5f), "12.5");
    EXPECT_EQ(DebugValueText(60.0f), "60");
    EXPECT_EQ(DebugValueText(-3), "-3");
}

} // namespace
} // namespace Trelk::Testing
