/*
 * Drives two content tools inside a running scene: a noise preview, whose settings are changed
 * through its methods and buttons, and a badge processor started by a tap. The preview is judged
 * twice, by counting the pixels of its texture and by the total it logs at a redraw. The last test
 * loads another scene and expects the preview to be still shown.
 */
#include "bots/views/BadgesProcessor.h"
#include "bots/views/NoiseTest.h"
#include "platform/graphics/Texture.h"
#include "support/Game.h"
#include "support/LoggedErrors.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

class ContentTools : public Game {
protected:
    void SetUp() override {
        Boot("NoiseTestScene");
        ASSERT_TRUE(AdvanceUntil([this] { return FindView<NoiseTest>().Exists(); }));
        Advance(0.5s);
    }

    NoiseTest& Noise() { return *FindView<NoiseTest>(); }
    // Counts the pixels with any opacity, whatever their colour, so the result can be held against
    // the total that the preview logs.
    int Drawn() {
        int drawn = 0;
        const auto& texture = *Noise().GetTexture();
        for (int x = 0; x < texture.Width(); ++x) {
            for (int y = 0; y < texture.Height(); ++y) {
                drawn += texture.GetPixel(x, y).A > 0;
            }
        }
        return drawn;
    }
};

TEST_F(ContentTools, TheNoisePreviewIsDrawnAgainAtEveryChange) {
    SavePicture("noise-preview");
    EXPECT_EQ(TimesLogged("total Pixels 16384"), 1);

    Noise().SetDisplayThreshold(0);
    const int belowZero = Drawn();
    EXPECT_EQ(TimesLogged(fmt::format("total Pixels {}", belowZero)), 1);
    EXPECT_GT(belowZero, 16384 / 5);
    EXPECT_LT(belowZero, 16384 * 4 / 5);

    // The smaller spacing is the step: every other column and row.
    Noise().SetSpacing(4, 2);
    // A step of 2 leaves 64 of 128 columns and 64 of 128 rows, so 64 * 64 is the most that can be
    // drawn.
    EXPECT_LE(Drawn(), 64 * 64);
    EXPECT_EQ(Noise().GetTexture()->GetPixel(1, 0).A, 0);

    Tap("NoiseType");
    EXPECT_EQ(Noise().GetNoiseType(), GradientNoise::Kind::Perlin);
    Tap("FractalType");
    EXPECT_EQ(Noise().GetFractalType(), GradientNoise::Fractal::FBm);
    // One line from the start, then one each for the threshold, the spacing, the noise type and
    // the fractal type.
    EXPECT_EQ(TimesLogged("total Pixels"), 5);
    Noise().SetSpacing(1, 1);
    Noise().SetDisplayThreshold(1);
    Advance(0.3s);
    SavePicture("noise-preview-perlin-fbm");
}

TEST_F(ContentTools, TheBadgeProcessorRunsEveryGeneratorWithItsObjectOff) {
    const auto generators = App().Root().GetComponentsInChildren<BadgeGenerator>(Inactive::Include);
    ASSERT_EQ(generators.size(), 1);
    // Switched on first, so that finding it off at the end is the work of the run.
    generators.front().GetNode().SetActive(true);
    Tap("ProcessBadges");
    ASSERT_TRUE(AdvanceUntil([] { return TimesLogged("Finished Processing Badges...") == 1; }));
    EXPECT_EQ(TimesLogged("Started Processing Badges..."), 1);
    EXPECT_FALSE(generators.front().GetNode().IsActive());
}

TEST_F(ContentTools, ThePreviewStaysWhenAnotherSceneIsLoaded) {
    App().GetScenes().Load("SkillTreeScene");
    ASSERT_TRUE(AdvanceUntil([this] { return App().GetScenes().ActiveName() == "SkillTreeScene"; }));
    Advance(0.5s);
    EXPECT_TRUE(IsShown("NoisePreview"));
}

} // namespace
} // namespace Trelk::Testing
