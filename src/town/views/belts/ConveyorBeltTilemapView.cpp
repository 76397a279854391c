/*
 * Applies the component macro to the three tile map types from the header.
 */
#include "town/views/belts/ConveyorBeltTilemapView.h"

namespace Trelk::Core::inline Views {

HALVORA_COMPONENT(ConveyorBeltTilemapCoordinates);
HALVORA_COMPONENT(ConveyorBeltTilemapView);
HALVORA_COMPONENT(ClearConveyorBeltTilemap);

} // namespace Trelk::Core::inline Views
