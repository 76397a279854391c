/*
 * Runs the engine against a small probe scene: a shelf view that adds a row for each number in its
 * stock, and row views that note their life cycle in a journal. The fixture loads the scene, and
 * the tests then tap, drag, type or let time pass, and compare the journal or the nodes. Step and
 * Advance move the application on, so what happens over time shows only after them.
 */
#include "platform/engine/Tween.h"
#include "platform/reactive/ObservableList.h"
#include "support/Stage.h"

namespace Trelk::Testing {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Journal {
    std::string Text;
};

struct Stock : Owner {
    ObservableList<int> Numbers;
};

class RowProbe : public Component {
public:
    explicit RowProbe(Journal& journal) : _journal(journal) {}

    // Goes on after Destroy: the last entry is written a second after the view is gone. A Routine
    // such as Blink stops when its view is disabled, whereas this Task outlives the view and ends
    // with the scene.
    Task<> Remove() {
        Destroy();
        co_await Delay(1s);
        _journal.Text += "purchase-done ";
    }

    Routine Blink() {
        _journal.Text += "blink ";
        co_await Delay(1s);
        _journal.Text += "blinked ";
    }

private:
    void Awake() override { _journal.Text += "awake "; }
    void OnEnable() override { _journal.Text += "enable "; }
    void Start() override { _journal.Text += "start "; }
    void OnDisable() override { _journal.Text += "disable "; }
    void OnDestroy() override { _journal.Text += "destroy "; }

    Journal& _journal;
};

class ShelfProbe : public Component {
public:
    explicit ShelfProbe(Stock& stock) : _stock(stock) {}

    // Counts on from the first number by the length of the list, which grows with each pass. Every
    // addition runs the subscription made in Awake at once, so the rows exist when this returns.
    void Add(int count) {
        while (count-- > 0) {
            _stock.Numbers.Add(*_firstNumber + _stock.Numbers.Count());
        }
    }

    Child<Animator> Clips{this, "animator"};

private:
    void Awake() override {
        // Tied to the view's life, so the stock does not call a shelf that has ended.
        _stock.Numbers.Added.Subscribe(Life(), [this](const auto& entry) {
            Instantiate<RowProbe>(*_row, _rows);
            _title->SetText(fmt::format("<sprite name=\"clay\"> {}", entry.Value));
        });
    }

    Stock& _stock;
    Child<Text> _title{this, "title"};
    Child<> _rows{this, "rows"};
    Setting<Template> _row{this, "row"};
    Setting<int> _firstNumber{this, "firstNumber", 0};
};

HALVORA_COMPONENT(RowProbe, Remove);
HALVORA_COMPONENT(ShelfProbe, Add);

class Engine : public Stage {
protected:
    Engine() {
        // Bound before the scene loads, since the container needs the journal to build a RowProbe.
        App().Project().BindReference(journal);
        App().GetScenes().Define({"Shelf", Template("probes/Shelf"), [](Scene& scene) {
                                      scene.Services().Bind<Stock>();
                                      scene.BindComponent<ShelfProbe>();
                                  }});
        Await(App().GetScenes().Load("Shelf").Done);
    }
    // Ends the application while the journal still exists: members are destroyed only after this
    // body, and the rows write to the journal as they go.
    ~Engine() override { EndApplication(); }

    ShelfProbe& Shelf() { return App().GetScenes().Find("Shelf")->Services().Resolve<ShelfProbe>(); }
    // Empties the journal as it reads it, so that the next comparison sees only later entries.
    std::string TakeJournal() { return std::exchange(journal.Text, {}); }

    Journal journal;
};

// The title shows the number added last. It reads 8 after two rows, so the template's first number
// is 7: 7 + 0, then 7 + 1.
TEST_F(Engine, AClickReachesTheInjectedViewAndFillsItsList) {
    Tap("Add");

    EXPECT_EQ(Find("Rows").ChildCount(), 2);
    EXPECT_EQ(TextOf("Title"), "<sprite name=\"clay\"> 8");
    SavePicture("engine-shelf");
}

TEST_F(Engine, HidingAnAncestorDisablesAViewAndStopsItsRoutines) {
    Shelf().Add(1);
    const auto row = FindView<RowProbe>();
    row->Blink();
    Step();
    // Awake and enable come with the row's creation and start only with the next step, which is
    // why the direct call to Blink gets in before it.
    EXPECT_EQ(TakeJournal(), "awake enable blink start ");

    const Node list = Find("List");
    list.SetActive(false);
    // Hiding the list leaves the row's own switch on; only its state in the hierarchy changes.
    EXPECT_TRUE(row->IsActive());
    list.SetActive(true);
    Advance(2s);

    // Two seconds would have been enough for "blinked", so the routine was stopped and showing the
    // row again did not resume it. Nor does Start run a second time.
    EXPECT_EQ(TakeJournal(), "disable enable ");
}

TEST_F(Engine, ANodeMayDestroyItselfInItsClickHandlerAndItsTaskRunsOn) {
    Shelf().Add(1);
    Step();
    const auto row = FindView<RowProbe>();
    const Node node = row.GetNode();
    TakeJournal();

    Tap("Row");
    Advance(2s);

    // The view is disabled and destroyed first, and its task finishes a second later. From then on
    // both the view and its node throw when used.
    EXPECT_EQ(TakeJournal(), "disable destroy purchase-done ");
    EXPECT_THROW(row->Blink(), MissingReferenceException);
    EXPECT_THROW(node.Name(), MissingReferenceException);
    EXPECT_NO_THROW(node.SetActive(true));
}

// A few views of a kind are found from the kind's own list and many by walking the tree; either way a search
// meets them in the order of the tree, and a hidden row only when hidden ones are asked for.
TEST_F(Engine, ASearchBelowANodeMeetsItsViewsInTheOrderOfTheTree) {
    const auto nodes = [](const std::vector<Ref<RowProbe>>& views) {
        std::vector<Node> found(views.size());
        std::ranges::transform(views, found.begin(), [](const auto& view) { return view.GetNode(); });
        return found;
    };
    // The rows add up: the first round searches 3 and the second 83, to cover both ways of
    // searching.
    for (const int added : {3, 80}) {
        Shelf().Add(added);
        Step();
        const Node rows = Find("Rows");
        // Made last, placed first.
        rows.ChildAt(rows.ChildCount() - 1).SetSiblingIndex(0);
        // Taken after the move, so it is the second row in the order of the tree, not in the order
        // of creation.
        const Node hidden = rows.ChildAt(1);
        hidden.SetActive(false);
        std::vector<Node> all(static_cast<std::size_t>(rows.ChildCount()));
        for (std::size_t index = 0; index < all.size(); ++index) {
            all[index] = rows.ChildAt(static_cast<int>(index));
        }
        std::vector<Node> shown = all;
        std::erase(shown, hidden);

        EXPECT_EQ(nodes(rows.GetComponentsInChildren<RowProbe>()), shown) << added;
        EXPECT_EQ(nodes(rows.GetComponentsInChildren<RowProbe>(Inactive::Include)), all) << added;
        EXPECT_EQ(rows.GetComponentInChildren<RowProbe>().GetNode(), all.front()) << added;
        // A search below a node includes the node itself.
        EXPECT_EQ(nodes(all[2].GetComponentsInChildren<RowProbe>()), std::vector{all[2]}) << added;
        // Shown again, so that the next round also has exactly one hidden row.
        hidden.SetActive(true);
    }
}

TEST_F(Engine, UnloadingASceneEndsItsTasksAndTweensAndWhatItMadeElsewhere) {
    Shelf().Add(2);
    const auto rows = Find("Rows").GetComponentsInChildren<RowProbe>();
    // Moves one row out of the scene's tree; it must still end with the scene that made it.
    rows[0].GetNode().SetParent(App().Persistent());
    rows[0]->Blink();
    rows[1]->Remove();
    // The callback holds a plain pointer to the shelf, so it must not run once the shelf's life
    // has ended.
    Tween(Shelf().Life(), 1s, Ease::Linear, [shelf = &Shelf()](float) { shelf->SetActive(true); });

    Await(App().GetScenes().Unload("Shelf"));
    // Drops what the unloading itself wrote. An entry after this could only come from Blink or
    // Remove still running.
    TakeJournal();
    Advance(2s);

    EXPECT_EQ(TakeJournal(), "");
    EXPECT_EQ(App().Persistent().ChildCount(), 0);
    EXPECT_FALSE(IsShown("Shelf"));
}

// A click on Add would bring two more rows, and a click on a row would remove it, so six rows show
// that neither drag counted as a click. The scroll position shows that the list did move, and only
// the tap on an empty place falls through.
TEST_F(Engine, DraggingCancelsTheClickInAListAndOutsideOne) {
    Shelf().Add(6);
    Step();
    const Vector2 inList = Find("List").ScreenRect().Center();
    const Vector2 onButton = Find("Add").ScreenRect().Center();
    int fellThrough = 0;
    Input::ClickFellThrough().Subscribe(Forever(), [&] { ++fellThrough; });

    Drag(inList, inList + Vector2{0, 90});
    Drag(onButton, onButton + Vector2{15, 0});
    TapAt({500, 20});

    EXPECT_LT(ScrollView(Find("List")).NormalizedPosition().Y, 0.9f);
    EXPECT_EQ(Find("Rows").ChildCount(), 6);
    EXPECT_EQ(fellThrough, 1);
}

TEST_F(Engine, ClipsFollowGameTime) {
    const auto fade = Shelf().Clips->Play("Fade");

    Advance(750ms);
    // The clip lasts one second, so 750 ms is three quarters of it. The further 350 ms make 1.1 s,
    // past the end, where the time stays at 1.
    EXPECT_NEAR(Shelf().Clips->NormalizedTime("Fade"), 0.75f, 0.06f);
    EXPECT_NEAR(Find("Title").Opacity(), 0.5f, 0.12f);
    EXPECT_FALSE(fade.IsCompleted());
    Advance(350ms);

    EXPECT_TRUE(fade.IsSucceeded());
    EXPECT_EQ(Shelf().Clips->NormalizedTime("Fade"), 1);
}

TEST_F(Engine, AFieldReportsKeysAndLoudWritesButNotSilentOnes) {
    const auto field = Find("Field").GetComponentInChildren<InputField>();
    std::string reported;
    field.OnChanged(Forever(), [&](const std::string& text) { reported += text + " "; });
    field.OnSubmit(Forever(), [&](const std::string& text) { reported += "submit:" + text; });

    field.SetTextWithoutNotify("silent");
    field.SetText("loud");
    Type("Field", "0.5");
    Press(Key::Return);

    // SetText reports once and typing reports after each key, starting from an empty field rather
    // than from "loud". The silent write leaves no trace.
    EXPECT_EQ(reported, "loud 0 0. 0.5 submit:0.5");
}

TEST_F(Engine, TheScreenKeepsItsDesignSizeAtLeastAndTextsFollowTheLanguage) {
    App().ResizeWindow(1280, 480);
    App().SetTexts([](std::string_view) { return "Mehr"; });

    Tap("Add");

    // Both sides are scaled by the same factor of two, 1280 to 2560 and 480 to 960, so the
    // window's shape is kept. The tap on Add must still land at this scale.
    EXPECT_EQ(Screen::Size(), (Vector2{2560, 960}));
    EXPECT_EQ(TextOf("Add"), "Mehr");
    EXPECT_EQ(Find("Rows").ChildCount(), 2);
}

TEST_F(Engine, AFaultyTemplateFailsAtOnceNamingTheCulprit) {
    const Node faults = Show("probes/Faulty");
    auto& services = App().GetScenes().Find("Shelf")->Services();
    const std::pair<const char*, const char*> cases[] = {
        {"wrongType", "NoSuchView"},   {"wrongField", "no field \"colour\""},         {"missingField", "is not set"},
        {"wrongWidget", "is no Text"}, {"wrongOperation", "no operation \"Vanish\""},
    };
    // The message has to name the template's file as well as the faulty part.
    for (const auto& [name, culprit] : cases) {
        EXPECT_THAT([&] { faults.Get(name).As<Template>().Instantiate(services, faults); },
                    ThrowsMessage<TemplateError>(AllOf(HasSubstr("Faulty.qml"), HasSubstr(culprit))));
    }
    // A template that fails leaves no half-made nodes under its parent.
    EXPECT_EQ(faults.ChildCount(), 0);
    EXPECT_FALSE(Template::Exists("../templates/probes/Shelf"));
}

} // namespace
} // namespace Trelk::Testing
