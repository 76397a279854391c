#pragma once

#include "platform/engine/Input.h"
#include "platform/engine/Scenes.h"
#include "platform/reactive/Property.h"

namespace Trelk {

class Runtime;

/// The running program: its window, its frame loop, its scenes and the project's container. One at a time.
class Application {
public:
    /// Headless has no display and draws only when asked for a picture; its frames are stepped by hand.
    enum class Display { Window, Headless };

    explicit Application(Display display, std::string_view title = {});
    ~Application();

    /// The one that runs; null when there is none. For tools that know the game only by its scene tree.
    static Application* Current();

    /// Holds what outlives scenes; Application and Scenes are bound in it. Whoever fills it starts it.
    Container& Project() { return *_project; }
    Scenes& GetScenes() { return *_scenes; }

    /// The top of the tree, filling the screen.
    Node Root() const;
    /// The parent of nodes that outlive scenes, drawn above them.
    Node Persistent() const;

    /// True until the system says that the focus was lost. A test may set it.
    Property<bool> HasFocus{true};

    /// The player wants to close the window. With a subscriber, that subscriber calls Quit.
    Event<> CloseRequested;

    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return _targetFrameRate; }

    /// Answers `Texts.get("key")` in templates. Setting it again re-reads every such text.
    void SetTexts(std::function<std::string(std::string_view key)> lookUp);

    /// Puts the window on the screen, as Run does; a tool that steps frames itself then has them drawn.
    void ShowWindow();
    /// Runs frames by the wall clock until Quit; returns the exit code.
    int Run();
    /// What the window's close button does.
    void RequestClose();
    void Quit(int exitCode = 0);

    /// Runs one frame: pending events, animations, the frame's phases, layout, destruction.
    void Step(Seconds elapsed);

    /// Handles what the system has queued, such as network replies, waiting up to `patience` for something.
    void ProcessEvents(std::chrono::milliseconds patience = {});

    // What a person at the window would do, for tests and tools. Positions are in screen space.
    enum class Pointer { Press, Move, Release };
    void SendPointer(Pointer action, Vector2 position);
    void SendWheel(Vector2 position, float notches);
    void SendKey(Key key);
    void SendText(std::string_view text);
    void ResizeWindow(int width, int height);
    void SavePicture(const std::string& path);

private:
    std::unique_ptr<Runtime> _runtime;
    std::unique_ptr<Container> _project;
    std::unique_ptr<Scenes> _scenes;
    int _targetFrameRate = 60;
};

} // namespace Trelk
