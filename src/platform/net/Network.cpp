/*
 * Keeps process-wide network state in plain globals without a lock: a forced answer, whether the
 * server is local, and a count that Flight objects raise and lower. PumpUntil runs Qt's event loop
 * in place while it waits, so handlers run inside the call.
 */
#include "platform/net/Network.h"

#include "platform/text/qt/QtText.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QNetworkInterface>
#include <QTimer>
#include <QUrl>

namespace Trelk::Network {
namespace {

std::optional<bool> reachableOverride;
bool serverIsLocal = false;
int inFlight = 0;

bool LeadsOutside(const QNetworkInterface& interface) {
    return interface.flags().testFlag(QNetworkInterface::IsRunning) &&
           !interface.flags().testFlag(QNetworkInterface::IsLoopBack) && !interface.addressEntries().isEmpty();
}

} // namespace

bool IsReachable() {
    // Wins over everything, even a local server.
    if (reachableOverride) {
        return *reachableOverride;
    }
    return serverIsLocal || std::ranges::any_of(QNetworkInterface::allInterfaces(), LeadsOutside);
}

void UseServer(std::string_view url) {
    const QString host = QUrl(ToQString(url)).host();
    serverIsLocal = host == u"localhost" || QHostAddress(host).isLoopback();
}

void OverrideReachable(std::optional<bool> reachable) {
    reachableOverride = reachable;
}

int InFlight() {
    return inFlight;
}

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds patience) {
    if (condition()) {
        return true;
    }
    const QDeadlineTimer deadline(patience);
    // The condition may depend on another thread, whose progress is no event here.
    QTimer heartbeat;
    // Waiting for events can block without end, so this 2 ms tick also lets the deadline be
    // checked.
    heartbeat.start(2);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (condition()) {
            return true;
        }
    }
    return false;
}

Flight::Flight() {
    ++inFlight;
}

Flight::~Flight() {
    --inFlight;
}

} // namespace Trelk::Network
