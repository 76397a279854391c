/*
 * Filters links by their scheme before the virtual `Open` gets them.
 */
#include "platform/kits/Device.h"

#include "platform/log/Log.h"
#include "platform/text/Strings.h"

namespace Trelk {

void Device::OpenUrl(const std::string& url) {
    const std::string lowered = ToLower(url);
    if (lowered.starts_with("https://") || lowered.starts_with("http://") || lowered.starts_with("mailto:")) {
        // Passes the original text, since a path may depend on case.
        Open(url);
    } else {
        Log::Warning("Refused to open a link that is not http, https or mailto");
    }
}

} // namespace Trelk
