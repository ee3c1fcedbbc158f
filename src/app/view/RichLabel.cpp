#include "app/view/RichLabel.h"

#include "app/view/PictureStore.h"

#include <QPainter>

#include <algorithm>

namespace app {
namespace {

constexpr qreal unbounded = 1e6;
constexpr qreal smallestType = 6;
/// In pixels: the toolkit stamps smaller letters from its cache of drawn ones.
constexpr qreal largestStampedType = 64;

} // namespace

RichLabel::RichLabel(QQuickItem* parent) : PaintedItem(parent) {
    connect(this, &RichLabel::contentChanged, this, &RichLabel::Reread);
}

void RichLabel::componentComplete() {
    PaintedItem::componentComplete();
    Reread();
}

void RichLabel::geometryChange(const QRectF& fresh, const QRectF& old) {
    PaintedItem::geometryChange(fresh, old);
    if (wrap && fresh.width() != old.width() && isComponentComplete()) {
        setImplicitHeight(std::ceil(layout.Arrange(typeSize, width()).height()));
    }
}

void RichLabel::Reread() {
    if (isComponentComplete()) {
        layout.SetText(text, literal, sheet);
        Measure();
        Invalidate();
    }
}

void RichLabel::Measure() {
    setImplicitWidth(std::ceil(layout.Arrange(typeSize, unbounded).width()));
    setImplicitHeight(std::ceil(layout.Arrange(typeSize, wrap ? width() : unbounded).height()));
}

RichLabel::Picture RichLabel::Paint() {
    qreal fitted = typeSize;
    QSizeF used = layout.Arrange(fitted, wrap ? width() : unbounded);
    while (fitted > smallestType &&
           (used.width() > width() + 0.5 || used.height() > height() + 2)) {
        used = layout.Arrange(fitted -= 1, wrap ? width() : unbounded);
    }
    if (used.isEmpty()) {
        return {};
    }

    const auto side = align == Qt::AlignLeft    ? ui::TextAlign::Left
                      : align == Qt::AlignRight ? ui::TextAlign::Right
                                                : ui::TextAlign::Center;
    const qreal margin = std::ceil(outline) + 3;
    const QSize pixels = PixelsFor(used + QSizeF(2 * margin, 2 * margin));
    const TextLayout::Style style{color, outlineColor, outline * fitted / typeSize, side};
    // Letters this large are filled as outlines rather than stamped from the type's cache, a few
    // milliseconds for each word, so their pictures are kept for the next start: those of the
    // view's own words, such as titles, and not those of a node, whose numbers may change often.
    // While a start draws, the view's own words at any size are kept as well, but for those with
    // digits: amounts and counts differ from one start to the next, and a picture written at every
    // start would cost more than it saves.
    const bool counts =
        std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
    QByteArray description;
    if (Node() == NodeProxy::Blank() && ((KeepingStartPictures() && !counts) ||
                                         layout.LargestType(Density()) >= largestStampedType)) {
        description = layout.Describe(style, Density());
    }
    if (!description.isEmpty()) {
        description += '\n' + QByteArray::number(margin);
    }
    QImage image =
        description.isEmpty() ? QImage() : PictureStore::Shared().FindPainted(description, pixels);
    if (image.isNull()) {
        image = Canvas(used + QSizeF(2 * margin, 2 * margin));
        QPainter painter(&image);
        painter.translate(std::round(margin * Density()), std::round(margin * Density()));
        layout.Paint(painter, style, Density());
        painter.end();
        if (!description.isEmpty()) {
            PictureStore::Shared().KeepPainted(description, image);
        }
    }

    const QPointF corner(std::round((width() - used.width()) * static_cast<int>(side) / 2) - margin,
                         std::round((height() - used.height()) / 2) - margin);
    return {image, {corner, QSizeF(image.size()) / Density()}};
}

} // namespace app
