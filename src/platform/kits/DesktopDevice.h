#pragma once

#include "platform/kits/Device.h"

class QLocalServer;

namespace Trelk {

/// This computer, with its real clipboard, browser and mail program. It needs a running Application.
class DesktopDevice : public Device {
public:
    DesktopDevice();
    ~DesktopDevice() override;

    /// Becomes the one game of this data directory, which later launches hand their links to. False when another
    /// is that already; it has then been handed the launch URL.
    bool ClaimDataDirectory();

    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;

private:
    void Open(const std::string& url) override;
    void ReceiveLink();

    std::unique_ptr<QLocalServer> _links;
};

} // namespace Trelk
