#pragma once

namespace Trelk::Core::inline Views {

/// A reward item that its list can mark.
class IHighlightable {
public:
    virtual ~IHighlightable() = default;
    virtual void SetHighlight(bool highlight) = 0;
};

} // namespace Trelk::Core::inline Views
