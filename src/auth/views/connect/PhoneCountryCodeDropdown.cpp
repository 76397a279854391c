/*
 * Keeps a country dropdown, its short label and a phone number field in step. A row index means
 * the same in the dropdown and in Countries(), because the options are added in table order. At
 * start the row comes from the device's culture; later a code typed or pasted into the number
 * selects its row and is cut from the field.
 */
#include "auth/views/connect/PhoneCountryCodeDropdown.h"

#include "auth/models/Countries.h"
#include "platform/text/Format.h"
#include "platform/text/Strings.h"

namespace Trelk::Core::inline Views {
namespace {

/// A shorter text could still grow into a longer code.
constexpr int LongestCode = 6;

/// The first of the rows with the longest code that the number starts with.
std::optional<int> RowOfNumber(std::string_view number) {
    // A code that is no prefix scores 0. If rows held +4 and +44, a number starting with +44 would
    // score 2 and 3, and the longer would win.
    const auto matchedLength = [&](const Country& country) {
        return number.starts_with(country.Code) ? country.Code.size() : 0;
    };
    const auto best = std::ranges::max_element(Countries(), {}, matchedLength);
    return matchedLength(*best) > 0 ? std::optional(static_cast<int>(best - Countries().begin())) : std::nullopt;
}

} // namespace

HALVORA_COMPONENT(PhoneCountryCodeDropdown);

void PhoneCountryCodeDropdown::Awake() {
    std::vector<std::string> options;
    for (const Country& country : Countries()) {
        options.push_back(fmt::format("{} {}", country.Name, country.Code));
    }
    _countryDropdown.SetOptions(options);
    // The label needs a text even if InitializeCountry leaves row 0 selected and no change is
    // reported.
    SetLabel(0);
    _countryDropdown.OnChanged(Life(), [this](int index) { SetLabel(index); });
    InitializeCountry();
    _phoneInputField.OnChanged(Life(), [this](const std::string& value) { OnPhoneNumberChanged(value); });
}

std::string PhoneCountryCodeDropdown::GetSelectedCountryCode() const {
    return std::string(Countries()[_countryDropdown.GetIndex()].Code);
}

void PhoneCountryCodeDropdown::SetCountryByShortCode(std::string_view shortCode) const {
    const auto found = std::ranges::find_if(
        Countries(), [&](const Country& country) { return EqualsIgnoreCase(country.ShortCode, shortCode); });
    _countryDropdown.SetIndex(found == Countries().end() ? 0 : static_cast<int>(found - Countries().begin()));
}

void PhoneCountryCodeDropdown::InitializeCountry() const {
    // For "en-US" the second part, "US", is looked up.
    const auto parts = Split(Culture::Current().Name, "-");
    SetCountryByShortCode(parts.size() > 1 ? parts[1] : "");
}

void PhoneCountryCodeDropdown::SetLabel(int index) const {
    const Country& country = Countries()[index];
    _label.SetText(fmt::format("{} {}", country.ShortCode, country.Code));
}

void PhoneCountryCodeDropdown::OnPhoneNumberChanged(const std::string& value) const {
    if (Utf16Length(value) < LongestCode) {
        return;
    }
    if (const auto row = RowOfNumber(value)) {
        _countryDropdown.SetIndex(*row);
        // The code was matched as a prefix, so this offset is within the text: with the code +44,
        // "+447911" leaves "7911".
        _phoneInputField.SetText(value.substr(Countries()[*row].Code.size()));
    }
}

} // namespace Trelk::Core::inline Views
