/*
 * Connects the device to the desktop through Qt and lets one process per data directory collect
 * the links of later launches. `ClaimDataDirectory` first knocks on a local socket as a client; if
 * nobody answers, it becomes the server there, and `ReceiveLink` raises `LinkActivated` for links
 * sent to it.
 */
#include "platform/kits/DesktopDevice.h"

#include "platform/async/Frame.h"
#include "platform/log/Log.h"
#include "platform/storage/Files.h"
#include "platform/text/Strings.h"
#include "platform/text/qt/QtText.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace Trelk {
namespace {

constexpr int PatienceMilliseconds = 1000;
constexpr long BytesPerMegabyte = 1024L * 1024;

/// In the user's own runtime folder, because a socket's path must be short and the data directory's may not be.
QString LinkSocketPath() {
    // Made absolute so that launches from different working directories arrive at the same socket
    // name.
    const std::string directory = QDir(ToQString(DataDirectory())).absolutePath().toStdString();
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           ToQString(fmt::format("/halvora-{:08x}", static_cast<uint32_t>(StableHash(directory))));
}

} // namespace

DesktopDevice::DesktopDevice() {
    OperatingSystem = (QSysInfo::kernelType() + ' ' + QSysInfo::kernelVersion()).toStdString();
    SystemMemoryMb = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) / BytesPerMegabyte);
}

// Defined here because `unique_ptr` needs the complete `QLocalServer` to delete it.
DesktopDevice::~DesktopDevice() = default;

bool DesktopDevice::ClaimDataDirectory() {
    const QString path = LinkSocketPath();
    QLocalSocket running;
    running.connectToServer(path);
    if (running.waitForConnected(PatienceMilliseconds)) {
        running.write(QByteArray::fromStdString(LaunchUrl));
        // The write is only buffered, so this sends it before the socket is destroyed on return.
        running.waitForBytesWritten(PatienceMilliseconds);
        return false;
    }

    // A socket file left behind by a crashed process would make `listen` fail.
    QLocalServer::removeServer(path);
    _links = std::make_unique<QLocalServer>();
    _links->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(_links.get(), &QLocalServer::newConnection, [this] { ReceiveLink(); });
    if (!_links->listen(path)) {
        Log::Warning("Links cannot reach the running game: {}", _links->errorString().toStdString());
    }
    // Also true when listening failed: the game still runs, only without links from later
    // launches.
    return true;
}

void DesktopDevice::ReceiveLink() {
    QLocalSocket* sender = _links->nextPendingConnection();
    // A link may arrive in parts, so it is read once the sender has disconnected.
    QObject::connect(sender, &QLocalSocket::disconnected, _links.get(), [this, sender] {
        if (const std::string link = sender->readAll().toStdString(); !link.empty()) {
            Guarded([&] { LinkActivated.Raise(link); });
        }
        // Deferred, as the socket is still emitting the signal that runs this handler.
        sender->deleteLater();
    });
}

std::string DesktopDevice::Clipboard() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void DesktopDevice::SetClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(ToQString(text));
}

void DesktopDevice::Open(const std::string& url) {
    if (!QDesktopServices::openUrl(QUrl(ToQString(url)))) {
        Log::Warning("The system has no program for opening the link");
    }
}

} // namespace Trelk
