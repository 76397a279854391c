/*
 * Drives single widgets on probe screens through taps, typing, window changes and simulated time,
 * then reads back what is shown. Downloads are held open and answered by the tests, so the order
 * of the replies is theirs to choose. The fixture binds its own device and sprite cache into the
 * application before the screen is shown, and the tests steer the views through those same
 * objects. Many checks depend on whether a frame has run between a change and the reading, so a
 * Step or Advance should not be moved lightly.
 */
#include "platform/graphics/Png.h"
#include "platform/kits/Device.h"
#include "platform/localisation/Texts.h"
#include "platform/net/Http.h"
#include "state/models/ResourceModel.h"
#include "support/Stage.h"
#include "ui/factories/ItemFactory.h"
#include "ui/models/ResourceContainer.h"
#include "ui/utils/SpriteCache.h"
#include "ui/views/URLImageRenderer.h"
#include "ui/views/controls/AmountIndicatorView.h"
#include "ui/views/controls/AmountInputView.h"
#include "ui/views/controls/InputButtonView.h"
#include "ui/views/progress/ProgressBar.h"
#include "ui/views/progress/ProgressWithLabelView.h"
#include "ui/views/progress/StarsRenderer.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;
using testing::ElementsAre;

/// Holds each download until the test answers it.
class Downloads : public IHttpClient {
public:
    // The index is the place in the order of requests, and the width serves to tell one picture
    // from another.
    void Answer(int index, int width) const {
        const auto svg = fmt::format(R"(<svg width="{}" height="1"/>)", width);
        Replies.at(index).SetResult({.Body = RenderPng(svg, 1)});
    }

    std::vector<std::string> Urls;
    std::vector<TaskSource<HttpResponse>> Replies;

private:
    Task<HttpResponse> Start(HttpRequest request, const LifetimeToken&) override {
        // Both lists grow together, so entry i of Urls and entry i of Replies belong to the same
        // request.
        Urls.push_back(request.Url);
        return Replies.emplace_back().GetTask();
    }
};

class Widgets : public Stage {
protected:
    Widgets() {
        // The references are bound before the screen is shown, so that its views find this device
        // and this cache.
        App().Project().BindReference(Phone);
        App().Project().BindReference(Sprites);
        Show("probes/Widgets");
        Step();
    }
    // The members below are destroyed before the base class, while the application still refers to
    // them, so it has to end here first.
    ~Widgets() override { EndApplication(); }

    Image Portrait() { return Image(Find("Portrait").Find("Image")); }

    Device Phone;
    Downloads Web;
    // Takes a reference to Web, so it must stay declared after it.
    SpriteCache Sprites{"https://gateway/ipfs/", Web};
};

TEST_F(Widgets, APictureIsDownloadedOnceWhileItStaysInUse) {
    const auto first = Sprites.GetOrLoadSprite("ipfs://cat");
    Web.Answer(0, 7);
    EXPECT_EQ(first.Result().Width(), 7);

    Advance(299s);
    // This request renews the entry: the next one comes 598 seconds after the download and is
    // still served from the cache. Asking for a size of 32 gives the same sprite and starts no
    // second download.
    EXPECT_EQ(Sprites.GetOrLoadSprite("ipfs://cat", 32).Result(), first.Result());
    Advance(299s);
    EXPECT_TRUE(Sprites.GetOrLoadSprite("ipfs://cat").IsSucceeded());
    EXPECT_THAT(Web.Urls, ElementsAre("https://gateway/ipfs/cat"));

    Advance(301s);
    // After 301 seconds without a request the entry is gone, so a new download starts and stays
    // open. The task from the first request still holds its picture.
    EXPECT_FALSE(Sprites.GetOrLoadSprite("ipfs://cat").IsCompleted());
    EXPECT_EQ(first.Result().Width(), 7);
}

TEST_F(Widgets, AnAddressReachesNoFileButTheGamesOwnArt) {
    EXPECT_EQ(Sprites.GetOrLoadSprite("builtin://icons/mud").Result().Name(), "mud");
    const std::pair<std::string, std::string> refused[] = {{"builtin://../art/icons/mud", "Failed to load sprite"},
                                                           {"builtin:///etc/hostname", "Failed to load sprite"},
                                                           {"file:///etc/hostname", "Unsupported URL"}};
    for (const auto& [url, reason] : refused) {
        // A refused address gives a failed task, not an exception from the call. The reason
        // differs between a builtin path that cannot be loaded and a scheme that is not handled.
        EXPECT_EQ(MessageOf(Sprites.GetOrLoadSprite(url).Failures().at(0)), reason) << url;
    }
}

TEST_F(Widgets, AnImageShowsItsLatestRequestAndADeadAddressEndsTheLoader) {
    const auto renderer = FindView<URLImageRenderer>();
    renderer->Render("https://pictures/slow");
    renderer->Render("https://pictures/fast");
    EXPECT_TRUE(IsShown("Portrait/Loader"));
    // The replies arrive in reverse order. The late one for the first address, 9 wide, must not
    // replace the picture of the second, 2 wide.
    Web.Answer(1, 2);
    Web.Answer(0, 9);
    EXPECT_EQ(Portrait().GetSprite().Width(), 2);

    renderer->Render("https://pictures/dead");
    // A failed download takes the loader away, leaves the last good picture in place and logs a
    // single line with the outcome and the message.
    Web.Replies.at(2).SetResult({HttpOutcome::ProtocolError, 404, "", "Not found"});
    EXPECT_FALSE(IsShown("Portrait/Loader"));
    EXPECT_EQ(Portrait().GetSprite().Width(), 2);
    EXPECT_EQ(TimesLogged("Error downloading URL: https://pictures/dead - Status: ProtocolError, Not found"), 1);
}

TEST_F(Widgets, AKindOfRewardWhoseLookMakesNothingIsLoggedAndShowsNothing) {
    AddItemRenderer(App().Project(), ItemRenderer::For<ResourceModel>(Template("ui/NoSuchItem")));
    // The factory is handed the renderers that exist at this moment, so the new one has to be
    // added before.
    ItemFactory items(All<ItemRenderer>(App().Project()), App().Project());
    ExpectLoggedError("Renderer not found for item model type: ResourceModel");
    EXPECT_FALSE(items.CreateItemRenderer(std::make_shared<ResourceModel>("MUD", 3), Find("Portrait")).Exists());
}

TEST_F(Widgets, ALabelBarEasesUpJumpsDownAndStaysInItsFrame) {
    const auto view = FindView<ProgressWithLabelView>();
    const Slider bar(view.GetNode());
    // The share is 30,000 / 20,000 = 1.5, which the label shows as it is while the bar stops at 1.
    // One frame later the bar has hardly left 0.
    view->SetProgressAndLabel(30'000, 20'000, "{0}/{1}");
    Step();
    EXPECT_EQ(TextOf("LabelBar"), "30k/20k");
    EXPECT_LT(bar.GetValue(), 0.1);
    Advance(1.1s);
    view->SetProgress(1.7f);
    EXPECT_NEAR(bar.GetValue(), 1, 1e-5);
    EXPECT_EQ(bar.Get("tone").As<Color>().ToHexRgb(), "F9694F");

    // A total of zero counts as no progress. The bar drops to 0 within the call, as no frame runs
    // before the check, and its tone becomes fully transparent.
    view->SetProgressAndLabel(5, 0, "{0}/{1}");
    EXPECT_EQ(bar.GetValue(), 0);
    EXPECT_EQ(bar.Get("tone").As<Color>().A, 0);
}

TEST_F(Widgets, ABarGivenAValueWhileHiddenComesBackWithIt) {
    const auto view = FindView<ProgressBar>();
    const Slider bar(view.GetNode());
    std::vector<float> reached;
    view->OnAnimationReachedNextTarget.Subscribe(Forever(), [&](float target) { reached.push_back(target); });
    view->SetProgress(0.3f);
    Advance(1s);
    EXPECT_NEAR(bar.GetValue(), 0.3, 1e-5);

    view.GetNode().SetActive(false);
    view->SetProgress(0.8f);
    view.GetNode().SetActive(true);
    // A single frame is enough, because the value set while hidden is taken over without easing.
    Step();
    EXPECT_NEAR(bar.GetValue(), 0.8, 1e-5);
    view->SetProgress(0.5f);
    Advance(1s);
    EXPECT_NEAR(bar.GetValue(), 0.5, 1e-5);
    // Every target is reported once, including the one that was set while the bar was hidden.
    EXPECT_THAT(reached, ElementsAre(0.3f, 0.8f, 0.5f));
}

TEST_F(Widgets, StarsShowAtOnceTheFirstTimeAndPopAfterwards) {
    // A half star is known by its two images, and the other states by the name of their only
    // sprite.
    const auto shown = [&] {
        std::vector<std::string> stars;
        for (const auto& star : Find("Stars").GetComponentsInChildren<StarStateRenderer>()) {
            const auto images = star.GetNode().GetComponentsInChildren<Image>();
            stars.push_back(images.size() == 2 ? "half" : images.at(0).GetSprite().Name());
        }
        return stars;
    };
    // One level is half a star, so 3 means one full star, a half and an empty one. No frame runs
    // before the check.
    FindView<StarsRenderer>()->Render(3);
    EXPECT_THAT(shown(), ElementsAre("star", "half", "star_empty"));

    FindView<StarsRenderer>()->Render(5);
    Advance(0.2s);
    // After 0.2 seconds the old stars are still up, and after 0.7 the new ones have replaced them.
    EXPECT_THAT(shown(), ElementsAre("star", "half", "star_empty"));
    Advance(0.5s);
    EXPECT_THAT(shown(), ElementsAre("star", "star", "half"));

    // A row that is off screen runs no frames, so it takes the new level at once instead of keeping the old one.
    const auto stars = FindView<StarsRenderer>();
    // The parent is switched off, not the stars themselves, so they are hidden through their row.
    const Node row = Find("Stars").Parent();
    row.SetActive(false);
    stars->Render(1);
    row.SetActive(true);
    EXPECT_THAT(shown(), ElementsAre("half", "star_empty", "star_empty"));
}

TEST_F(Widgets, AnAmountStaysWithinItsLimits) {
    Property<int> workers(1);
    FindView<AmountInputView>()->Initialize(workers, 0, 3, 2);
    FindView<AmountIndicatorView>()->Initialize(workers);

    Tap("Workers/Add");
    EXPECT_EQ(workers.Value(), 2);
    // Adding ends at 2, the last argument, although the one before it would allow 3.
    EXPECT_FALSE(IsShown("Workers/Add"));
    EXPECT_EQ(Find("Dots").GetComponentsInChildren<Image>().size(), 3 + 2);

    Tap("Workers/Subtract");
    Tap("Workers/Subtract");
    EXPECT_FALSE(IsShown("Workers/Subtract"));
    // Calls the view directly, past the hidden button, to show that the method keeps the lower
    // limit by itself.
    FindView<AmountInputView>()->Subtract();
    EXPECT_EQ(workers.Value(), 0);
}

TEST_F(Widgets, AnInputComplainsOnlyAfterASubmitAndUntilItIsMended) {
    int submits = 0;
    // Counts accepted submits only: the tap with the unfinished address adds nothing, and the
    // Return key at the end gives the one.
    FindView<InputButtonView>()->OnSubmit.Subscribe(Forever(), [&] { ++submits; });
    Tap("Mail/Open");
    EXPECT_FALSE(Find("Mail/Submit").IsInteractable());
    Type("Mail/Input", "zib");
    EXPECT_FALSE(IsShown("Mail/Invalid"));

    Tap("Mail/Submit");
    EXPECT_TRUE(IsShown("Mail/Invalid"));
    App().ResizeWindow(720, 1280);
    Tap("Language");
    SavePicture("widgets");
    TapAt({5, 5});
    Type("Mail/Input", "zib@town");
    // The complaint goes as soon as the text is valid, without another submit.
    EXPECT_FALSE(IsShown("Mail/Invalid"));
    Press(Key::Return);
    EXPECT_EQ(submits, 1);
}

TEST_F(Widgets, OnlyAWebLinkUnderThePointerOpens) {
    const Rect terms = Find("Terms").ScreenRect();
    // The link sits in the middle of the text, so a tap near its left edge hits the same label but
    // no link.
    TapAt({terms.X + 5, terms.Center().Y});
    Tap("Trap");
    EXPECT_TRUE(Phone.OpenedUrls().empty());

    TapAt(terms.Center());
    EXPECT_THAT(Phone.OpenedUrls(), ElementsAre("https://halvora.example/terms"));
}

TEST_F(Widgets, ACountdownEndsAtZero) {
    EXPECT_EQ(TextOf("Countdown"), "1m 1s");
    Advance(2s);
    EXPECT_EQ(TextOf("Countdown"), "59s");
    // By now 72 seconds have passed on a countdown of 61, and it must not run below zero.
    Advance(70s);
    EXPECT_EQ(TextOf("Countdown"), "0s");
}

TEST_F(Widgets, ATranslatedLabelFollowsTheLanguageUntilItIsGivenAnotherText) {
    const Text label = Find("Terms").Require<Text>();
    // Hands over a function instead of a text, so the label can fetch its words again when the
    // language changes.
    label.SetTranslated([] { return Texts::Get("event_sign.ends_in"); });
    EXPECT_EQ(label.GetText(), "Event ends in");
    Texts::Select("de");
    EXPECT_EQ(label.GetText(), "Event endet in");
    label.SetText("Terms of use");
    // If the label still held the function, this switch would bring back "Event ends in".
    Texts::Select("en");
    EXPECT_EQ(label.GetText(), "Terms of use");
}

TEST_F(Widgets, ViewsRefitWhenTheScreenChanges) {
    EXPECT_FALSE(IsShown("WideOnly"));
    EXPECT_EQ(Find("Notch").Size().Y, 0);

    // The application holds a reference to this same device, so the views see the new edge without
    // binding it again.
    Phone.UnsafeEdges.Bottom = 30;
    App().ResizeWindow(1280, 720);
    Step();
    EXPECT_TRUE(IsShown("WideOnly"));
    EXPECT_EQ(Find("Notch").Size().Y, 0) << "the new edge is covered a frame later";
    Step();
    EXPECT_NEAR(Find("Notch").ScreenRect().YMax(), 30, 0.1);
    EXPECT_NEAR(Find("Notch").Size().X, Screen::Size().X, 0.1);
}

class CellGrid : public Stage {
protected:
    CellGrid() {
        Show("probes/CellGrid");
        Step();
    }
    ~CellGrid() override { EndApplication(); }

    int ShownCells() {
        // Children also returns the folded cells, which are inactive, so they are filtered out.
        const auto cells = Find("CellGrid").Children();
        return static_cast<int>(std::ranges::count_if(cells, [](const Node& cell) { return cell.IsActive(); }));
    }
};

// Cells of 50 with gaps of 10 and two more kept than the first row holds, as long as it holds two.
TEST_F(CellGrid, AFoldedGridKeepsWhatItsRowHoldsInsideItsPadding) {
    struct Case {
        float Width, Padding;
        int Shown;
        bool CanUnfold;
    };
    // Four cells need 4 * 50 + 3 * 10 = 230, so a width of 230 shows 4 + 2 = 6. Padding of 10 on
    // both sides leaves 210, room for three, and shows 5. At 600 all ten fit in 590, so there is
    // nothing to unfold.
    for (const auto [width, padding, shown, canUnfold] :
         {Case{230, 0, 6, true}, Case{230, 10, 5, true}, Case{100, 0, 3, true}, Case{600, 0, 10, false}}) {
        SCOPED_TRACE(fmt::format("{} wide, padded by {}", width, padding));
        Find("CellGrid").Set("width", width);
        Find("CellGrid").Set("leftPadding", padding);
        Find("CellGrid").Set("rightPadding", padding);
        Step();
        EXPECT_EQ(ShownCells(), shown);
        EXPECT_EQ(IsShown("Toggle"), canUnfold);
    }

    // The last case was wide enough to hide the toggle, so the grid is narrowed again before the
    // tap.
    Find("CellGrid").Set("width", 230.0f);
    Step();
    Tap("Toggle");
    Step();
    EXPECT_EQ(ShownCells(), 10);
}

TEST(ResourceIcons, AnUnknownSymbolFallsBackOnFire) {
    const ResourceContainer<Sprite> icons(Sprite::AllIn("icons"));
    EXPECT_EQ(icons.GetResource("MUD").Name(), "mud");
    EXPECT_EQ(icons.GetResource("UNOBTAINIUM").Name(), "fire");
    EXPECT_EQ(TimesLogged("Retuning default resource fire"), 1);
    // The set must contain the fallback picture, and this one holds only mud.
    EXPECT_THROW(ResourceContainer<Sprite>({Sprite("icons/mud")}), std::invalid_argument);
}

} // namespace
} // namespace Trelk::Testing
