#pragma once

#include <QImage>
#include <QSGRenderNode>

class QQuickWindow;

namespace app {

/// A picture for the software renderer. Qt's own image node resamples a picture whenever the stage
/// is scaled, which is slow and blurs it; this one copies it pixel for pixel. An item that is
/// itself scaled, as a pulse does, is resampled once for each size it takes and then copied; only
/// one that is turned, or a large one, is resampled in every frame.
class PictureNode : public QSGRenderNode {
public:
    explicit PictureNode(QQuickWindow& window) : window(window) {}

    void Show(const QImage& picture, const QRectF& where);

    void render(const RenderState* state) override;
    RenderingFlags flags() const override { return BoundedRectRendering; }
    /// With room for the move to the nearest pixel.
    QRectF rect() const override { return place.adjusted(-1, -1, 1, 1); }

private:
    /// The picture at that many pixels, made on first use.
    const QImage& Resized(QSize pixels);

    QQuickWindow& window;
    QImage image;
    QRectF place;
    /// The newest last.
    std::vector<QImage> resized;
};

} // namespace app
