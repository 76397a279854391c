#pragma once

#include "platform/engine/Component.h"

namespace Trelk::Core::inline Views {

/// Picks the calling code of a phone number, and takes over one that is typed into the number.
class PhoneCountryCodeDropdown : public Component {
public:
    std::string GetSelectedCountryCode() const;
    /// An unknown region selects the first row.
    void SetCountryByShortCode(std::string_view shortCode) const;

private:
    void Awake() override;
    void InitializeCountry() const;
    void SetLabel(int index) const;
    void OnPhoneNumberChanged(const std::string& value) const;

    Child<Dropdown> _countryDropdown{this, "countryDropdown"};
    Child<Text> _label{this, "label"};
    Child<InputField> _phoneInputField{this, "phoneInputField"};
};

} // namespace Trelk::Core::inline Views
