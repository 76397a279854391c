#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Trelk::Core::inline Utils {

/// What the program was started with.
struct CommandLine {
    /// The whole of `--help`: the text of usage.txt beside this file, which ./run prints too.
    static const char* const Usage;

    /// Raises `std::invalid_argument`, in one line, for what it does not understand.
    static CommandLine Parse(std::span<const char* const> arguments);

    /// The folder that `--data-dir` names, or for a ready-made account one of its own inside the default folder, so
    /// that it never takes over the usual player's town. None keeps the default.
    std::optional<std::string> ChosenDataDirectory(std::string_view defaultDirectory) const;

    bool WantsHelp = false;
    std::optional<std::string> ConfigurationFile;
    std::optional<std::string> DataDirectory;
    std::optional<std::string> Account;
    std::optional<std::string> Scene;
    std::optional<std::string> LaunchUrl;
};

} // namespace Trelk::Core::inline Utils
