/*
 * Switches the objects of the badge generators off, then awaits their routines one after another.
 * Process starts this without waiting for the end, which the closing log line marks.
 */
#include "bots/views/BadgesProcessor.h"

#include "bots/utils/TestsSceneObjectUtils.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(BadgeGenerator);
HALVORA_COMPONENT(BadgesProcessor, Process);

Task<> BadgeGenerator::GenerateBadges(std::string folder) {
    std::ignore = folder;
    co_await NextFrame();
}

void BadgesProcessor::Process() {
    ProcessAll();
}

Task<> BadgesProcessor::ProcessAll() {
    Log::Info("Started Processing Badges...");
    const auto generators = TestsSceneObjectUtils::FindAllComponents<BadgeGenerator>();
    for (const auto& generator : generators) {
        generator.GetNode().SetActive(false);
    }
    for (const auto& generator : generators) {
        // Frames pass while earlier generators are awaited, so this one may have been destroyed
        // since the search.
        if (generator) {
            co_await generator->GenerateBadges(*_badgesFolder);
        }
    }
    Log::Info("Finished Processing Badges...");
}

} // namespace Trelk::Core::inline Views
