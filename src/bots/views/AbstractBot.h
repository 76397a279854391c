#pragma once

#include "bots/utils/ProductionTestUtils.h"

namespace Trelk::Core::inline Views {

/// Writes a bot's lines to the information log while it is allowed to.
struct BotLogger {
    bool DoLog = true;

    void Log(std::string_view message) const;
};

/// A bot that plays the town unattended, through the same buttons that a player taps. It runs while its object is
/// active and the application has the focus, one cycle after another with a second between them.
class AbstractBot : public Component {
public:
    explicit AbstractBot(Application& application) : _application(application) {}

    /// Starts from the beginning; a cycle that was running is stopped first.
    void StartBot();
    void StopBot();

    const std::string& BotName() const { return *_botName; }
    const BotLogger& Logger() const { return _logger; }
    bool IsRunning() const { return _isRunning; }

protected:
    /// One cycle. It must stop where it waits when `run` ends.
    virtual Task<> BotRoutine(LifetimeToken run) = 0;

    void SetBotName(std::string name) { *_botName = std::move(name); }

    /// Made anew each time the bot is enabled.
    BotLogger _logger;

    /// Starts production of one facility of view type T, if one is ready within ten seconds.
    template <class T>
    Task<> StartFacilityProduction(BotLogger botLogger, LifetimeToken run);

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    Task<> MainRoutine(LifetimeToken run);

    Application& _application;
    Setting<std::string> _botName{this, "botName", ""};
    Setting<bool> _doLog{this, "doLog", true};
    bool _isRunning = false;
    Lifetime _running;
};

template <class T>
Task<> AbstractBot::StartFacilityProduction(BotLogger botLogger, LifetimeToken run) {
    const std::string type = TypeName(typeid(T));
    const Ref<T> facility = co_await ProductionTestUtils::FindFacilityToStart<T>(run);
    if (!facility) {
        botLogger.Log(fmt::format("{}: Facility {} not found", BotName(), type));
        co_return;
    }
    botLogger.Log(fmt::format("{}: Facility {} found", BotName(), type));
    botLogger.Log(fmt::format("{}: Starting production", BotName()));
    const Node node = facility.GetNode();
    co_await ProductionTestUtils::TryStartFacilityProduction(node, run);
    botLogger.Log(fmt::format("{}: Waiting for production to complete. Time left: {}", BotName(),
                              ProductionTestUtils::GetFacilityProductionTime(node)));
}

/// Starts one mine a cycle.
class BotStartMines : public AbstractBot {
public:
    using AbstractBot::AbstractBot;

private:
    void Awake() override { SetBotName("MineBot"); }
    Task<> BotRoutine(LifetimeToken run) override;
};

/// Starts one factory a cycle.
class BotStartsFactories : public AbstractBot {
public:
    using AbstractBot::AbstractBot;

private:
    void Awake() override { SetBotName("FactoryBot"); }
    Task<> BotRoutine(LifetimeToken run) override;
};

/// Claims what every storage offers.
class BotClaimResources : public AbstractBot {
public:
    using AbstractBot::AbstractBot;

private:
    Task<> BotRoutine(LifetimeToken run) override;
};

} // namespace Trelk::Core::inline Views
