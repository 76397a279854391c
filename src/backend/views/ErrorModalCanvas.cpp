/*
 * Creates one canvas from its template under the application's persistent node, then adds a new
 * modal to it on each Show call and returns that modal's view. No call removes an earlier modal,
 * so several can stand on the canvas together.
 */
#include "backend/views/ErrorModalCanvas.h"

#include "backend/views/ErrorViews.h"
#include "platform/engine/Application.h"

namespace Trelk::Core::inline Views {

ErrorModalCanvas::ErrorModalCanvas(Container& container, Application& application)
    : _container(container),
      _canvas(Template("backend/ErrorCanvas").Instantiate(container, application.Persistent())) {}

IErrorView& ErrorModalCanvas::ShowError(const std::string& headline, const std::string& body) {
    ErrorMessageView& view = *Template("backend/ErrorModal").Instantiate<ErrorMessageView>(_container, _canvas);
    // Filled before it is returned, so the caller never holds a modal without its texts.
    view.Initialize(headline, body);
    return view;
}

IErrorView& ErrorModalCanvas::ShowVersionError() {
    return *Template("backend/VersionErrorModal").Instantiate<VersionErrorModalView>(_container, _canvas);
}

IErrorView& ErrorModalCanvas::ShowMaintenance() {
    return *Template("backend/MaintenanceModal").Instantiate<MaintenanceModeModalView>(_container, _canvas);
}

} // namespace Trelk::Core::inline Views
