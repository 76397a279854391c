#pragma once

#include "platform/json/Json.h"

namespace Trelk {

/// A file of JSON lines in the "reports" folder of the data directory: where a local kit puts what an outside
/// service would receive. A full file becomes "<name>.old" and a new one begins, so two files bound its size.
class Journal {
public:
    static constexpr std::size_t DefaultLimit = std::size_t{512} * 1024;

    explicit Journal(std::string_view name, std::size_t limitInBytes = DefaultLimit);

    /// Adds the time to the entry and appends it. A failure is a warning: a report never stops the game.
    void Write(Json entry) const;

    /// The entries of the current file, oldest first.
    std::vector<Json> Read() const;

private:
    std::string _path;
    std::size_t _limit;
};

} // namespace Trelk
