#include "app/view/PictureNode.h"

#include <QPainter>
#include <QRegion>
#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace app {
namespace {

/// Opens the copy of a picture into the window's parts to the test.
struct Copier : PictureNode {
    using PictureNode::Copy;
};

/// A premultiplied picture in runs of clear, opaque and translucent pixels, the translucent ones
/// passing through every alpha, and runs of every length so that they start and end anywhere
/// within a step of several pixels.
QImage Picture(QSize pixels, std::mt19937& draw) {
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_int_distribution<int> length(1, 19);
    int alpha = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < pixels.width();) {
            const int run = kind(draw);
            for (int end = std::min(pixels.width(), x + length(draw)); x < end; ++x) {
                const int a = run == 0 ? 0 : run == 1 ? 255 : (alpha++ % 256);
                row[x] = qPremultiply(qRgba(byte(draw), byte(draw), byte(draw), a));
            }
        }
    }
    return picture;
}

/// A window's picture of that format, its pixels at random, with that many pixels a unit.
QImage Window(QImage::Format format, int ratio, std::mt19937& draw) {
    QImage window = Picture(QSize(83, 61), draw).convertToFormat(format);
    window.setDevicePixelRatio(ratio);
    return window;
}

/// The picture copied into each part of the window, in its units, by the painter itself.
void PaintedCopy(QImage& window, const QRegion& parts, const QImage& picture, QPoint corner) {
    QPainter painter(&window);
    const qreal ratio = window.devicePixelRatio();
    for (const QRect& part : parts) {
        painter.setTransform({});
        painter.setClipRect(part);
        painter.scale(1 / ratio, 1 / ratio);
        painter.drawImage(corner, picture);
    }
}

/// Where the two first differ, for the message.
std::string FirstDifference(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return "at " + std::to_string(x) + ", " + std::to_string(y) + ": " +
                       QString::number(a.pixel(x, y), 16).toStdString() + " against " +
                       QString::number(b.pixel(x, y), 16).toStdString();
            }
        }
    }
    return "nowhere";
}

TEST(PictureCopyTest, BlendsPicturesIntoTheWindowAsThePainterDoes) {
    std::mt19937 draw(16);
    std::uniform_int_distribution<int> offset(-9, 9);
    for (const bool wide : {true, false}) {
        const bool wider = PictureNode::BlendInWideSteps(wide);
        for (const QImage::Format format :
             {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32}) {
            for (const int ratio : {1, 2}) {
                for (const bool opaque : {false, true}) {
                    for (int round = 0; round < 6; ++round) {
                        const QImage window = Window(format, ratio, draw);
                        QImage picture = Picture(QSize(37 + round, 29), draw);
                        if (opaque) {
                            picture = picture.convertToFormat(QImage::Format_RGB32);
                        }
                        // Parts that start and end off any step, some reaching past the window,
                        // and a corner that may lie off it.
                        QRegion parts;
                        for (int i = 0; i < 3; ++i) {
                            parts += QRect(offset(draw) + 9 * i, offset(draw) + 5 * i,
                                           11 + 3 * i + offset(draw), 9 + offset(draw));
                        }
                        parts += QRect(30 / ratio, 20 / ratio, 60, 50);
                        const QPoint corner(3 * offset(draw), 2 * offset(draw) + 6 * round);

                        QImage painted = window;
                        PaintedCopy(painted, parts, picture, corner);
                        QImage blended = window;
                        {
                            QPainter painter(&blended);
                            ASSERT_TRUE(PictureNode::BlendsItself(painter, picture));
                            Copier::Copy(painter, parts, picture, corner);
                        }
                        EXPECT_EQ(blended, painted)
                            << FirstDifference(blended, painted) << (wider ? ", wide steps" : "")
                            << ", window " << (format == QImage::Format_RGB32 ? "opaque" : "clear")
                            << ", " << ratio << " pixels a unit, "
                            << (opaque ? "opaque" : "translucent") << " picture, round " << round;
                    }
                }
            }
        }
    }
    PictureNode::BlendInWideSteps(true);
}

TEST(PictureCopyTest, LeavesToThePainterWhatItWouldNotJustBlend) {
    std::mt19937 draw(61);
    const QImage picture = Picture(QSize(30, 20), draw);
    const QRegion parts(QRect(2, 3, 40, 30));
    const struct {
        const char* what;
        std::function<void(QPainter&)> set;
    } cases[] = {
        {"faded", [](QPainter& painter) { painter.setOpacity(0.5); }},
        {"another blending",
         [](QPainter& painter) { painter.setCompositionMode(QPainter::CompositionMode_Multiply); }},
    };
    for (const auto& each : cases) {
        const QImage window = Window(QImage::Format_ARGB32_Premultiplied, 1, draw);
        QImage painted = window;
        {
            QPainter painter(&painted);
            each.set(painter);
            painter.setClipRect(parts.boundingRect());
            painter.drawImage(QPoint(5, 4), picture);
        }
        QImage copied = window;
        {
            QPainter painter(&copied);
            each.set(painter);
            EXPECT_FALSE(PictureNode::BlendsItself(painter, picture)) << each.what;
            Copier::Copy(painter, parts, picture, QPoint(5, 4));
        }
        EXPECT_EQ(copied, painted) << each.what;
    }
    // A picture whose pixels are not premultiplied, and a window of two and a half pixels a unit.
    QImage window = Window(QImage::Format_ARGB32_Premultiplied, 1, draw);
    {
        QPainter painter(&window);
        EXPECT_TRUE(PictureNode::BlendsItself(painter, picture));
        EXPECT_FALSE(
            PictureNode::BlendsItself(painter, picture.convertToFormat(QImage::Format_ARGB32)));
    }
    window.setDevicePixelRatio(2.5);
    QPainter painter(&window);
    EXPECT_FALSE(PictureNode::BlendsItself(painter, picture));
}

} // namespace
} // namespace app
