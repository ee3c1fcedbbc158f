#pragma once

#include <QImage>

#include <optional>

namespace app {

/// The size that an SVG drawing declares in the view box of its outermost element, if it does.
std::optional<QSizeF> DeclaredSize(const QByteArray& drawing);
/// The size that a picture of content/art was drawn at. A missing one warns and is empty.
QSizeF SpriteSize(const QString& name);
/// The picture stretched to that many pixels.
QImage RenderSprite(const QString& name, QSize pixels);
/// The name behind `<sprite=N>` in a sheet of content/sprite-sheets; a name is passed through.
QString SpriteInSheet(const QString& sheet, const QString& numberOrName);

} // namespace app
