#pragma once

namespace Trelk::Core::inline Views {

/// A panel or modal that a MessageViewCloser on its node can close.
class IMessageView {
public:
    virtual ~IMessageView() = default;
    virtual void Close() = 0;
};

} // namespace Trelk::Core::inline Views
