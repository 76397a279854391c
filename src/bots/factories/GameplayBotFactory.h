#pragma once

#include "platform/engine/Application.h"

namespace Trelk::Core::inline Factories {

/// Makes the bot object from its template, with the scene's services.
class GameplayBotFactory {
public:
    GameplayBotFactory(Container& container, Template botPrefab, Application& application)
        : _container(container), _botPrefab(std::move(botPrefab)), _application(application) {}

    /// A new, active bot object; its bots start at once.
    Node CreateGameplayBot() const { return _botPrefab.Instantiate(_container, _application.Persistent()); }

private:
    Container& _container;
    Template _botPrefab;
    Application& _application;
};

} // namespace Trelk::Core::inline Factories
