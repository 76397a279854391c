/*
 * Writes the tutorial's state as the name of its enumerator and parses that name back into a new
 * model; a name that does not parse is logged and leaves the state as the model's constructor set
 * it.
 */
#include "engagement/converters/TutorialConverter.h"

#include "platform/log/Log.h"
#include "platform/text/Enum.h"

namespace Trelk::Core::inline Converter {

TutorialDTO TutorialConverter::Convert(const TutorialModel& model) const {
    return {.State = EnumName(model.State.Value())};
}

std::shared_ptr<TutorialModel> TutorialConverter::Convert(const TutorialDTO& record) const {
    auto model = std::make_shared<TutorialModel>();
    if (const auto state = TryParseEnum<TutorialState>(record.State)) {
        model->State.Set(*state);
    } else {
        Log::Warning("Unknown tutorial state \"{}\", starting from none", record.State);
    }
    return model;
}

} // namespace Trelk::Core::inline Converter
