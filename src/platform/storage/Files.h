#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Trelk {

/// A file that could not be read or written.
class FileException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A file of the `assets` folder beside the program. Raises `FileException` for an absolute path or one with "..".
std::string AssetPath(std::string_view relative);
/// Raises `FileException` when there is no such asset.
std::string ReadAsset(std::string_view relative);
/// The files directly in an asset folder, sorted, each as `AssetPath` takes it.
std::vector<std::string> ListAssets(std::string_view folder);

/// Where the player's files live, for the whole process. By default "halvora" in the user's data folder.
void SetDataDirectory(std::string directory);
std::string DataDirectory();
/// A file of the data directory, under the same rules as `AssetPath`.
std::string DataPath(std::string_view relative);
/// Where the program keeps what it can make again, shared by every data directory: "halvora" in the user's cache
/// folder.
std::string CacheDirectory();

/// Whole files. Failures raise `FileException`.
namespace Files {

enum class Access { Default, OwnerOnly };

bool Exists(const std::string& path);
std::string Read(const std::string& path);
/// Empty when there is no such file.
std::optional<std::string> TryRead(const std::string& path);
/// Leaves the old content or the new, never a mix. Missing folders are made.
void Write(const std::string& path, std::string_view content, Access access = Access::Default);
void Append(const std::string& path, std::string_view content, Access access = Access::Default);
/// A missing file is no failure.
void Delete(const std::string& path);
/// Renames a damaged file to a free name ending in ".damaged", which it returns.
std::string KeepAside(const std::string& path);

} // namespace Files
} // namespace Trelk
