#pragma once

#include <vector>

namespace Trelk::Core::inline Converter {

/// Builds a new `TOut` from a `TIn`. A shared model is `IConverter<MineDTO, std::shared_ptr<MineModel>>`.
template <class TIn, class TOut>
class IConverter {
public:
    virtual ~IConverter() = default;
    virtual TOut Convert(const TIn& input) const = 0;

    std::vector<TOut> ConvertAll(const std::vector<TIn>& inputs) const {
        std::vector<TOut> outputs;
        outputs.reserve(inputs.size());
        for (const TIn& input : inputs) {
            outputs.push_back(Convert(input));
        }
        return outputs;
    }
};

} // namespace Trelk::Core::inline Converter
