/*
 * Measures three interface costs without a window: opening and removing a modal, binding a
 * thousand-row list, and one scrolling frame of that list. Each benchmark drives a headless
 * application by calling Step itself. The two list benchmarks share LongList, which keeps binding
 * in a separate call so that it can be timed, or left out of the timing, on its own.
 */
#include "../tests/support/NameList.h"
#include "platform/engine/Application.h"
#include "ui/views/dialogs/ConfirmationModalView.h"

#include <benchmark/benchmark.h>

namespace Trelk::Testing {
namespace {

constexpr Seconds FrameLength{1.0 / 60};

/// From a loaded template to a laid-out modal, and its removal. The target is 16 ms.
void OpenModal(benchmark::State& state) {
    Application app(Application::Display::Headless);
    const Template source("ui/ConfirmationModal");
    const auto open = [&] {
        const auto modal = source.Instantiate<Core::ConfirmationModalView>(app.Project(), app.Persistent());
        modal->Initialize("Log out?", {.bodyText = "Your town stays on this device.", .okCallback = [] {}});
        app.Step(FrameLength);
        modal->Destroy();
    };
    // One opening before the loop keeps first-use costs out of the measured iterations.
    open();
    for (auto _ : state) {
        open();
    }
}
BENCHMARK(OpenModal)->Unit(benchmark::kMillisecond);

/// A list of a thousand names, not bound yet.
struct LongList {
    LongList() {
        for (int index = 0; index < 1000; ++index) {
            Names.Add(fmt::format("Player {}", index));
        }
    }

    void Bind() {
        View->Initialize(Names);
        App.Step(FrameLength);
    }

    Application App{Application::Display::Headless};
    ObservableList<std::string> Names;
    // Must stay below App, which its initializer uses: members are built in this order and
    // destroyed in reverse, so the view's reference goes before the application.
    Ref<NameList> View = Template("probes/NameList").Instantiate<NameList>(App.Project(), App.Persistent());
};

/// The target is 150 ms.
void BindThousandRows(benchmark::State& state) {
    for (auto _ : state) {
        LongList list;
        const auto start = std::chrono::steady_clock::now();
        list.Bind();
        // Only Bind is timed; building the application, names and view, and destroying them, falls
        // outside the reported figure.
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BindThousandRows)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

/// One frame of scrolling, without the drawing.
void ScrollThousandRows(benchmark::State& state) {
    LongList list;
    list.Bind();
    float position = 0;
    for (auto _ : state) {
        // At 0.0005 of the range per frame, a thousand rows move by about half a row, and the
        // position wraps after some 2,000 frames.
        position = Math::Repeat(position + 0.0005f, 1);
        ScrollView(list.View.GetNode()).SetNormalizedPosition({0, position});
        list.App.Step(FrameLength);
    }
}
BENCHMARK(ScrollThousandRows)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Trelk::Testing
