/*
 * Draws an SVG onto a transparent image and encodes that as PNG in memory.
 */
#include "platform/graphics/Png.h"

#include <QBuffer>
#include <QSvgRenderer>

namespace Trelk {

std::string RenderPng(const std::string& svg, int scale) {
    QSvgRenderer drawing(QByteArray::fromStdString(svg));
    QImage image(drawing.defaultSize() * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The painter lives in its own block, so that it has finished before the image is saved.
        QPainter painter(&image);
        drawing.render(&painter);
    }
    QBuffer file;
    image.save(&file, "PNG");
    return file.data().toStdString();
}

} // namespace Trelk
