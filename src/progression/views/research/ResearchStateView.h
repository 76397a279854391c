#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Models {
class BuildingModel;
class PlayerBaseModel;
class ResearchModel;
class ResearchTreeModel;
class RunningResearchModel;
} // namespace Trelk::Core::inline Models

namespace Trelk::Core::inline Views {

/// The card of one research: hands its faces their models once those have arrived.
class ResearchStateView : public Component {
public:
    ResearchStateView(const ResearchTreeModel& tree, const PlayerBaseModel& playerBase,
                      std::shared_ptr<RunningResearchModel> running)
        : _tree(tree), _playerBase(playerBase), _running(std::move(running)) {}

    const std::string& Symbol() const { return *_symbol; }

private:
    void Start() override;
    void Fill() const;

    const ResearchTreeModel& _tree;
    const PlayerBaseModel& _playerBase;
    std::shared_ptr<RunningResearchModel> _running;
    Setting<std::string> _symbol{this, "symbol"};
    std::shared_ptr<ResearchModel> _research;
    std::shared_ptr<BuildingModel> _centre;
};

} // namespace Trelk::Core::inline Views
