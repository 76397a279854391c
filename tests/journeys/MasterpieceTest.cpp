#include "masterpieces/models/MasterpieceCollectionModel.h"
#include "sandbox/account/Account.h"
#include "state/models/AccountModel.h"
#include "support/TownMapGame.h"
#include "ui/models/PageModel.h"

namespace Trelk::Testing {
namespace {

using namespace Core;
using namespace std::chrono_literals;

class Masterpieces : public TownMapGame {
protected:
    std::shared_ptr<MasterpieceModel> TownMasterpiece() {
        for (const auto& masterpiece : Resolve<MasterpieceCollectionModel>().Masterpieces()) {
            if (!masterpiece->EventId) {
                return masterpiece;
            }
        }
        return nullptr;
    }

    void TapInWorld(std::string_view path) {
        const Vector3 position = WorldNode(Find(path)).Position();
        TapAt(MapCamera().GetCamera().WorldToScreenPoint(position));
        Step();
    }

    void OpenMap() {
        LookAtBase();
        TapInWorld("MasterpieceBuilding");
        Advance(3s);
    }
};

TEST_F(Masterpieces, TheTownBuildingOpensTheMapOfTheBuildUnderWay) {
    Launch("mid");
    ASSERT_TRUE(TownMasterpiece());
    OpenMap();
    SavePicture("masterpiece-map");

    EXPECT_EQ(Resolve<PageModel>().CurrentPage.Value(), Page::MASTERPIECE_MAP);
    EXPECT_EQ(TextOf("MasterpieceUI/Name"), TownMasterpiece()->Name.Value());
}

} // namespace
} // namespace Trelk::Testing
