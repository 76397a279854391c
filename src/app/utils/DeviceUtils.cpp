/*
 * Helpers that tell the platform, name the release, write the clipboard, pick a frame rate by
 * memory, read the launch link and open a support mail. They keep no state and work on what they
 * are given. A feedback mail is composed and escaped first, then SendEmail builds the link.
 */
#include "app/utils/DeviceUtils.h"

#include "app/utils/StringExtensions.h"
#include "platform/text/Regex.h"
#include "platform/text/Strings.h"
#include "platform/text/Url.h"

namespace Trelk::Core::inline Utils {

bool IsIOS(const Device& device) {
    return Regex("(?i)iphone|ios|ipad|ipod").IsMatch(device.OperatingSystem);
}

bool IsAndroid(const Device& device) {
    return ContainsIgnoreCase(device.OperatingSystem, "android");
}

std::string FormatReleaseId(std::string_view version, int buildNumber, std::string_view commitSha) {
    return fmt::format("{0}-{1}-{2}", version, buildNumber, Utf16Substring(commitSha, 0, 10));
}

std::string GetVersionString(const Device& device, const BuildConfigurationReferences& build) {
    return FormatReleaseId(device.ApplicationVersion, build.BuildNumber, build.CommitSha);
}

// An absent text leaves the clipboard as it was, while an empty one is still written.
void CopyToClipboard(Device& device, const std::optional<std::string>& text) {
    if (text) {
        device.SetClipboard(*text);
    }
}

PerformanceTier PerformanceTierHandler::GetDevicePerformanceTier(const Device& device) {
    // The upper bounds are included: 2048 MB is still Low and 4096 MB still Medium.
    if (device.SystemMemoryMb <= 2048) {
        return PerformanceTier::Low;
    }
    return device.SystemMemoryMb <= 4096 ? PerformanceTier::Medium : PerformanceTier::High;
}

int PerformanceTierHandler::GetTargetFrameRateByPerformanceTier(PerformanceTier tier) {
    return tier == PerformanceTier::Low || tier == PerformanceTier::Medium ? 30 : 60;
}

std::optional<std::string> WebUtils::GetQueryParameter(const Device& device, std::string_view name) {
    if (name.empty()) {
        throw std::invalid_argument("parameter name can't be empty");
    }
    // A launch link that cannot be parsed counts as having no parameters.
    const auto url = Url::TryParse(device.LaunchUrl);
    return url ? url->Parameter(name) : std::nullopt;
}

void EmailUtils::SendFeedbackEmail(Device& device, const LinksConfiguration& links, std::string_view userId,
                                   std::string_view version) {
    // Both parts are escaped here because SendEmail inserts them unchanged; a raw "&" in the
    // version would end the subject early.
    SendEmail(device, links, EscapeURLString(fmt::format("Player Feedback (UID: {}), version: {})", userId, version)),
              EscapeURLString("Hello Team,\n\nHere is my feedback:\n\n[Please provide screenshots if appropriate]"));
}

void EmailUtils::SendEmail(Device& device, const LinksConfiguration& links, std::string_view subject,
                           std::string_view body) {
    device.OpenUrl(fmt::format("mailto:{}?subject={}&body={}", links.SupportAddress, subject, body));
}

} // namespace Trelk::Core::inline Utils
