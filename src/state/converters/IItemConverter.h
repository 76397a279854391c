#pragma once

#include "backend/converters/IConverter.h"
#include "state/dtos/ItemDTO.h"

namespace Trelk::Core::inline Converter {

/// Makes the model of one kind of reward item.
template <class T>
class IItemConverter : public IConverter<ItemDTO, std::shared_ptr<T>> {
public:
    /// The "__typename" of the records that it takes.
    virtual std::string GetItemType() const = 0;
};

} // namespace Trelk::Core::inline Converter
