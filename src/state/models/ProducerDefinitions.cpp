/*
 * Turns the amounts of one run into rates over time.
 */
#include "state/models/ProducerDefinitions.h"

namespace Trelk::Core::inline Models {

const ResourceModel& ProducerLevelDefinition::RunOutput() const {
    return Output ? *Output : throw std::runtime_error("The level has no output");
}

double ProducerLevelDefinition::GetOutputPerHour(double timeBoost) const {
    // Ten units in 60,000 ms make 600 an hour, and a `timeBoost` of 0.5 makes that 1,200.
    return RunOutput().Amount.Value() / (double{MillisecondsPerCompletion} / 1000 / 60 / 60 * timeBoost);
}

ResourceList FactoryLevelDefinitionModel::GetMaxInputsPerMinute(double timeBoost) const {
    // The factor is the number of runs in a minute: 0.5 for 120,000 ms without a boost.
    return MultiplyAndCopy(Input, 1 / (double{MillisecondsPerCompletion} / 1000 / 60 * timeBoost));
}

} // namespace Trelk::Core::inline Models
