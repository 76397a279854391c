#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

BOOST_DEFINE_ENUM_CLASS(SortDirection, ASCENDING, DESCENDING)

/// Two arrows over a sortable column; the one that does not apply is faint.
class SortArrowView : public Component {
public:
    void SetSortDirection(SortDirection direction) const;

private:
    Child<Image> _upArrow{this, "upArrow"};
    Child<Image> _downArrow{this, "downArrow"};
};

} // namespace Trelk::Core::inline Views
