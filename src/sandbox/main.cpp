/*
 * Reads the command line into ServerOptions, starts a Server with them and sleeps until SIGINT or
 * SIGTERM arrives. The exit code is 0 after a normal stop or --help, 2 for arguments that cannot
 * be read and 1 for an exception, whose text goes to stderr.
 */
#include "platform/storage/Files.h"
#include "sandbox/Server.h"

#include <charconv>
#include <csignal>

namespace {

constexpr auto Usage = R"(usage: halvora-sandbox [--data DIRECTORY] [--port PORT] [--account new|mid|late]
Serves Halvora's backend on the loopback interface until it is interrupted.
  --data      where the state is kept (default: "shared-sandbox" in the game's data directory)
  --port      the port to listen on (default: a free one)
  --account   the ready-made account that new players start from (default: new)
)";

// Parsing into a uint16_t refuses empty text, a sign and anything above 65535, and comparing `end`
// refuses trailing text: "8080" passes, "80a" and "70000" do not. `port` is overwritten even on
// failure, so use it only when this returns true.
bool ReadPort(const std::string& text, int& port) {
    std::uint16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    port = value;
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<Trelk::Sandbox::ServerOptions> ReadOptions(const std::vector<std::string>& arguments) {
    Trelk::Sandbox::ServerOptions options{.DataDirectory = Trelk::DataPath("shared-sandbox")};
    for (std::size_t index = 0; index < arguments.size(); index += 2) {
        // Options come in pairs, so a name without a value is refused. A lone --help ends here
        // too.
        if (index + 1 == arguments.size()) {
            return std::nullopt;
        }
        const auto& name = arguments[index];
        const auto& value = arguments[index + 1];
        if (name == "--data") {
            options.DataDirectory = value;
        } else if (name == "--account") {
            options.Account = value;
        } else if (name != "--port" || !ReadPort(value, options.Port)) {
            return std::nullopt;
        }
    }
    return options;
}

void Serve(const Trelk::Sandbox::ServerOptions& options) {
    // Blocked before the server's thread starts, so that only the wait below receives them.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const Trelk::Sandbox::Server server(options);
    fmt::print("Listening on {}, with the state in {}\n", server.HttpUrl(), options.DataDirectory);
    // Output to a pipe is fully buffered: unflushed, the line could stay unseen while the server
    // runs.
    std::fflush(stdout);
    int received = 0;
    // The server is destroyed when this wait returns.
    sigwait(&stops, &received);
}

} // namespace

int main(int count, char** values) {
    const std::vector<std::string> arguments(values + 1, values + count);
    try {
        const auto options = ReadOptions(arguments);
        if (!options) {
            // ReadOptions accepts an empty list, so after a refusal front() exists.
            const bool wasAsked = arguments.front() == "--help";
            std::fputs(Usage, wasAsked ? stdout : stderr);
            return wasAsked ? 0 : 2;
        }
        Serve(*options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "halvora-sandbox: {}\n", error.what());
        return 1;
    }
}
