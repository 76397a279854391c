/*
 * Flattens a table of colour families into one entry per title and binds the result as a
 * RecipeTitleColorContainer. The table's order is kept, and the container relies on it for its
 * fallback.
 */
#include "ui/installers/RecipeTitleColorInstaller.h"

#include "platform/di/Container.h"
#include "ui/models/RecipeTitleColorContainer.h"

namespace Trelk::Core::inline Installers::RecipeTitleColorInstaller {

namespace {

// Titles that share one pair of colours, given as hex text.
struct Family {
    const char* Upper;
    const char* Lower;
    std::vector<const char*> Titles;
};

/// The first family also colours what is not listed.
const Family Families[] = {
    {"FFF1A8", "FFB52E", {"SAND", "COIN", "NECTAR", "LANTERN", "FUEL"}},
    {"F3CFA4", "C9824A", {"EARTH", "MUD"}},
    {"FFD0AE", "EE7F4B", {"CLAY", "COPPER"}},
    {"FFE27A", "F9593F", {"FIRE", "HEAT", "LAVA"}},
    {"D2F5FF", "3FAEF2", {"WATER", "SEAWATER", "CERAMICS", "GLASS", "OXYGEN", "FROST"}},
    {"DDF9B8", "4DBB55", {"ALGAE", "GAS"}},
    {"FFFFFF", "A9A2C8", {"STONE", "CEMENT", "STEEL", "SCREWS", "STEAM"}},
    {"F6DBFF", "B274EC", {"OIL", "CRYSTAL", "PETAL"}},
};

} // namespace

void InstallBindings(Container& container) {
    std::vector<RecipeTitleColor> colors;
    for (const Family& family : Families) {
        for (const char* title : family.Titles) {
            // MUD, for example, becomes {MUD, F3CFA4, C9824A}. SAND is pushed first, so it is the
            // entry that an unlisted title gets; a family put before it would change that colour.
            colors.push_back({title, Color::FromHex(family.Upper), Color::FromHex(family.Lower)});
        }
    }
    container.BindInstance(std::make_shared<RecipeTitleColorContainer>(std::move(colors)));
}

} // namespace Trelk::Core::inline Installers::RecipeTitleColorInstaller
