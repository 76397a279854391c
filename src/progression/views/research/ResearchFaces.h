/*
 * Declares the views that each stand for one state of a research card. The card hands them their
 * models through the typed Initialize overloads, one call per model, and IsInitialized turns true
 * once every model that a face needs is there. The faces share those models with the card rather
 * than own copies of them. A face that needs several models must cope with holding only some of
 * them between those calls.
 */
#pragma once

#include "platform/engine/Component.h"
#include "ui/views/IInitializer.h"

namespace Trelk::Core::inline Models {
// The models appear here only behind pointers, so declarations are enough. Code that reads a
// model's members has to include its header.
class BuildingModel;
class ResearchModel;
class RunningResearchModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Controllers {
class ResearchController;
} // namespace Trelk::Core::inline Controllers

namespace Trelk::Core::inline Views {

class LevelRenderer;

/// The face of a research that is done.
class ResearchActiveStateView : public Component, public IInitializer<std::shared_ptr<ResearchModel>> {
public:
    bool IsInitialized() const override { return _research != nullptr; }
    void Initialize(const std::shared_ptr<ResearchModel>& research) override;

private:
    std::shared_ptr<ResearchModel> _research;
};

/// The face of a research that needs a higher research centre.
class ResearchLockedStateView : public Component,
                                public IInitializer<std::shared_ptr<ResearchModel>>,
                                public IInitializer<std::shared_ptr<BuildingModel>> {
public:
    // One override answers for both IInitializer bases, so a face that holds its research but not
    // yet its centre still counts as uninitialized.
    bool IsInitialized() const override { return _research && _centre; }
    void Initialize(const std::shared_ptr<ResearchModel>& research) override;
    void Initialize(const std::shared_ptr<BuildingModel>& centre) override;

private:
    void Refresh() const;

    Child<Text> _symbolText{this, "symbolText"};
    Child<LevelRenderer> _levelRenderer{this, "levelRenderer"};
    Setting<std::string> _hiddenText{this, "hiddenText", "???"};
    std::shared_ptr<ResearchModel> _research;
    std::shared_ptr<BuildingModel> _centre;
};

/// The face of a research that the centre allows: one variant for when it can start, one for when it must wait.
class ResearchReadyStateView : public Component,
                               public IInitializer<std::shared_ptr<ResearchModel>>,
                               public IInitializer<std::shared_ptr<BuildingModel>>,
                               public IInitializer<std::shared_ptr<RunningResearchModel>> {
public:
    // The controller is kept by reference and must outlive the view.
    explicit ResearchReadyStateView(ResearchController& controller) : _controller(controller) {}

    bool IsInitialized() const override { return _research && _centre && _running; }
    void Initialize(const std::shared_ptr<ResearchModel>& research) override;
    void Initialize(const std::shared_ptr<BuildingModel>& centre) override;
    void Initialize(const std::shared_ptr<RunningResearchModel>& running) override;

    void StartResearch();

private:
    // Visibility is worked out afresh on each call, so a hidden face can come back when ShouldShow
    // changes its answer.
    void Refresh() const { SetActive(ShouldShow()); }
    bool ShouldShow() const;

    ResearchController& _controller;
    Child<Text> _durationText{this, "durationText"};
    // Tells the two variants apart, so that one class serves both. It is false unless the setting
    // says otherwise.
    Setting<bool> _representsBlockedState{this, "representsBlockedState", false};
    std::shared_ptr<ResearchModel> _research;
    std::shared_ptr<BuildingModel> _centre;
    std::shared_ptr<RunningResearchModel> _running;
};

} // namespace Trelk::Core::inline Views
