#pragma once

#include "platform/log/Log.h"
#include "platform/reactive/OrderedMap.h"

namespace Trelk::Core::inline Utils {

/// A map whose stored form is two parallel lists, as a template gives them.
template <class Key, class Value>
class SerializableDictionary : public OrderedMap<Key, Value> {
public:
    std::vector<Key> keys;
    std::vector<Value> values;

    void OnBeforeSerialize() {
        keys = this->Keys();
        values = this->Values();
    }

    /// Takes the complete pairs; a repeated key raises.
    void OnAfterDeserialize() {
        this->Clear();
        if (keys.size() != values.size()) {
            Log::Error("Tried to deserialize a SerializableDictionary, but the amount of keys ({0}) does not match "
                       "the number of values ({1})",
                       keys.size(), values.size());
        }
        for (std::size_t index = 0; index < std::min(keys.size(), values.size()); ++index) {
            this->Add(keys[index], values[index]);
        }
    }
};

} // namespace Trelk::Core::inline Utils
