/*
 * Turns an analytics event into one journal entry, labelling each parameter with its type.
 */
#include "platform/kits/AnalyticsKit.h"

namespace Trelk {

void LocalAnalyticsKit::LogEvent(const std::string& name, const Parameters& parameters) {
    // Must follow the order of the alternatives in `Value`, whose index picks the label.
    constexpr const char* typeNames[] = {"string", "int64", "double"};
    Json typed = Json::Object();
    for (const auto& [key, value] : parameters) {
        typed[key][typeNames[value.index()]] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    _journal.Write(Json::Object({{"event", name}, {"userId", _userId}, {"parameters", typed}}));
}

} // namespace Trelk
