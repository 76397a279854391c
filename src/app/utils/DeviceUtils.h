#pragma once

#include "app/models/Configurations.h"
#include "platform/kits/Device.h"

namespace Trelk::Core::inline Utils {

/// By the description of the operating system, so also true in a phone's browser.
bool IsIOS(const Device& device);
bool IsAndroid(const Device& device);

/// "1.4.2-317-0a1b2c3d4e": the version, the build and the start of the commit, as far as there is one.
std::string FormatReleaseId(std::string_view version, int buildNumber, std::string_view commitSha);
std::string GetVersionString(const Device& device, const BuildConfigurationReferences& build);

void CopyToClipboard(Device& device, const std::optional<std::string>& text);

enum class PerformanceTier { Low, Medium, High };

namespace PerformanceTierHandler {

PerformanceTier GetDevicePerformanceTier(const Device& device);
int GetTargetFrameRateByPerformanceTier(PerformanceTier tier);

} // namespace PerformanceTierHandler

namespace WebUtils {

/// A parameter of the link that started the application.
std::optional<std::string> GetQueryParameter(const Device& device, std::string_view name);

} // namespace WebUtils

namespace EmailUtils {

void SendFeedbackEmail(Device& device, const LinksConfiguration& links, std::string_view userId,
                       std::string_view version);
/// Opens a mail to the support address. Subject and body are already escaped.
void SendEmail(Device& device, const LinksConfiguration& links, std::string_view subject, std::string_view body);

} // namespace EmailUtils
} // namespace Trelk::Core::inline Utils
