#pragma once

#include "sandbox/core/Context.h"

namespace Trelk::Sandbox {

struct ResearchRequirement {
    std::vector<std::string> ResearchedSymbols;
    /// Of the research centre.
    int ResearchLevel = 0;
};
BOOST_DESCRIBE_STRUCT(ResearchRequirement, (), (ResearchedSymbols, ResearchLevel))

/// What it takes to unlock a resource.
struct ResearchDefinition {
    std::string Symbol;
    int DurationInMilliseconds = 0;
    int RequiredLevel = 0;
    ResearchRequirement Requirement;
};
BOOST_DESCRIBE_STRUCT(ResearchDefinition, (), (Symbol, DurationInMilliseconds, RequiredLevel, Requirement))

/// Refuses the request when there is none.
const ResearchDefinition& ResearchOf(const Context& context, const std::string& symbol);

/// The symbols that a ready-made account has researched.
std::set<std::string> ResearchedBy(const Context& context, const Preset& preset);

bool IsResearched(const Context& player, const std::string& symbol);

/// Makes every running research ready to claim now.
void FinishRunningResearch(const Context& player);

/// Refuses the request unless that research is running.
void ShortenResearch(const Context& player, const std::string& symbol, TimeSpan amount);

} // namespace Trelk::Sandbox
