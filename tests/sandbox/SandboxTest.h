#pragma once

#include "platform/numerics/Uuid.h"
#include "platform/time/Clock.h"
#include "sandbox/account/Account.h"
#include "support/TestSandbox.h"

#include <gmock/gmock.h>

namespace Trelk::Sandbox {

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

    FrozenClock clock;
    TestSandbox sandbox;
};

} // namespace Trelk::Sandbox

#define EXPECT_REFUSED(statement, reason)                                                                              \
    EXPECT_THAT([&] { statement; }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(reason)))
