/*
 * Runs the town bots as endless coroutine loops tied to a lifetime. Enabling and regained focus
 * start a run, lost focus and disabling end it, and MainRoutine repeats the subclass's BotRoutine
 * until its token ends. The mine and factory bots share StartFacilityProduction, while the
 * claiming bot walks the storages itself.
 */
#include "bots/views/AbstractBot.h"

#include "town/views/overlays/FactoryUIView.h"
#include "town/views/overlays/MineUIView.h"

namespace Trelk::Core::inline Views {
namespace {

constexpr Seconds FirstCycleDelay{3};
constexpr Seconds BetweenCycles{1};
constexpr Seconds BeforeClaiming{0.1};

} // namespace

void BotLogger::Log(std::string_view message) const {
    if (DoLog) {
        Log::Info("{}", message);
    }
}

void AbstractBot::StartBot() {
    // Ends the previous run's token before a new one is handed out, so two loops never act side by
    // side.
    StopBot();
    _isRunning = true;
    MainRoutine(_running);
}

void AbstractBot::StopBot() {
    _running.Reset();
    _isRunning = false;
}

void AbstractBot::OnEnable() {
    _logger = BotLogger{.DoLog = *_doLog};
    StartBot();
    _application.HasFocus.Changed().Subscribe(WhileEnabled(), [this](bool hasFocus) {
        if (hasFocus) {
            StartBot();
        } else {
            StopBot();
        }
    });
}

void AbstractBot::Update() {
    _logger.DoLog = *_doLog;
}

void AbstractBot::OnDisable() {
    StopBot();
}

Task<> AbstractBot::MainRoutine(LifetimeToken run) {
    Log::Info("{}: Bot is running", BotName());
    co_await Delay(FirstCycleDelay, run);
    while (true) {
        co_await BotRoutine(run);
        co_await Delay(BetweenCycles, run);
    }
}

Task<> BotStartMines::BotRoutine(LifetimeToken run) {
    // The logger is passed by value, so a change of the doLog setting during a cycle shows from
    // the next cycle on.
    co_await StartFacilityProduction<MineUIView>(_logger, run);
}

Task<> BotStartsFactories::BotRoutine(LifetimeToken run) {
    co_await StartFacilityProduction<FactoryUIView>(_logger, run);
}

Task<> BotClaimResources::BotRoutine(LifetimeToken run) {
    co_await Delay(BeforeClaiming, run);
    for (const auto& storage : ProductionTestUtils::GetAllStoragesToClaim()) {
        // Claiming takes time, so a storage listed at the start may be gone when its turn comes.
        if (storage) {
            co_await GameplayTestUtils::ClaimResourcesFromStorage(storage.GetNode(), run);
        }
    }
}

HALVORA_COMPONENT(BotStartMines, StartBot, StopBot);
HALVORA_COMPONENT(BotStartsFactories, StartBot, StopBot);
HALVORA_COMPONENT(BotClaimResources, StartBot, StopBot);

} // namespace Trelk::Core::inline Views
