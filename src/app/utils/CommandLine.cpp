/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, then checks the
 * account name once all are read. ChosenDataDirectory derives the data folder from that result.
 */
#include "app/utils/CommandLine.h"

#include "platform/text/Url.h"

#include <cctype>

namespace Trelk::Core::inline Utils {
namespace {

// Maps each option that takes a value to the member it fills; Parse handles them all through this
// table.
const std::map<std::string_view, std::optional<std::string> CommandLine::*> Options{
    {"--config", &CommandLine::ConfigurationFile},
    {"--data-dir", &CommandLine::DataDirectory},
    {"--account", &CommandLine::Account},
    {"--scene", &CommandLine::Scene},
};

} // namespace

CommandLine CommandLine::Parse(std::span<const char* const> arguments) {
    CommandLine parsed;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view argument = *next++;
        if (argument == "--help") {
            parsed.WantsHelp = true;
        } else if (const auto option = Options.find(argument); option != Options.end()) {
            if (next == arguments.end() || std::string_view(*next).empty()) {
                throw std::invalid_argument(fmt::format("{} needs a value", argument));
            }
            // A repeated option overwrites its earlier value, and the value is taken even if it
            // looks like an option.
            parsed.*option->second = *next++;
        } else if (!parsed.LaunchUrl && Url::TryParse(argument)) {
            // Only the first link is kept; a second one ends in the error below.
            parsed.LaunchUrl = argument;
        } else {
            throw std::invalid_argument(fmt::format("\"{}\" is not understood; try --help", argument));
        }
    }
    // The name becomes a folder's name.
    if (parsed.Account &&
        !std::ranges::all_of(*parsed.Account, [](unsigned char c) { return std::isalnum(c) || c == '-'; })) {
        throw std::invalid_argument(
            fmt::format("--account takes a name such as mid or late, not \"{}\"", *parsed.Account));
    }
    return parsed;
}

std::optional<std::string> CommandLine::ChosenDataDirectory(std::string_view defaultDirectory) const {
    if (DataDirectory || !Account) {
        return DataDirectory;
    }
    // A default of "saves" and the account "mid" give "saves/accounts/mid".
    return fmt::format("{}/accounts/{}", defaultDirectory, *Account);
}

} // namespace Trelk::Core::inline Utils
