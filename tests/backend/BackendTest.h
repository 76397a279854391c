#pragma once

#include "app/models/Configurations.h"
#include "app/utils/Timer.h"
#include "backend/clients/ApiClient.h"
#include "backend/clients/ApiTokenProvider.h"
#include "backend/factories/ErrorModalFactory.h"
#include "backend/utils/Harness.h"
#include "platform/async/Frame.h"
#include "platform/kits/Device.h"
#include "platform/log/Log.h"
#include "platform/net/Network.h"
#include "platform/time/Clock.h"
#include "support/LoggedErrors.h"

#include <gmock/gmock.h>

namespace Trelk::Core {

using namespace std::chrono_literals;

/// Keeps every request, and answers the oldest open one when the test says so.
class ScriptedHttp : public IHttpClient {
public:
    // Keeps answered requests as well, so a test can look at them afterwards; Open counts only
    // those still waiting.
    std::vector<HttpRequest> Requests;

    int Open() const { return static_cast<int>(_open.size()); }

    void Answer(int status, std::string body = "{}") {
        ASSERT_FALSE(_open.empty()) << "No request waits for an answer";
        // The source is copied and taken off the queue before it is completed, because completing
        // it may run code that starts the next request and so changes the queue.
        const auto request = _open.front();
        _open.pop_front();
        // Status 0 stands for a connection that failed. Among the others only 200 is a success, so
        // even 204 comes out as a protocol error.
        const auto failure = status == 0 ? HttpOutcome::ConnectionError : HttpOutcome::ProtocolError;
        request.SetResult({status == 200 ? HttpOutcome::Success : failure, status, std::move(body), "It failed"});
    }

private:
    // The lifetime token is ignored: a request whose caller has gone stays open and still takes
    // its turn in Answer.
    Task<HttpResponse> Start(HttpRequest request, const LifetimeToken&) override {
        Requests.push_back(std::move(request));
        return _open.emplace_back().GetTask();
    }

    std::deque<TaskSource<HttpResponse>> _open;
};

/// Error modals without a screen, each known as "headline: body".
class ModalShelf : public IErrorModalCanvas {
public:
    // Closed modals stay in the list and are merely skipped here, until Clear drops them.
    std::vector<std::string> Open() const {
        std::vector<std::string> texts;
        for (const Modal& modal : _modals) {
            if (modal.OnScreen.IsAlive()) {
                texts.push_back(modal.Text);
            }
        }
        return texts;
    }

    /// Closes the oldest one, if there is any.
    void Close() {
        const auto open = std::ranges::find_if(_modals, [](const Modal& modal) { return modal.OnScreen.IsAlive(); });
        if (open != _modals.end()) {
            open->Close();
        }
    }

    // Destroys the modals without raising OnClose, as when a scene takes its objects with it.
    void Clear() { _modals.clear(); }

private:
    struct Modal : IErrorView {
        explicit Modal(std::string text) : Text(std::move(text)) {}
        void Close() override {
            // Subscribers are called while this modal still counts as on screen; its presence ends
            // only afterwards.
            OnClose.Raise();
            OnScreen.End();
        }
        LifetimeToken Presence() const override { return OnScreen; }

        std::string Text;
        Lifetime OnScreen;
    };

    IErrorView& ShowError(const std::string& headline, const std::string& body) override {
        return _modals.emplace_back(headline + ": " + body);
    }
    IErrorView& ShowVersionError() override { return _modals.emplace_back("version"); }
    IErrorView& ShowMaintenance() override { return _modals.emplace_back("maintenance"); }

    // A list, because callers keep the returned references while more modals are added, and a
    // vector would move its elements as it grows.
    std::list<Modal> _modals;
};

/// The backend link over a scripted network, on a frozen clock.
class BackendTest : public testing::Test {
protected:
    BackendTest() {
        Clock::Freeze(DateTime(2030, 1, 1));
        Network::OverrideReachable(true);
        tokens.SetToken("first");
    }

    ~BackendTest() override {
        Clock::Release();
        Network::OverrideReachable({});
    }

    static void Pass(std::chrono::milliseconds time) {
        // The clock is moved before the frame, so that whatever the frame runs sees the new time.
        Clock::Advance(time);
        Frame::Step(time);
    }

    /// "Type: message" of a task's first failure.
    static std::string FailureOf(const AnyTask& task) {
        // Gives an empty text for a task that is still running, succeeded or was canceled.
        return task.IsFaulted() ? Describe(task.Failures().front()) : "";
    }

    // Parts come before those built on them: modals before the factory, the timer before the
    // harness, and the tokens, network and device before the client.
    ScriptedHttp http;
    ModalShelf modals;
    ErrorModalFactory factory{modals};
    Timer timer;
    Harness harness{timer};
    Device device;
    ApiTokenProvider tokens;
    ApiClient api{tokens, http, device};
    EndpointConfiguration endpoints{"ws://game.example", "http://game.example"};
};

} // namespace Trelk::Core
