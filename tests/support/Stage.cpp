/*
 * Plays a person at a headless application whose time moves only when a frame is run. Waits, taps,
 * drags and typing all come down to Step, which lets the fixture settle, then moves the clock and
 * the application by the same length. Input is queued on the application between frames, and nodes
 * are looked up afresh from its root, so these methods need a running application.
 */
#include "support/Stage.h"

#include "platform/time/Clock.h"

#include <filesystem>

namespace Trelk::Testing {
namespace {

constexpr Seconds OrdinaryStretch(2);
constexpr int MostLongFrames = 120;
constexpr Seconds TimeToStandStill(1.5);

// Follows the first match for each name and does not go back to try another: for "A/B", B must lie
// below the first A found. The plain name is tried before the "(Clone)" one.
Node FindBelow(const Node& root, std::string_view path) {
    const auto slash = path.find('/');
    const std::string name(path.substr(0, slash));
    for (const auto& candidate : {name, name + "(Clone)"}) {
        if (const Node found = root.FindDescendant(candidate, Inactive::Skip)) {
            return slash == std::string_view::npos ? found : FindBelow(found, path.substr(slash + 1));
        }
    }
    return {};
}

} // namespace

Stage::Stage() {
    Clock::Freeze(DateTime::FromUnixMilliseconds(Clock::UtcNow().ToUnixMilliseconds()));
    RestartApplication();
}

Stage::~Stage() {
    EndApplication();
    Clock::Release();
}

void Stage::EndApplication() {
    _application.reset();
}

void Stage::RestartApplication() {
    // The old application must be gone first; assignment alone would build the new one while the
    // old still lives.
    EndApplication();
    _application = std::make_unique<Application>(Application::Display::Headless);
}

Node Stage::Show(const std::string& templateName) {
    const Node root = Template(templateName).Instantiate(App().Project(), App().Persistent());
    Step();
    return root;
}

void Stage::Step(Seconds length) {
    BeforeFrame();
    // The clock moves in whole milliseconds while the application gets the exact length, so longer
    // frames are chosen in whole milliseconds to keep the two together.
    Clock::Advance(std::chrono::round<std::chrono::milliseconds>(length));
    App().Step(length);
}

void Stage::Advance(Seconds span) {
    // A span of 10 s gives long frames of 0.25 s, and one of 600 s gives 5 s, so that the middle
    // takes about 120 frames at most.
    const Seconds longFrame =
        std::chrono::ceil<std::chrono::milliseconds>(std::max(Seconds(0.25), span / MostLongFrames));
    // A remainder below half a millisecond would round to nothing on the clock, so it gets no
    // frame.
    for (Seconds left = span; left >= Seconds(0.0005);) {
        const bool inMiddle = span - left >= OrdinaryStretch / 2 && left - longFrame >= OrdinaryStretch / 2;
        // Closes the gap when a whole long frame no longer fits. In a span of 600 s, 4 s are left
        // after the last 5 s frame; one frame of 3 s leaves the final second to ordinary frames.
        const bool farFromEnd = span - left >= OrdinaryStretch / 2 && left > OrdinaryStretch;
        const Seconds length = inMiddle     ? longFrame
                               : farFromEnd ? left - OrdinaryStretch / 2
                                            : std::min(left, FrameLength);
        Step(length);
        left -= length;
    }
}

bool Stage::AdvanceUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before the limit, so one that already holds costs no frame, and one
    // met by the last frame still counts.
    for (Seconds waited{}; !condition();) {
        if (waited >= limit) {
            return false;
        }
        // Frames grow with the wait: 25 ms for the first second or so, 250 ms after 10 s. The
        // limit is thus overrun by a fortieth at most, or by one ordinary frame.
        const Seconds length =
            std::max(FrameLength, Seconds(std::chrono::floor<std::chrono::milliseconds>(waited / 40)));
        Step(length);
        waited += length;
    }
    return true;
}

Node Stage::TryFind(std::string_view path) const {
    return FindBelow(_application->Root(), path);
}

Node Stage::Find(std::string_view path) const {
    const Node node = TryFind(path);
    if (!node) {
        throw std::runtime_error(
            fmt::format("Nothing named \"{}\" is shown. The screen reads: {}", path, fmt::join(ShownTexts(), " | ")));
    }
    return node;
}

Node Stage::WaitFor(std::string_view path, Seconds limit) {
    // A timeout is ignored here because Find then raises, with what the screen reads.
    std::ignore = AdvanceUntil([&] { return IsShown(path); }, limit);
    return Find(path);
}

std::string Stage::TextOf(std::string_view path) const {
    return Find(path).GetComponentInChildren<Text>().GetText();
}

std::vector<std::string> Stage::ShownTexts(const Node& root) const {
    std::vector<std::string> texts;
    for (const Text& label : (root ? root : _application->Root()).GetComponentsInChildren<Text>()) {
        if (auto text = label.GetText(); !text.empty()) {
            texts.push_back(std::move(text));
        }
    }
    return texts;
}

void Stage::Tap(std::string_view path) {
    Tap(WaitFor(path));
}

void Stage::Tap(const Node& node) {
    // Compares the place two frames apart. A node that never rests is tapped anyway after 1.5 s.
    for (Seconds waited{}; waited < TimeToStandStill; waited += 2 * FrameLength) {
        const Rect before = node.ScreenRect();
        Step();
        Step();
        if (node.ScreenRect() == before) {
            break;
        }
    }
    if (const auto list = node.GetComponentInParent<ScrollView>();
        list && !list.ScreenRect().Contains(node.ScreenRect().Center())) {
        list.SetNormalizedPosition(list.PositionCentring(node));
        Step();
    }
    // Measured again, since scrolling may have moved the node.
    const Vector2 middle = node.ScreenRect().Center();
    if (!App().Root().ScreenRect().Contains(middle)) {
        throw std::runtime_error(fmt::format("\"{}\" is off the screen, at {}", node.Path(), middle));
    }
    TapAt(middle);
}

void Stage::TapAt(Vector2 position) {
    App().SendPointer(Application::Pointer::Press, position);
    Step();
    App().SendPointer(Application::Pointer::Release, position);
    Step();
    Step();
}

void Stage::ClickAt(Vector2 position) {
    App().SendPointer(Application::Pointer::Move, position);
    App().SendPointer(Application::Pointer::Press, position);
    App().SendPointer(Application::Pointer::Release, position);
    Step();
    Step();
}

void Stage::Drag(Vector2 from, Vector2 to, Seconds duration) {
    App().SendPointer(Application::Pointer::Press, from);
    // A drag of 0.2 s makes eight moves, each an eighth of the way. At least one is made, which
    // also keeps a very short duration from dividing by zero.
    const int frames = std::max(1, static_cast<int>(duration / FrameLength));
    for (int frame = 1; frame <= frames; ++frame) {
        Step();
        App().SendPointer(Application::Pointer::Move,
                          Vector2::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    Step();
    App().SendPointer(Application::Pointer::Release, to);
    Step();
}

void Stage::Press(Key key) {
    App().SendKey(key);
    Step();
}

void Stage::Type(std::string_view path, std::string_view text) {
    const auto field = WaitFor(path).GetComponentInChildren<InputField>();
    Tap(field);
    field.Call("selectAll");
    // Empty text types nothing over the selection, so a key has to delete it.
    if (text.empty()) {
        App().SendKey(Key::Backspace);
    }
    App().SendText(text);
    Step();
}

void Stage::SavePicture(std::string_view name) {
    if (const char* folder = std::getenv("HALVORA_PICTURES")) {
        std::filesystem::create_directories(folder);
        App().SavePicture(fmt::format("{}/{}.png", folder, name));
    }
}

} // namespace Trelk::Testing
