/*
 * Builds a counter's id from its kind and prefix; equality compares these ids.
 */
#include "engagement/models/BadgeModel.h"

#include "app/utils/Utils.h"

namespace Trelk::Core::inline Models {

std::string BadgeModel::Id() const {
    return GetIdentifier(Type, Prefix);
}

} // namespace Trelk::Core::inline Models
