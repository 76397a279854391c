#include "platform/world/Tilemap.h"
#include "platform/world/Camera.h"
#include "support/Stage.h"

#include <QImage>
#include <QTemporaryDir>

namespace Trelk::Testing {
namespace {

using namespace std::chrono_literals;

/// The painted terrain, drawn once in patches and once cell by cell: the two must look the same at every zoom.
class Tilemaps : public Stage {
protected:
    Tilemaps() {
        const Node root = Show("probes/TerrainDetail");
        _patched = root.FindDescendant("Patched");
        _cells = root.FindDescendant("Cells");
        _middle = _patched.FindDescendant("Ground").Require<Tilemap>()->CellToWorld({50, 45});
    }
    ~Tilemaps() override { EndApplication(); }

    /// Either terrain alone, at that zoom, once every drawing has come to rest.
    QImage Shown(const Node& terrain, float zoom) {
        _patched.SetActive(terrain == _patched);
        _cells.SetActive(terrain == _cells);
        Camera::Main().SetOrthographicSize(zoom);
        Camera::Main().SetPosition(_middle);
        Advance(0.5s);
        const QTemporaryDir folder;
        const QString path = folder.filePath("shown.png");
        App().SavePicture(path.toStdString());
        return QImage(path).convertToFormat(QImage::Format_ARGB32);
    }

    /// The share of pixels whose colour is found neither there nor a pixel away in the other picture: a drawing placed
    /// half a pixel apart may land a whole pixel apart, which no eye tells.
    static double Differing(const QImage& one, const QImage& other) {
        EXPECT_EQ(one.size(), other.size());
        const auto near = [](QRgb a, QRgb b) {
            return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b))}) <= 24;
        };
        qsizetype differing = 0;
        for (int y = 1; y + 1 < one.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(one.constScanLine(y));
            for (int x = 1; x + 1 < one.width(); ++x) {
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy) {
                    const auto* otherRow = reinterpret_cast<const QRgb*>(other.constScanLine(y + dy));
                    found = near(row[x], otherRow[x - 1]) || near(row[x], otherRow[x]) || near(row[x], otherRow[x + 1]);
                }
                differing += !found;
            }
        }
        return static_cast<double>(differing) / static_cast<double>(one.width() * one.height());
    }

    static int ShownItems(const Node& terrain) {
        int shown = 0;
        for (const char* layer : {"Ground", "Relief"}) {
            const auto children = terrain.FindDescendant(layer).Children();
            shown +=
                static_cast<int>(std::ranges::count_if(children, [](const Node& child) { return child.IsActive(); }));
        }
        return shown;
    }

    Node _patched;
    Node _cells;
    Vector3 _middle;
};

TEST_F(Tilemaps, ZoomedOutTheTerrainIsAFewPatchesThatLookLikeItsCells) {
    // From far out past the first view to closer in, so that the patches must also give way to cells again.
    const struct {
        float Zoom;
        bool Patched;
    } cases[] = {{9.6f, true}, {7.2f, true}, {4.8f, true}, {2.4f, false}, {1.2f, false}};
    for (const auto& [zoom, patched] : cases) {
        SCOPED_TRACE(zoom);
        const QImage cells = Shown(_cells, zoom);
        const int cellItems = ShownItems(_cells);
        const QImage patches = Shown(_patched, zoom);
        EXPECT_EQ(_patched.FindDescendant("Ground").Require<Tilemap>()->IsCoarse(), patched);
        // Where a cell is no whole number of pixels wide, a drawing may land a pixel away from where it lands alone,
        // and its smoothed outline then differs: never more than a sliver of the screen.
        EXPECT_LT(Differing(cells, patches), 0.015);
        if (patched) {
            EXPECT_LT(ShownItems(_patched) * 10, cellItems);
        } else {
            EXPECT_EQ(ShownItems(_patched), cellItems);
        }
    }
}

TEST_F(Tilemaps, ACellChangedWhileZoomedOutShowsInItsPatch) {
    auto desert = std::make_shared<Tile>();
    desert->Look = Sprite("map/desert");
    const QImage before = Shown(_patched, 9.6f);
    for (const Node& terrain : {_patched, _cells}) {
        const auto ground = terrain.FindDescendant("Ground").Require<Tilemap>();
        for (int x = 48; x <= 52; ++x) {
            ground->SetTile({x, 45}, desert);
        }
    }
    const QImage patches = Shown(_patched, 9.6f);
    EXPECT_GT(Differing(before, patches), 0.002);
    EXPECT_LT(Differing(Shown(_cells, 9.6f), patches), 0.002);
}

} // namespace
} // namespace Trelk::Testing
