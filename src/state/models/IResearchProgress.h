#pragma once

#include "platform/reactive/Stream.h"

#include <string>
#include <string_view>
#include <vector>

namespace Trelk::Core::inline Models {

/// What the town's rules need to know of the player's research.
class IResearchProgress {
public:
    virtual ~IResearchProgress() = default;

    /// Ignores case.
    virtual bool IsResearched(std::string_view symbol) const = 0;
    /// The symbols whose research is done.
    virtual std::vector<std::string> GetResearchedSymbols() const = 0;
    /// The symbols whose research is not done though its prerequisites are, running researches included.
    virtual std::vector<std::string> GetSymbolsToUnlockNext() const = 0;
    /// The account level index that the symbol's research requires; 0 when there is no such research.
    virtual int GetSymbolUnlockLevel(std::string_view symbol) const = 0;
    /// Reports each time the research of the upper-case symbol is held, at once when it is.
    virtual Stream<Unit> ObserveLoaded(const std::string& symbol) const = 0;
    /// Reports each time the held research of the upper-case symbol is found done, at once when it is; nothing
    /// for a research that is not held.
    virtual Stream<Unit> ObserveDone(const std::string& symbol) const = 0;
};

} // namespace Trelk::Core::inline Models
