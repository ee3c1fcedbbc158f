#pragma once

#include <QImage>

namespace app {

/// The size that a picture of content/art was drawn at. A missing one warns and is empty.
QSizeF SpriteSize(const QString& name);
/// The picture stretched to that many pixels.
QImage RenderSprite(const QString& name, QSize pixels);
/// The name behind `<sprite=N>` in a sheet of content/sprite-sheets; a name is passed through.
QString SpriteInSheet(const QString& sheet, const QString& numberOrName);

} // namespace app
