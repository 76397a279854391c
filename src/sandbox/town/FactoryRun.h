#pragma once

#include "sandbox/town/Town.h"
#include "state/production/ProductionData.h"

namespace Trelk::Sandbox {

/// Works one factory at the context's moment, with the player's workshop skill and proficiency.
class FactoryRun {
public:
    FactoryRun(const Context& player, const Site& site, Factory& factory);

    void Start();
    /// Gives back the inputs of what was not made yet.
    void Stop();
    /// Takes at most that many of the finished units out of the factory, and says how many.
    int Take(int most);

private:
    Core::ProductionData Data() const;
    /// The share of its nominal length that the run takes, in single precision as on the client.
    float TimeFactor() const;
    double ProgressAt(DateTime time) const;
    bool IsRunningAt(DateTime time) const;
    int FinishedAt(DateTime time) const;
    const FactoryLevel& RunLevel() const { return _definition.Levels.at(_factory.CurrentRunLevel); }
    std::vector<Resource> RunInputs() const;

    const Context& _player;
    const Site& _site;
    Factory& _factory;
    const FactoryDefinition& _definition;
};

/// Moves at most that many finished units from an area's factories into the account, and says how many.
int ClaimOutput(const Context& player, const Site& site, int most);

void StopFactories(const Context& player, const Site& site);

} // namespace Trelk::Sandbox
