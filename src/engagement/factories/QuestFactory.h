/*
 * Declares a factory that keeps one row template and the container, and makes a new row from them
 * at each call.
 */
#pragma once

#include "platform/di/Container.h"
#include "platform/engine/Template.h"

namespace Trelk::Core::inline Models {
class QuestModel;
}

namespace Trelk::Core::inline Views {
class QuestEntryView;
}

namespace Trelk::Core::inline Factories {

/// Makes the rows of the quests page.
class QuestFactory {
public:
    QuestFactory(Template entry, Container& container) : _entry(std::move(entry)), _container(container) {}

    Ref<QuestEntryView> CreateQuestEntry(std::shared_ptr<QuestModel> quest, Node flyingPointsDestination,
                                         const Node& parent) const;

private:
    Template _entry;
    // Held by reference, so the container must outlive the factory.
    Container& _container;
};

} // namespace Trelk::Core::inline Factories
