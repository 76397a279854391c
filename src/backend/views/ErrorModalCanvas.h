#pragma once

#include "backend/factories/ErrorModalFactory.h"
#include "platform/engine/Node.h"

namespace Trelk {
class Application;
class Container;
} // namespace Trelk

namespace Trelk::Core::inline Views {

/// The layer above everything else, the loading canvas and the busy overlay included, that error modals appear on.
class ErrorModalCanvas : public IErrorModalCanvas {
public:
    ErrorModalCanvas(Container& container, Application& application);

    IErrorView& ShowError(const std::string& headline, const std::string& body) override;
    IErrorView& ShowVersionError() override;
    IErrorView& ShowMaintenance() override;

    /// Takes every modal away without closing it.
    void Clear() const { _canvas.DestroyChildren(); }

private:
    Container& _container;
    Node _canvas;
};

} // namespace Trelk::Core::inline Views
