/*
 * Runs timed research for a player: a study starts with an end time, waits, and counts as
 * researched once it is claimed. The configured list gives durations and requirements, while the
 * player's Laboratory holds the studies that Start adds, Claim marks and Cancel removes. Readiness
 * is worked out by comparing ReadyAt with the current time, so nothing has to run when a study
 * ends. Other code asks through IsResearched, as the building of factories does, or moves ReadyAt
 * through FinishRunningResearch and ShortenResearch.
 */
#include "sandbox/research/Research.h"

#include "sandbox/account/GameContent.h"
#include "sandbox/buildings/Buildings.h"
#include "sandbox/core/Feature.h"
#include "sandbox/events/Events.h"
#include "sandbox/town/Town.h"

namespace Trelk::Sandbox {
namespace {

constexpr auto ResearchCentre = "RESEARCH_CENTER";

struct ResearchContent {
    static constexpr auto File = "researches.json";

    std::vector<std::string> KnownFromTheStart;
    std::vector<ResearchDefinition> Researches;

    void Check(const ContentCheck& check) const {
        // Grows in list order, so a requirement is found only when it stands earlier in the list.
        // This also rules out researches that wait for each other in a circle.
        std::set<std::string> earlier;
        for (const auto& research : Researches) {
            const auto entry = check.At(research.Symbol);
            CheckSymbol(entry, research.Symbol);
            CheckLevelIndex(entry, research.RequiredLevel);
            CheckBuildingLevel(entry, {ResearchCentre, research.Requirement.ResearchLevel});
            for (const auto& required : research.Requirement.ResearchedSymbols) {
                entry.That(earlier.contains(required), fmt::format("\"{}\" must be listed before it", required));
            }
            // The symbol goes in after its own requirements were checked, so a research that
            // requires itself is reported as well. For a symbol already in the set, insert returns
            // false in second.
            entry.That(earlier.insert(research.Symbol).second, "is listed twice");
        }
        // The client shows an area through the research of its symbol. Coins and tokens grow in no area.
        for (const auto& kind : check.Get<ResourceContent>().Resources) {
            check.At(kind.Symbol)
                .That(kind.Symbol == "COIN" || kind.IsToken() || earlier.contains(kind.Symbol), "has no research");
        }
    }
};
// Boost.Describe sees the members named here, so a new member must be added to this list too
// before code that walks the described members can find it.
BOOST_DESCRIBE_STRUCT(ResearchContent, (), (KnownFromTheStart, Researches))

/// A research that was started.
struct Study {
    std::string Symbol;
    DateTime ReadyAt;
    // Stays false after ReadyAt has passed, until the player claims. An unclaimed study does not
    // satisfy requirements and still holds its place among the running ones.
    bool Claimed = false;
};
BOOST_DESCRIBE_STRUCT(Study, (), (Symbol, ReadyAt, Claimed))

struct Laboratory {
    static constexpr auto Collection = "researches";

    // Holds at most one study per symbol: Start refuses a second one, and SetUp walks a list whose
    // symbols Check wants to be distinct.
    std::vector<Study> Studies;
};
BOOST_DESCRIBE_STRUCT(Laboratory, (), (Studies))

Study& RequireRunning(const Context& player, const std::string& symbol) {
    // A research counts as running from its start to its claim, even when its time is over. One
    // that was never started and one already claimed are refused alike. The returned reference
    // points into Studies, so it must not be used after a study is added or erased.
    auto* study = FindBy(player.Own<Laboratory>().Studies, &Study::Symbol, symbol);
    Require(study != nullptr && !study->Claimed, "The research of {} is not running", symbol);
    return *study;
}

Json StateOf(const Context& context, const Study& study) {
    auto state = ToJson(study);
    // With ReadyAt five seconds ahead this is 5000. A moment in the past would give a negative
    // number, which max raises to 0.
    state["remainingInMilliseconds"] =
        study.Claimed ? 0.0 : std::max(0.0, (study.ReadyAt - context.Now()).TotalMilliseconds());
    return state;
}

Json States(const Context& player) {
    auto states = Json::Array();
    for (const auto& study : player.Own<Laboratory>().Studies) {
        states.Add(StateOf(player, study));
    }
    return states;
}

Json Start(const Call& call) {
    const auto& research = ResearchOf(call, call.Argument("symbol"));
    auto& studies = call.Own<Laboratory>().Studies;
    // Both checks run against each earlier study. Claimed ones no longer block other researches,
    // but their symbol can't be started again; a cancelled one can, because Cancel erases it.
    // Symbols without a skin compare equal, so two town researches block each other while a town
    // and an event research do not.
    for (const auto& study : studies) {
        Require(study.Symbol != research.Symbol, "The research of {} was already started", study.Symbol);
        // The town and every event research side by side.
        Require(study.Claimed || SkinOfSymbol(call, study.Symbol) != SkinOfSymbol(call, research.Symbol),
                "The research of {} is still running", study.Symbol);
    }
    // A requirement is met by a claimed research, not by one that is merely past its ReadyAt.
    for (const auto& required : research.Requirement.ResearchedSymbols) {
        Require(IsResearched(call, required), "{} must be researched first", required);
    }
    RequireLevel(call, research.RequiredLevel, research.Symbol);
    Require(BuildingLevel(call, ResearchCentre) >= research.Requirement.ResearchLevel,
            "{} needs the research centre at level {}", research.Symbol, research.Requirement.ResearchLevel);
    // Claimed keeps its default of false, so the study is running from here on.
    studies.push_back({research.Symbol, call.Now().AddMilliseconds(research.DurationInMilliseconds)});
    return Json::Object({{"researchState", StateOf(call, studies.back())}});
}

Json Claim(const Call& call) {
    auto& study = RequireRunning(call, call.Argument("symbol"));
    Require(study.ReadyAt <= call.Now(), "The research of {} is not finished", study.Symbol);
    auto& plot = RequirePlot(call, call.Argument("landPlotId"));
    const int position = call.Argument<int>("landPlotPosition");
    // A fixed area comes into being with the claim, under the id that the client chose. A flexible
    // one must exist already and have been given this symbol, which the check below finds out.
    if (!AreaDefinitionOf(call, plot.Name, position).IsFlexible()) {
        AddArea(call, plot, position, call.Argument("areaId"));
    }
    Require(RequireSite(call, call.Argument("areaId")).Place.Symbol == study.Symbol, "The area does not make {}",
            study.Symbol);
    // Set before the state is built, so that the answer shows the study as claimed with 0
    // milliseconds remaining.
    study.Claimed = true;
    call.Raise({"RESEARCH_COMPLETED", study.Symbol});
    return Json::Object({{"researchState", StateOf(call, study)}});
}

Json Cancel(const Call& call) {
    // The symbol is copied rather than referenced, because erase_if moves and destroys the studies
    // that a reference would point into.
    const auto symbol = RequireRunning(call, call.Argument("symbol")).Symbol;
    std::erase_if(call.Own<Laboratory>().Studies, [&](const Study& study) { return study.Symbol == symbol; });
    return Json::Object({{"cancelledResearchSymbol", symbol}});
}

void SetUp(const Context& player, const Preset& preset) {
    const auto researched = ResearchedBy(player, preset);
    for (const auto& research : player.Config<ResearchContent>().Researches) {
        // The study is entered as already claimed, which makes IsResearched true at once without a
        // claim or an area. A symbol from KnownFromTheStart that has no entry in Researches gets
        // neither a study nor stock.
        if (researched.contains(research.Symbol)) {
            player.Own<Laboratory>().Studies.push_back({research.Symbol, player.Now(), true});
            Credit(player, {research.Symbol, preset.Stock});
        }
    }
}

void Install(Registry& registry) {
    registry.Serve("researches", &ResearchContent::Researches);
    registry.OnAccountCreated(SetUp);
    registry.Field("Account", "researches", States);
    registry.Mutation("startResearch", Start);
    registry.Mutation("claimResearchByAreaId", Claim);
    registry.Mutation("cancelResearch", Cancel);
}

const Feature Research(Install);

} // namespace

const ResearchDefinition& ResearchOf(const Context& context, const std::string& symbol) {
    return RequireBy(context.Config<ResearchContent>().Researches, &ResearchDefinition::Symbol, symbol, "research");
}

std::set<std::string> ResearchedBy(const Context& context, const Preset& preset) {
    const auto& content = context.Config<ResearchContent>();
    std::set<std::string> symbols(content.KnownFromTheStart.begin(), content.KnownFromTheStart.end());
    for (const auto& research : content.Researches) {
        // Researches of an event skin are left out whatever their level, unless KnownFromTheStart
        // names them.
        if (preset.Has(research.RequiredLevel) && !SkinOfSymbol(context, research.Symbol)) {
            symbols.insert(research.Symbol);
        }
    }
    return symbols;
}

bool IsResearched(const Context& player, const std::string& symbol) {
    const auto* study = FindBy(player.Own<Laboratory>().Studies, &Study::Symbol, symbol);
    return study != nullptr && study->Claimed;
}

void FinishRunningResearch(const Context& player) {
    for (auto& study : player.Own<Laboratory>().Studies) {
        if (!study.Claimed) {
            // min leaves a study that is ready already with its earlier time. Claimed is not
            // touched, so the player still has to claim each one.
            study.ReadyAt = std::min(study.ReadyAt, player.Now());
        }
    }
}

void ShortenResearch(const Context& player, const std::string& symbol, TimeSpan amount) {
    // ReadyAt may land in the past: with 10 minutes left and 15 taken off, it lies 5 minutes back.
    // Claim accepts that, and StateOf reports 0 remaining.
    RequireRunning(player, symbol).ReadyAt -= amount;
}

} // namespace Trelk::Sandbox
