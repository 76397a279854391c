#pragma once

#include "platform/engine/Application.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

namespace Trelk::Testing {

/// A fixture with an application that has no display and runs on virtual time. It acts as a person would: by
/// real pointer and key events, on nodes that it finds by name.
///
/// A path is a list of names with "/" between them, each sought among the active nodes at any depth below the one
/// before. "(Clone)" may be left out.
class Stage : public testing::Test {
protected:
    Stage();
    ~Stage() override;

    Application& App() { return *_application; }

    /// Ends the application and starts a new one; the clock runs on.
    void RestartApplication();
    void EndApplication();

    /// Makes an instance of a template outside any scene, with the project's container.
    Node Show(const std::string& templateName);

    /// Runs one frame. Game time, animations and the device clock move together.
    void Step(Seconds length = FrameLength);
    /// Lets time pass. The start and the end of a long span run in ordinary frames, its middle in long ones.
    void Advance(Seconds span);
    /// Runs frames until the condition holds; false when `limit` of game time passes first.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& condition, Seconds limit = Seconds(30));

    /// Runs frames until the task has ended, and gives its result.
    template <class T>
    T Await(const Task<T>& task) {
        std::ignore = AdvanceUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    /// Empty when there is no such active node.
    Node TryFind(std::string_view path) const;
    /// Raises when there is none.
    Node Find(std::string_view path) const;
    Node WaitFor(std::string_view path, Seconds limit = Seconds(30));
    bool IsShown(std::string_view path) const { return TryFind(path).Exists(); }
    /// The first active view of that type, or an empty handle.
    template <class T>
    Ref<T> FindView() const {
        return _application->Root().GetComponentInChildren<T>();
    }

    /// The text of the first label at the path, or below it.
    std::string TextOf(std::string_view path) const;
    /// Every text that is shown, or shown below a node.
    std::vector<std::string> ShownTexts(const Node& root = {}) const;

    /// Waits for the node to appear and stand still, scrolls it into view, and clicks its middle.
    void Tap(std::string_view path);
    void Tap(const Node& node);
    void TapAt(Vector2 position);
    /// Clicks as a mouse does: it moves to the point, then presses and releases there before the next frame.
    void ClickAt(Vector2 position);
    void Drag(Vector2 from, Vector2 to, Seconds duration = Seconds(0.2));
    void Press(Key key);
    /// Taps a text field, and replaces its text key by key.
    void Type(std::string_view path, std::string_view text);

    /// Saves a picture of the window as NAME.png in the folder that HALVORA_PICTURES names, if it names one.
    void SavePicture(std::string_view name);

    /// Runs before every frame: a fixture with a network waits here until it has settled.
    virtual void BeforeFrame() {}

    static constexpr Seconds FrameLength{0.025};

private:
    std::unique_ptr<Application> _application;
};

} // namespace Trelk::Testing
