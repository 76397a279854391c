#pragma once

#include <optional>
#include <span>
#include <string>

namespace Trelk::Core::inline Utils {

/// What the program was started with.
struct CommandLine {
    static const char* const Usage;

    /// Raises `std::invalid_argument`, in one line, for what it does not understand.
    static CommandLine Parse(std::span<const char* const> arguments);

    bool WantsHelp = false;
    std::optional<std::string> ConfigurationFile;
    std::optional<std::string> DataDirectory;
    std::optional<std::string> Account;
    std::optional<std::string> Scene;
    std::optional<std::string> LaunchUrl;
};

} // namespace Trelk::Core::inline Utils
