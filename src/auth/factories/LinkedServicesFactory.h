#pragma once

#include "auth/views/wallets/LinkedServiceRow.h"

namespace Trelk::Core::inline Factories {

struct LinkedServicesContainer {
    Template LinkedServiceRowPrefab;
};

/// Makes the rows of the wallet modal.
class LinkedServicesFactory {
public:
    LinkedServicesFactory(LinkedServicesContainer templates, Container& container)
        : _templates(std::move(templates)), _container(container) {}

    Ref<LinkedServiceRow> CreateLinkedServiceRow(const Node& parent) const {
        return _templates.LinkedServiceRowPrefab.Instantiate<LinkedServiceRow>(_container, parent);
    }

private:
    LinkedServicesContainer _templates;
    Container& _container;
};

} // namespace Trelk::Core::inline Factories
