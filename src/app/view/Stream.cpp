#include "app/view/Stream.h"

#include "app/view/PictureNode.h"
#include "app/view/Sprites.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <algorithm>

namespace app {

/// The stream's picture, drawn over a copy of what lies under it while it covers.
class StreamNode : public PictureNode {
public:
    using PictureNode::PictureNode;

    /// A picture under the stream, with its corner at that pixel of the window.
    struct Layer {
        QImage image;
        QPoint corner;

        bool operator==(const Layer& other) const {
            return image.cacheKey() == other.image.cacheKey() && corner == other.corner;
        }
    };

    /// Covers `area`, the item's own rect, whose pixels in the window are `pixels`, with the
    /// layers composed there; or, with no layers, does not cover.
    void Cover(std::vector<Layer> fresh, QRectF area, QRect pixels) {
        if (fresh == layers && pixels == QRect(corner, composite.size()) && area == item) {
            return;
        }
        layers = std::move(fresh);
        composite = Compose(pixels);
        corner = pixels.topLeft();
        covers = !composite.isNull();
        item = area;
        markDirty(DirtyMaterial);
    }

    /// The picture of the stream itself, as the item painted it last.
    qint64 shown = 0;

    RenderingFlags flags() const override {
        return Covering() ? BoundedRectRendering | OpaqueRendering : PictureNode::flags();
    }
    QRectF rect() const override { return covers ? item : PictureNode::rect(); }

    void render(const RenderState* state) override {
        if (Covering()) {
            QPainter& painter = Painter();
            painter.setOpacity(1);
            Copy(painter, *state, composite, corner);
        }
        PictureNode::render(state);
    }

private:
    bool Covering() const { return covers && inheritedOpacity() >= 1; }

    /// The layers as the window would show them there, or null if any pixel shows through.
    QImage Compose(QRect pixels) const {
        if (layers.empty() || pixels.isEmpty()) {
            return {};
        }
        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        for (const Layer& layer : layers) {
            painter.drawImage(layer.corner - pixels.topLeft(), layer.image);
        }
        painter.end();
        for (int row = 0; row < image.height(); ++row) {
            const auto* pixel = reinterpret_cast<const QRgb*>(image.constScanLine(row));
            if (!std::all_of(pixel, pixel + image.width(),
                             [](QRgb each) { return qAlpha(each) == 255; })) {
                return {};
            }
        }
        return image.convertToFormat(QImage::Format_RGB32);
    }

    std::vector<Layer> layers;
    QImage composite;
    QPoint corner;
    QRectF item;
    bool covers = false;
};

namespace {

/// True when every pixel of the picture that lies outside `kept`, in the picture's pixels, is
/// clear: a clip to `kept` then changes nothing.
bool ClearOutside(const QImage& picture, QRect kept) {
    if (picture.format() != QImage::Format_ARGB32_Premultiplied) {
        return false;
    }
    for (int row = 0; row < picture.height(); ++row) {
        const auto* pixel = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        for (int column = 0; column < picture.width(); ++column) {
            if (qAlpha(pixel[column]) != 0 && !kept.contains(column, row)) {
                return false;
            }
        }
    }
    return true;
}

/// The same, remembered for the last pictures and clips checked.
bool ClearOutside(const QImage& picture, QRect kept, std::vector<Stream::ClipCheck>& checked) {
    const auto known = std::ranges::find_if(checked, [&](const Stream::ClipCheck& each) {
        return each.picture == picture.cacheKey() && each.kept == kept;
    });
    if (known != checked.end()) {
        return known->clear;
    }
    if (checked.size() >= 8) {
        checked.erase(checked.begin());
    }
    return checked.emplace_back(picture.cacheKey(), kept, ClearOutside(picture, kept)).clear;
}

/// The opacity that an item is drawn with.
qreal OpacityOf(const QQuickItem& item) {
    qreal opacity = 1;
    for (const QQuickItem* each = &item; each; each = each->parentItem()) {
        opacity *= each->opacity();
    }
    return opacity;
}

/// Whether a picture placed by this transform, at this density of the window, is copied pixel for
/// pixel, as `PictureNode` copies it.
bool Copies(const QTransform& toWindow, qreal ratio, const QRectF& place, QSize pixels) {
    constexpr qreal roundingSlack = 0.6;
    if (toWindow.isRotating()) {
        return false;
    }
    const QSizeF wanted =
        QSizeF(place.width() * toWindow.m11(), place.height() * toWindow.m22()) * ratio;
    return std::abs(wanted.width() - pixels.width()) < roundingSlack &&
           std::abs(wanted.height() - pixels.height()) < roundingSlack;
}

} // namespace

Stream::Stream(QQuickItem* parent) : PaintedItem(parent) {
    connect(this, &Stream::moved, this, &QQuickItem::update);
}

void Stream::SetUnder(int layer, PaintedItem* item) {
    disconnect(watched[layer]);
    under[layer] = item;
    if (item) {
        // A picture under it that is painted anew is copied anew.
        watched[layer] = connect(item, &PaintedItem::painted, this, &QQuickItem::update);
    }
    update();
    emit underChanged();
}

void Stream::itemChange(ItemChange change, const ItemChangeData& data) {
    PaintedItem::itemChange(change, data);
    if (change != ItemSceneChange) {
        return;
    }
    disconnect(frames);
    if (data.window) {
        // A parent that moves, scales or scrolls moves what it copies with it, without telling it.
        frames = connect(data.window, &QQuickWindow::afterAnimating, this, [this] {
            if (isVisible() && itemTransform(nullptr, nullptr) != drawnAt) {
                update();
            }
        });
    }
}

Stream::Picture Stream::Paint() {
    const QSizeF natural = SpriteSize(name);
    if (natural.isEmpty() || pictureSize.isEmpty()) {
        return {};
    }
    QRectF place({}, natural.scaled(pictureSize, Qt::KeepAspectRatio));
    place.moveCenter(QRectF({}, pictureSize).center());
    return {RenderSprite(name, PixelsFor(place.size())), place};
}

QSGNode* Stream::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const Picture& own = Painted();
    if (own.image.isNull()) {
        delete old;
        return nullptr;
    }
    const QRectF moved = own.place.translated(offset, 0);
    if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::Software) {
        auto* drawn = static_cast<QSGImageNode*>(old);
        if (!drawn || std::exchange(uploaded, own.image.cacheKey()) != own.image.cacheKey()) {
            delete drawn;
            drawn = window()->createImageNode();
            drawn->setTexture(window()->createTextureFromImage(own.image));
            drawn->setOwnsTexture(true);
            drawn->setFiltering(QSGTexture::Linear);
            drawn->setSourceRect(own.image.rect());
        }
        drawn->setRect(moved);
        return drawn;
    }

    auto* node = old ? static_cast<StreamNode*>(old) : new StreamNode(*window());
    if (std::exchange(node->shown, own.image.cacheKey()) != own.image.cacheKey()) {
        node->Show(own.image, moved);
    } else {
        node->MoveTo(moved);
    }

    // What lies under it is copied only while each picture would be copied as it stands, at full
    // opacity, and nothing that clips it cuts a pixel that shows.
    const qreal ratio = window()->effectiveDevicePixelRatio();
    const QTransform toWindow = itemTransform(nullptr, nullptr);
    drawnAt = toWindow;
    std::vector<StreamNode::Layer> layers;
    bool copied = OpacityOf(*this) >= 1 && Copies(toWindow, ratio, own.place, own.image.size());
    for (const QPointer<PaintedItem>& each : std::as_const(under)) {
        if (!copied) {
            break;
        }
        if (!each || !each->isVisible()) {
            continue;
        }
        const Picture& below = each->Painted();
        const QTransform itsToWindow = each->itemTransform(nullptr, nullptr);
        copied = !below.image.isNull() && OpacityOf(*each) >= 1 &&
                 Copies(itsToWindow, ratio, below.place, below.image.size());
        const QPoint corner = (itsToWindow.map(below.place.topLeft()) * ratio).toPoint();
        for (const QQuickItem* clipping = each->parentItem(); copied && clipping;
             clipping = clipping->parentItem()) {
            if (clipping->clip() && clipping->isAncestorOf(this) == false) {
                const QRectF kept =
                    clipping->itemTransform(nullptr, nullptr).mapRect(clipping->boundingRect());
                const QRect inPicture = QRectF(kept.topLeft() * ratio, kept.size() * ratio)
                                            .toRect()
                                            .translated(-corner);
                copied = ClearOutside(below.image, inPicture, checked);
            }
        }
        layers.push_back({below.image, corner});
    }
    const QRectF area = toWindow.mapRect(boundingRect());
    const QRect pixels = QRectF(area.topLeft() * ratio, area.size() * ratio).toAlignedRect();
    node->Cover(copied ? std::move(layers) : std::vector<StreamNode::Layer>{}, boundingRect(),
                pixels);
    return node;
}

} // namespace app
