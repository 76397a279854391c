/*
 * Makes a quest row in two steps: the template is instantiated under the parent with the
 * container, then Initialize gives the view its quest and the destination node before the caller
 * receives it.
 */
#include "engagement/factories/QuestFactory.h"

#include "engagement/views/quests/QuestEntryView.h"

namespace Trelk::Core::inline Factories {

Ref<QuestEntryView> QuestFactory::CreateQuestEntry(std::shared_ptr<QuestModel> quest, Node flyingPointsDestination,
                                                   const Node& parent) const {
    const auto entry = _entry.Instantiate<QuestEntryView>(_container, parent);
    entry->Initialize(std::move(quest), std::move(flyingPointsDestination));
    return entry;
}

} // namespace Trelk::Core::inline Factories
