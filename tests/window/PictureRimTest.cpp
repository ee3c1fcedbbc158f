#include "SceneTest.h"
#include "app/view/PaintedItem.h"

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

} // namespace
} // namespace app
