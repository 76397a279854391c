#pragma once

// What nearly every source needs, parsed once. Sources still include what they use.

#include "platform/async/Frame.h"
#include "platform/di/Container.h"
#include "platform/engine/Component.h"
#include "platform/json/Records.h"
#include "platform/log/Log.h"
#include "platform/reactive/ObservableList.h"
#include "platform/reactive/ObservableMap.h"
#include "platform/reactive/Property.h"

namespace Trelk::Detail {

/// Never called: it makes the compiler instantiate the commonest templates here, instead of in every source.
inline Task<> InstantiateCommonTemplates(std::shared_ptr<Container> services) {
    Property<bool> flag;
    Property<int> count;
    Property<float> amount;
    Property<std::string> name;
    flag.Set(true);
    count.Set(1);
    amount.Set(1);
    name.Set(fmt::format("{} {} {}", name.Value(), count.Value(), amount.Value()));
    flag.Observe();

    std::vector<std::string> names{name.Value()};
    names.push_back(names.front());
    std::map<std::string, std::string> texts;
    texts[name.Value()] = std::optional(name.Value()).value_or("");
    const std::vector<Node> nodes = Node().Children();
    const ComponentType type{"", nullptr, nullptr, {{"", nullptr}}};
    ComponentType::Register(type);
    services->Bind<Lifetime>();
    co_await FromResult(true);
    co_await FromResult(Json());
    co_await NextFrame();
}

} // namespace Trelk::Detail
