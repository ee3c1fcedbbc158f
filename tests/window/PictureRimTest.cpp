#include "SceneTest.h"
#include "app/view/PaintedItem.h"

#include <QPainter>

#include <cmath>
#include <functional>

namespace app {
namespace {

/// Outlined texts side by side, their clear rims overlapping, and a plate and a sprite, on a stage
/// that may be scaled and shifted off whole pixels, as a pulse or a sliding window does.
constexpr char scene[] = R"(
import QtQuick
import Verdona

Item {
    id: scene
    property real zoom: 1
    property real shift: 0
    property string first: "12,345"
    width: 300
    height: 120

    Rectangle { anchors.fill: parent; color: "#806040" }
    Item {
        x: 6 + scene.shift
        y: 4 + scene.shift
        scale: scene.zoom
        transformOrigin: Item.TopLeft

        RichLabel { objectName: "first"; x: 0; y: 4; width: 90; height: 30; size: 22; outline: 2.4; align: Qt.AlignRight; text: scene.first }
        RichLabel { objectName: "second"; x: 94; y: 4; width: 90; align: Qt.AlignLeft; height: 30; size: 22; outline: 2.4; text: "678" }
        Plate { x: 4; y: 50; width: 120; height: 34; color: "#e0a020"; radius: 12; outline: 2.5; lip: 3; glossy: true }
        Sprite { x: 150; y: 44; width: 44; height: 44; name: "icons/hand" }
    }
}
)";

class PictureRimTest : public SceneTest {
protected:
    void TearDown() override { PaintedItem::SetDensity(1); }

    QImage Draw() {
        PaintedItem::PaintInSight(view);
        return view.grabWindow().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(PictureRimTest, DrawsEveryPixelOfAPictureWithinWhatItClaims) {
    // A picture drawn for the first time claims its whole place; once drawn, only where its pixels
    // are not clear. Both must draw the same at any scale, shift and density.
    const struct {
        qreal density;
        qreal zoom;
        qreal shift;
    } cases[] = {
        {1, 1, 0},     {1, 1, 0.5},  {1, 1.13, 0}, {1, 0.87, 0.5},
        {1, 1.5, 0.3}, {2, 1, 0.25}, {2, 1.07, 0}, {2, 0.93, 0.75},
    };
    for (const auto& each : cases) {
        PaintedItem::SetDensity(each.density);
        Load(scene);
        root->setProperty("zoom", each.zoom);
        root->setProperty("shift", each.shift);
        const QImage whole = Draw();
        // Painted anew, so that the window asks again where it draws.
        root->setProperty("first", "9");
        Draw();
        root->setProperty("first", "12,345");
        Draw();
        EXPECT_EQ(Draw(), whole) << each.density << " " << each.zoom << " " << each.shift;
    }
}

/// The scene's pictures copied one after the other over its background, each with its corner on
/// the pixel where its place begins, resampled once to its size on a stage zoomed that much: what
/// the window must draw where the stage lies on whole pixels.
QImage Plainly(QQuickItem& root, qreal zoom) {
    QImage drawn(root.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(QColor("#806040"));
    QPainter painter(&drawn);
    const std::function<void(QQuickItem&)> copy = [&](QQuickItem& item) {
        if (const auto* painted = qobject_cast<PaintedItem*>(&item)) {
            const PaintedItem::Picture& picture = painted->Painted();
            const QSizeF wanted = picture.place.size() * zoom;
            const QSizeF excess = wanted - picture.image.size();
            const bool asItStands =
                std::abs(excess.width()) < 0.6 && std::abs(excess.height()) < 0.6;
            painter.drawImage(item.mapToScene(picture.place.topLeft()).toPoint(),
                              asItStands
                                  ? picture.image
                                  : picture.image.scaled(wanted.toSize(), Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation));
        }
        for (QQuickItem* child : item.childItems()) {
            copy(*child);
        }
    };
    copy(root);
    return drawn;
}

TEST_F(PictureRimTest, DrawsAllOfEveryPictureThatItCopies) {
    // However little of a picture a frame blends, at one and at two pixels a unit and resampled
    // to a pulse's size, as its text changes beside its neighbours, it is all there.
    const struct {
        qreal density;
        qreal zoom;
    } cases[] = {{1, 1}, {2, 2}, {1, 1.07}};
    for (const auto& each : cases) {
        PaintedItem::SetDensity(each.density);
        Frames frames(scene);
        ASSERT_TRUE(frames.root);
        frames.root->setProperty("zoom", each.zoom);
        for (const char* first : {"12,345", "9", "12,345,678", "4"}) {
            frames.root->setProperty("first", first);
            frames.Draw();
            EXPECT_EQ(frames.target, Plainly(*frames.root, each.zoom))
                << each.density << " " << each.zoom << " " << first;
        }
    }
}

TEST_F(PictureRimTest, BlendsOnlyItsPixelsThatAreNotClearAsAWholeFrameWould) {
    // A frame blends a picture only where it has a pixel that is not clear. What a text that
    // changes beside its neighbours, a stage that pulses or one that moves leaves in the window
    // must be what a frame drawn whole draws there, at any density, scale and shift.
    const struct {
        qreal density;
        qreal zoom;
        qreal shift;
    } cases[] = {{1, 1, 0}, {1, 1.13, 0.5}, {2, 2, 0}, {2, 1.07, 0.25}};
    for (const auto& each : cases) {
        PaintedItem::SetDensity(each.density);
        const struct {
            const char* property;
            QVariant value;
        } changes[] = {
            {"first", "9"},
            {"first", "12,345,678"},
            {"zoom", each.zoom * 1.04},
            {"zoom", each.zoom * 1.07},
            {"first", "4"},
            {"zoom", each.zoom},
            {"shift", each.shift + 1.5},
        };
        Frames frames(scene);
        ASSERT_TRUE(frames.root);
        frames.root->setProperty("zoom", each.zoom);
        frames.root->setProperty("shift", each.shift);
        frames.Draw();
        for (const auto& change : changes) {
            frames.root->setProperty(change.property, change.value);
            frames.Draw();
            Frames whole(scene);
            for (const char* property : {"zoom", "shift", "first"}) {
                whole.root->setProperty(property, frames.root->property(property));
            }
            whole.Draw();
            EXPECT_EQ(frames.target, whole.target)
                << each.density << " " << each.zoom << " " << each.shift << " " << change.property
                << " " << change.value.toString().toStdString();
        }
    }
}

} // namespace
} // namespace app
