#pragma once

#include "platform/graphics/Sprite.h"
#include "platform/graphics/qt/RasterItem.h"

#include <QVariantList>

namespace Trelk {

/// `Mosaic` in templates: many drawings painted together into one picture, so that a field of small tiles is a single
/// item on the screen. Each piece names a drawing and the point of the item where the drawing's origin lies; pieces are
/// painted in their order, and what reaches past the item's edges is cut off.
class MosaicItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QVariantList pieces READ Pieces WRITE SetPieces NOTIFY piecesChanged)

public:
    explicit MosaicItem(QQuickItem* parent = nullptr);

    QVariantList Pieces() const;
    /// Records of `source` and `x`, `y`.
    void SetPieces(const QVariantList& pieces);

signals:
    void piecesChanged();

private:
    struct Piece {
        Sprite Look;
        QRectF Frame;
    };

    QRectF PaintedArea() override;
    RasterKey Key() override;
    void Paint(QPainter& painter) override;
    bool IsBackdrop() const override { return true; }

    std::vector<Piece> _pieces;
    QVariantList _given;
};

} // namespace Trelk
