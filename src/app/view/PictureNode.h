#pragma once

#include <QImage>
#include <QSGRenderNode>

class QQuickWindow;

namespace app {

/// A picture for the software renderer. Qt's own image node resamples a picture whenever the stage
/// is scaled, which is slow and blurs it; this one copies it pixel for pixel unless the item itself
/// is scaled or turned.
class PictureNode : public QSGRenderNode {
public:
    explicit PictureNode(QQuickWindow& window) : window(window) {}

    void Show(const QImage& picture, const QRectF& where);

    void render(const RenderState* state) override;
    RenderingFlags flags() const override { return BoundedRectRendering; }
    /// With room for the move to the nearest pixel.
    QRectF rect() const override { return place.adjusted(-1, -1, 1, 1); }

private:
    QQuickWindow& window;
    QImage image;
    QRectF place;
};

} // namespace app
