#pragma once

#include "platform/numerics/Uuid.h"
#include "platform/time/Clock.h"
#include "sandbox/account/Account.h"
#include "support/TestSandbox.h"

#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <future>
#include <memory>

namespace Trelk::Sandbox {

/// Holds the jobs of a sandbox's pool until it opens, and opens at the latest when it goes: declared after the
/// sandbox, it goes first, so that the sandbox never waits for a held job when it stops. What the jobs wait on is
/// shared with them, so that a job that reaches the gate, or wakes at it, after the gate has gone finds it open.
class Gate {
public:
    Gate() = default;
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    ~Gate() { Open(); }

    /// For `PoolLimits::BeforeWork`.
    std::function<void()> Hold() {
        return [state = _state] {
            ++state->Held;
            state->Opened.wait();
        };
    }
    /// The jobs that have reached the gate, open or not.
    int Held() const { return _state->Held; }
    void Open() {
        if (!_state->IsOpen.exchange(true)) {
            _state->Open.set_value();
        }
    }

private:
    struct State {
        std::promise<void> Open;
        std::shared_future<void> Opened = Open.get_future().share();
        std::atomic<int> Held = 0;
        std::atomic<bool> IsOpen = false;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

/// Plays against a sandbox on a frozen clock, without a client.
class SandboxTest : public testing::Test {
protected:
    /// Freezes the clock before the sandbox starts.
    struct FrozenClock {
        FrozenClock() { Clock::Freeze(DateTime(2031, 5, 4, 12)); }
        ~FrozenClock() { Clock::Release(); }
    };

    static Json Action(const std::string& type, Json::MemberList payload) {
        return Json::Object({{"id", Uuid::V7()},
                             {"actionType", type},
                             {"payload", Json::Object(std::move(payload))},
                             {"time", Clock::UtcNow().ToUnixMilliseconds()}});
    }

    Json Ingest(Json::ItemList actions) {
        const auto body = Json::Object({{"data", Json::Array(std::move(actions))}}).ToString();
        return Json::Parse(
            sandbox.SendAsPlayer({.Method = "POST", .Path = "/api/1/user-actions/ingest", .Body = body}).Body);
    }

    /// Sends one action now, and returns the account of the reply. A refusal is raised.
    Json Act(const std::string& type, Json::MemberList payload) {
        const auto reply = Ingest({Action(type, std::move(payload))});
        if (reply.Contains("error")) {
            throw std::runtime_error(reply.At("error").AsString());
        }
        return reply.At("data").At("account");
    }

    Json Mutate(const std::string& selection) {
        return sandbox.Query("mutation { " + selection + " }").Members().front().Value;
    }

    /// One field of the account.
    Json Fetch(const std::string& selection) {
        return sandbox.Query("{ account { " + selection + " } }").At("account").Members().front().Value;
    }

    void Change(const std::function<void(const Context&)>& work) { sandbox.As(sandbox.LatestPlayer(), work); }

    SandboxTest() = default;
    /// A sandbox on other content, or with other options.
    explicit SandboxTest(const ServerOptions& options) : sandbox(options) {}

    FrozenClock clock;
    TestSandbox sandbox;
};

} // namespace Trelk::Sandbox

#define EXPECT_REFUSED(statement, reason)                                                                              \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)))
