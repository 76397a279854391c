#pragma once

namespace Trelk {
class Container;
}

namespace Trelk::Core::inline Installers {

namespace ExchangeInstaller {
/// The rows of the exchange page.
void InstallBindings(Container& container);
}

namespace VaultInstaller {
/// The vault's tiles and perks, and the look of each slot.
void InstallBindings(Container& container);
}

namespace BankInstaller {
/// The rows of the bank.
void InstallBindings(Container& container);
}

} // namespace Trelk::Core::inline Installers
