/*
 * Draws the same row of parts twice in one picture, once held by a `Still` and once by a plain
 * item, and requires both to match pixel for pixel in every frame. The plain row is the reference,
 * so no stored picture is needed. A test sets the density, hands the scene's text to `Frames`,
 * enlarges it with `Zoom`, then changes properties of the root and compares with `RowsAlike` after
 * each frame. Equal pixels would not show that the holder draws anything itself, so its counts are
 * checked too. The steps of a table share one scene, each starting from what the earlier ones
 * left.
 */
#include "app/view/Still.h"
#include "SceneTest.h"
#include "app/view/PaintedItem.h"

#include <QString>

namespace app {
namespace {

/// Two rows of the same parts, under a bar that crosses them: the first row's parts held by a
/// `Still`, the second's by a plain item. `%1` is the holder.
constexpr char row[] = R"(
        Item {
            x: 10 + scene.shift
            y: %2
            width: 180
            height: 44

            %1 {
                objectName: "holder%2"
                anchors.fill: parent

                Plate { anchors.fill: parent; color: "#f4ead8"; radius: 12; lip: 4 }
                Sprite { x: 6; y: 5; width: 32; height: 32; name: "icons/trophy" }
                RichLabel { x: 44; y: 2; width: 60; height: 20; size: 16; outline: 1.6; text: scene.count }
                Plate {
                    x: 44
                    y: 24
                    width: 50
                    height: 16
                    scale: scene.pulse
                    radius: 6
                    color: "#2e9e4f"

                    RichLabel { anchors.fill: parent; z: scene.sink; size: 12; outline: 1.2; text: scene.count }
                }
                Item {
                    x: 100
                    y: 24
                    width: scene.cut
                    height: 16
                    clip: true

                    Plate { width: 70; height: 16; radius: 8; color: "#e0a020"; glossy: true }
                }
                Plate { x: 150; y: 6; width: 24; height: 24; radius: 12; color: "#3a2a4f"; outline: 2 }
            }
        }
)";

QByteArray Scene() {
    // `arg` fills the lowest numbered marker first, so the holder's type goes in before the
    // number. That number is both the row's `y` and the end of its object name: "holder6" lies at
    // 6 to 50, "holder56" at 56 to 100. Moving a row means changing the name looked up and the
    // offsets given to `RowsAlike` as well.
    const QString rows = QString(row).arg("Still").arg(6) + QString(row).arg("Item").arg(56);
    return QStringLiteral(R"(
import QtQuick
import Verdona

Item {
    id: scene
    property real zoom: 1
    property real shift: 0
    property string count: "12"
    property real pulse: 1
    property real cut: 70
    property real crossing: 0
    property real sink: 0
    width: 210 * zoom
    height: 106 * zoom

    Rectangle { anchors.fill: parent; color: "#806040" }
    Item {
        scale: scene.zoom
        transformOrigin: Item.TopLeft
%1
        // Crosses both rows alike, so that the frames draw parts of them anew.
        Plate { x: scene.crossing; y: 0; width: 14; height: 106; radius: 4; color: "#5070c0" }
    }
}
)")
        .arg(rows)
        .toUtf8();
}

class StillTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        bench::StartQt();
        // The QML types must be known before a scene imports them. The static makes this happen
        // once in the process, even if the suite is set up again; the comma gives the call a value
        // to initialise it with.
        static const bool registered = (qml_register_types_Verdona(), true);
        (void)registered;
    }
    // The density is set through a static call and outlives a test. Putting it back here also
    // covers a test that an `ASSERT` ends early.
    void TearDown() override { PaintedItem::SetDensity(1); }

    /// Draws the scene at `density` pixels a unit, into a picture of its size.
    static void Zoom(Frames& frames, qreal density) {
        // Goes first, because the root's width and height are bound to `zoom` and are read below:
        // at density 2 the root grows from 210 by 106 to 420 by 212.
        frames.root->setProperty("zoom", density);
        frames.window.resize(frames.root->size().toSize());
        frames.target = QImage(frames.root->size().toSize(), QImage::Format_ARGB32_Premultiplied);
        // A new `QImage` holds undefined pixels until it is filled.
        frames.target.fill(Qt::black);
        frames.window.setRenderTarget(QQuickRenderTarget::fromPaintDevice(&frames.target));
        frames.window.contentItem()->setSize(frames.target.size());
    }

    /// Whether the rows `height` units tall at `first` and `second` units down are drawn alike.
    static bool RowsAlike(const Frames& frames, qreal density, int first, int second, int height) {
        const QImage& target = frames.target;
        // The scene scales from its top left corner, so offsets and heights simply multiply by the
        // density. At density 2, rows at 6 and 56 of height 44 are compared as 88 pixel rows from
        // 12 and from 112, over the full width, with background and crossing bar included.
        const int pixels = qRound(height * density);
        return target.copy(0, qRound(first * density), target.width(), pixels) ==
               target.copy(0, qRound(second * density), target.width(), pixels);
    }
};

TEST_F(StillTest, DrawsItsPicturesAsTheyWouldDrawThemselvesFrameAfterFrame) {
    for (const qreal density : {1.0, 2.0}) {
        PaintedItem::SetDensity(density);
        // Held in a variable so that the pointer given to `Frames` stays valid for as long as
        // `frames` lives.
        const QByteArray text = Scene();
        Frames frames(text.constData());
        ASSERT_TRUE(frames.root);
        Zoom(frames, density);
        const auto* still = frames.root->findChild<Still*>("holder6");
        ASSERT_TRUE(still);

        const auto rowsAlike = [&] { return RowsAlike(frames, density, 6, 56, 44); };
        // Each step is set, then frames are drawn with the crossing bar moving on, and both rows
        // must stay alike in every frame; `drawn` is how many pictures the holder draws after
        // the frames given.
        const struct {
            const char* what;
            const char* property;
            QVariant value;
            int frames;
            // The expected counts follow the drawing order: plate, sprite, label, pulsing plate,
            // the label on it, then the clipped plate. All before the clip make 5. A changed
            // `count` alters the third, leaving 2; a pulse alters the fourth, leaving 3. With
            // `sink` at -1 the inner label comes before its plate, which again leaves 3.
            int drawn;
        } steps[] = {
            {"new, nothing has stood long enough", "crossing", 0, Still::firstHold - 1, 0},
            {"all up to the clip, once they stood", "crossing", 0, 2, 5},
            {"a text that changes, and all above it", "count", "13", 1, 2},
            {"back once it stood twice as long", "count", "13", 2 * Still::firstHold, 5},
            {"a pulse that scales a plate", "pulse", 1.1, Still::firstHold, 3},
            {"back at its size, but for the label on it, which changed twice", "pulse", 1.0,
             2 * Still::firstHold + 1, 4},
            {"and that one too, once it stood four times as long", "pulse", 1.0,
             2 * Still::firstHold, 5},
            {"a clip that cuts its plate", "cut", 30, 1, 5},
            {"all of it, moved half a unit", "shift", 0.5, 1, 5},
            {"and a whole unit", "shift", 1.0, 1, 5},
            {"a label set beneath the plate that holds it, which the window draws first", "sink",
             -1, 1, 3},
        };
        qreal crossing = 0;
        for (const auto& step : steps) {
            // Setting a value the property already has, as the second "13" does, changes nothing
            // and only lets more frames pass. A step that names `crossing` is such a wait too,
            // since the loop below overwrites it before the first draw.
            frames.root->setProperty(step.property, step.value);
            for (int frame = 0; frame < step.frames; ++frame) {
                // Steps of 3.5 put the bar on half pixels at density 1. It starts over once it has
                // reached 190, and its place carries on from one step to the next.
                crossing = crossing >= 190 ? 0 : crossing + 3.5;
                frames.root->setProperty("crossing", crossing);
                frames.Draw();
                ASSERT_TRUE(rowsAlike()) << step.what << ", frame " << frame << ", at " << density;
            }
            // Read once, after the step's last frame, so the number of frames decides whether a
            // changed part has stood long enough to count again.
            EXPECT_EQ(still->Drawn(), step.drawn) << step.what << ", at " << density;
        }
    }
}

/// Two parts apart, and a third that may join them, in two rows: the first held by a `Still`, the
/// second by a plain item. `%1` is the holder.
constexpr char apart[] = R"(
        Item {
            x: 10
            y: %2
            width: 190
            height: 40

            %1 {
                objectName: "holder%2"
                anchors.fill: parent

                Plate { width: 60; height: 40; radius: 10; color: "#f4ead8" }
                RichLabel { x: 8; y: 8; width: 44; height: 24; size: 14; outline: 1.4; text: "7" }
                Plate { x: 56; y: 12; width: 78; height: 16; visible: scene.bridged; color: "#2e9e4f" }
                Plate { x: 130; width: 60; height: 40; radius: 10; color: "#3a2a4f"; outline: 2 }
            }
        }
)";

TEST_F(StillTest, DrawsPartsThatLieApartAsNodesOfTheirOwnAsTheyWouldDrawThemselves) {
    for (const qreal density : {1.0, 2.0}) {
        PaintedItem::SetDensity(density);
        // These rows are 40 tall, at 4 to 44 and 54 to 94, which must agree with the name
        // "holder4" and the offsets compared below.
        const QString rows =
            QString(apart).arg("Still").arg(4) + QString(apart).arg("Item").arg(54);
        const QByteArray text = QStringLiteral(R"(
import QtQuick
import Verdona

Item {
    id: scene
    property real zoom: 1
    property real crossing: 0
    property bool bridged: false
    width: 210 * zoom
    height: 98 * zoom

    Rectangle { anchors.fill: parent; color: "#806040" }
    Item {
        scale: scene.zoom
        transformOrigin: Item.TopLeft
%1
        // Crosses both rows, the gap between their parts too, under the parts and over them.
        Plate { x: scene.crossing; y: 0; z: scene.crossing > 100 ? -1 : 0; width: 10; height: 98; radius: 4; color: "#5070c0" }
    }
}
)")
                                    .arg(rows)
                                    .toUtf8();
        Frames frames(text.constData());
        ASSERT_TRUE(frames.root);
        Zoom(frames, density);
        const auto* still = frames.root->findChild<Still*>("holder4");
        ASSERT_TRUE(still);
        const auto rowsAlike = [&] { return RowsAlike(frames, density, 4, 54, 40); };
        const struct {
            const char* what;
            bool bridged;
            int frames;
            int drawn;
            // The outer plates span 0 to 60 and 130 to 190, with the label inside the first: 3
            // pictures in 2 separate groups. The bridging plate spans 56 to 134 and overlaps both
            // by 4 units, giving 4 pictures in 1 group. Hiding it must split them again within a
            // single frame, with no new wait.
            int nodes;
        } steps[] = {
            {"the parts apart, once they stood", false, Still::firstHold + 1, 3, 2},
            {"joined by a part between them, once it stood", true, Still::firstHold + 1, 4, 1},
            {"apart again", false, 1, 3, 2},
        };
        qreal crossing = 0;
        for (const auto& step : steps) {
            frames.root->setProperty("bridged", step.bridged);
            for (int frame = 0; frame < step.frames; ++frame) {
                // The bar passes over the parts up to 98 and beneath them from 101.5 on, as its
                // `z` turns to -1 beyond 100. A holder that drew across the gap between its parts
                // would then cover or miss the bar there.
                crossing = crossing >= 200 ? 0 : crossing + 3.5;
                frames.root->setProperty("crossing", crossing);
                frames.Draw();
                ASSERT_TRUE(rowsAlike()) << step.what << ", frame " << frame << ", at " << density;
            }
            EXPECT_EQ(still->Drawn(), step.drawn) << step.what << ", at " << density;
            EXPECT_EQ(still->Nodes(), step.nodes) << step.what << ", at " << density;
        }
    }
}

} // namespace
} // namespace app
