/*
 * Turns relative names into paths inside the asset or data folder, and reads, writes, renames and
 * deletes files through Qt. Names pass through Inside, which refuses those that could lead out of
 * the folder, while the functions in Files take full paths as given. Failed file operations go
 * through Check and become a FileException with Qt's reason. The data folder is shared state
 * behind a mutex; a path built earlier does not follow a later SetDataDirectory, so the folder has
 * to be set first.
 */
#include "platform/storage/Files.h"

#include "platform/text/Strings.h"
#include "platform/text/qt/QtText.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <fmt/format.h>

#include <filesystem>
#include <mutex>

namespace Trelk {
namespace {

std::mutex dataDirectoryMutex;
std::string dataDirectory;

std::string Inside(const std::string& folder, std::string_view relative) {
    const auto steps = Split(relative, "/");
    // Only a whole step of ".." is refused: "a/../b" raises, though it would stay inside, while
    // "a..b" passes. A zero character would cut the path short when it reaches the system.
    if (relative.starts_with('/') || relative.find('\0') != std::string_view::npos ||
        std::ranges::count(steps, "..") > 0) {
        throw FileException(fmt::format("\"{}\" leaves its folder", relative));
    }
    return fmt::format("{}/{}", folder, relative);
}

void Check(bool succeeded, std::string_view action, const QFileDevice& file) {
    if (!succeeded) {
        throw FileException(
            fmt::format("Cannot {} {}: {}", action, file.fileName().toStdString(), file.errorString().toStdString()));
    }
}

void Store(QFileDevice& file, QIODevice::OpenMode mode, std::string_view content, Files::Access access) {
    // The result is not checked: if the folder could not be made, opening the file fails and
    // reports it.
    QDir().mkpath(QFileInfo(file.fileName()).path());
    Check(file.open(mode), "write", file);
    // Comes before the write, so that the new content is not readable by others even for a moment.
    if (access == Files::Access::OwnerOnly) {
        Check(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner), "protect", file);
    }
    // A short write counts as a failure. The flush brings out errors such as a full disk here,
    // where they can still be raised, and not at closing.
    Check(file.write(ToQByteArray(content)) == std::ssize(content) && file.flush(), "write", file);
}

} // namespace

std::string AssetPath(std::string_view relative) {
    // Found once, from the running executable, so the working directory does not matter:
    // /opt/app/bin gives /opt/app/assets.
    static const std::string assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    return Inside(assets, relative);
}

std::string ReadAsset(std::string_view relative) {
    return Files::Read(AssetPath(relative));
}

std::vector<std::string> ListAssets(std::string_view folder) {
    std::vector<std::string> files;
    for (const QString& name : QDir(ToQString(AssetPath(folder))).entryList(QDir::Files, QDir::Name)) {
        // The folder is put back in front, so each result can be passed straight to ReadAsset.
        files.push_back(TrimEnd(folder, "/") + "/" + name.toStdString());
    }
    return files;
}

void SetDataDirectory(std::string directory) {
    const std::lock_guard lock(dataDirectoryMutex);
    dataDirectory = std::move(directory);
}

std::string DataDirectory() {
    const std::lock_guard lock(dataDirectoryMutex);
    // An empty directory means none was set, and the user's standard data folder is used.
    if (dataDirectory.empty()) {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/halvora";
    }
    return dataDirectory;
}

std::string DataPath(std::string_view relative) {
    return Inside(DataDirectory(), relative);
}

std::string CacheDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).toStdString() + "/halvora";
}

namespace Files {

bool Exists(const std::string& path) {
    return QFile::exists(ToQString(path));
}

std::string Read(const std::string& path) {
    QFile file(ToQString(path));
    Check(file.open(QIODevice::ReadOnly), "read", file);
    const QByteArray content = file.readAll();
    // readAll has no failure result of its own, so an error midway shows only here.
    Check(file.error() == QFile::NoError, "read", file);
    return content.toStdString();
}

std::optional<std::string> TryRead(const std::string& path) {
    return Exists(path) ? std::optional(Read(path)) : std::nullopt;
}

void Write(const std::string& path, std::string_view content, Access access) {
    // Writes to a temporary file that replaces the old one at commit; a failure before that leaves
    // the old content in place.
    QSaveFile file(ToQString(path));
    Store(file, QIODevice::WriteOnly, content, access);
    Check(file.commit(), "write", file);
}

void Append(const std::string& path, std::string_view content, Access access) {
    QFile file(ToQString(path));
    Store(file, QIODevice::Append, content, access);
}

void Delete(const std::string& path) {
    QFile file(ToQString(path));
    // A file that does not exist counts as deleted.
    Check(!file.exists() || file.remove(), "delete", file);
}

std::string KeepAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // Earlier damaged copies are kept: after "x.damaged" come "x.2.damaged" and "x.3.damaged".
    for (int number = 2; Exists(aside); ++number) {
        aside = fmt::format("{}.{}.damaged", path, number);
    }
    QFile file(ToQString(path));
    Check(file.rename(ToQString(aside)), "rename", file);
    return aside;
}

} // namespace Files
} // namespace Trelk
