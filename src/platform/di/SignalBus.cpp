/*
 * Finds a signal's channel by its type and raises the channel's event with an untyped pointer,
 * which the wrapper made in Subscribe casts back to the signal.
 */
#include "platform/di/SignalBus.h"

#include "platform/log/Log.h"

namespace Trelk {

const SignalBus::Channel& SignalBus::ChannelOf(const std::type_info& type) const {
    const auto found = _channels.find(type);
    if (found == _channels.end()) {
        throw std::logic_error(fmt::format("The signal {} has not been declared", TypeName(type)));
    }
    return found->second;
}

void SignalBus::Send(const std::type_info& type, const void* signal) const {
    const auto& channel = ChannelOf(type);
    // The warning stops nothing: the raise below happens either way.
    if (channel.Listeners == Subscriber::Expected && !channel.Fired.HasSubscribers()) {
        Log::Warning("The signal {} was fired without a subscriber", TypeName(type));
    }
    channel.Fired.Raise(signal);
}

} // namespace Trelk
