/*
 * Keeps a journal as a file of JSON lines and turns it over before it would pass its limit.
 */
#include "platform/kits/Journal.h"

#include "platform/log/Log.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "platform/time/Clock.h"

#include <filesystem>

namespace Trelk {

Journal::Journal(std::string_view name, std::size_t limitInBytes)
    : _path(DataPath(fmt::format("reports/{}.jsonl", name))), _limit(limitInBytes) {}

void Journal::Write(Json entry) const {
    entry["time"] = Clock::UtcNow().ToString();
    const std::string line = entry.ToString() + '\n';
    // Filesystem errors derive from `std::runtime_error`, so a failed size check or rename is
    // caught too.
    try {
        // With the default limit of 524288, a file of 524000 bytes and a line of 400 turn it over.
        if (Files::Exists(_path) && std::filesystem::file_size(_path) + line.size() > _limit) {
            std::filesystem::rename(_path, _path + ".old");
        }
        Files::Append(_path, line, Files::Access::OwnerOnly);
    } catch (const std::runtime_error& error) {
        Log::Warning("Could not write a report: {}", error.what());
    }
}

std::vector<Json> Journal::Read() const {
    std::vector<Json> entries;
    for (const auto& line : Split(Files::TryRead(_path).value_or(""), "\n")) {
        // A line that does not parse, such as one cut short, is skipped.
        if (auto entry = Json::TryParse(line)) {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

} // namespace Trelk
