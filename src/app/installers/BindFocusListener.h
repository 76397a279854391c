#pragma once

#include "platform/engine/Application.h"

namespace Trelk::Core::inline Installers {

/// Binds a service whose `OnApplicationFocus` hears of every change of the application's focus.
template <class T>
Binding<T> BindFocusListener(Container& container) {
    return container.BindFactory<T>([](Container& from) {
        auto service = from.Create<T>();
        from.Resolve<Application>().HasFocus.Changed().Subscribe(
            service->Life(), std::bind_front(&T::OnApplicationFocus, service.get()));
        return service;
    });
}

} // namespace Trelk::Core::inline Installers
