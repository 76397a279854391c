/*
 * Waits for the announcement modal under the canvas, gives it a second, then clicks its close
 * button.
 */
#include "bots/utils/TestsUiUtils.h"

#include "bots/utils/GameplayTestUtils.h"

namespace Trelk::Core::inline Utils::TestsUiUtils {

Task<> WaitForAnnouncementModalAndCloseIt(LifetimeToken owner) {
    co_await GameplayTestUtils::WaitForSceneObjectToAppear("ModalCanvas", owner);
    const Node modal = co_await GameplayTestUtils::WaitForSceneObjectToAppear("AnnouncementModal(Clone)", owner);
    // Searches under the modal alone, so an object named "Close" elsewhere in the scene is not
    // picked.
    const Node close = TestsSceneObjectUtils::FindObjectInHierarchy(modal, "Close");
    co_await Delay(Seconds(1), owner);
    co_await GameplayTestUtils::ClickButton("Close announcement", close, owner);
}

} // namespace Trelk::Core::inline Utils::TestsUiUtils
