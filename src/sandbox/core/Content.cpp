/*
 * Loads content files as JSON from one directory and keeps a hash of each text, from which one
 * checksum covers all that was read.
 */
#include "sandbox/core/Content.h"

#include "platform/crypto/Hashing.h"
#include "platform/storage/Files.h"

namespace Trelk::Sandbox {
namespace {

std::string HashOf(std::string_view text) {
    return ToBase64Url(Crypto::Sha256(AsBytes(text)));
}

} // namespace

Json Content::Read(const std::string& file) {
    const auto text = Files::TryRead(_directory + "/" + file);
    if (!text) {
        throw ContentError(fmt::format("{}: is missing from {}", file, _directory));
    }
    _hashes[file] = HashOf(*text);
    return Json::Parse(*text);
}

// The map is sorted by file name, so the order of reading doesn't matter.
std::string Content::Checksum() const {
    return HashOf(ToJson(_hashes).ToString());
}

} // namespace Trelk::Sandbox
