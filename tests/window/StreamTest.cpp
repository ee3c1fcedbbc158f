#include "SceneTest.h"
#include "app/view/PaintedItem.h"
#include "app/view/PictureNode.h"

#include <cmath>
#include <string>

namespace app {
namespace {

/// A line's bar twice, with something under it and the stream inside: the first drawn with what
/// lies under it, the second alone. Its fill's rows are each of one colour but for their ends and
/// gloss. Every measure that a test changes is a property of the scene around it.
constexpr char twoBars[] = R"(
Repeater {
    model: 2

    Item {
        required property int index
        x: scene.shift
        y: 4 + 28 * index
        width: 220
        height: 24

        Plate { id: troughPlate; anchors.fill: parent; color: scene.troughColor; radius: 12; outline: 2.5 }
        Item {
            x: 3
            y: 3
            width: 214
            height: 18
            clip: true

            Plate { id: fillPlate; width: 214; height: 18; color: scene.fillColor; radius: 9; outline: 0; glossy: true }
        }
        Stream {
            objectName: "stream" + index
            x: scene.streamX
            y: 3
            width: scene.streamWidth
            height: 18
            clip: true
            name: "effects/stream"
            pictureSize: Qt.size(300 + scene.stride, 18)
            offset: scene.offset
            trough: index === 0 && scene.covering ? troughPlate : null
            fill: index === 0 && scene.covering ? fillPlate : null
        }
    }
}
)";

/// The measures of the two bars that tests change, as the scenes around them hold them.
constexpr char barMeasures[] = R"(
    property color troughColor: "#3a2a4f"
    property color fillColor: "#2e9e4f"
    property real shift: 10
    property real streamX: 8
    property real streamWidth: 204
    property bool covering: true
    property real offset: -17
    property real stride: 0
)";

/// The two bars on a stage that may be scaled as the window scales the game.
const std::string scene = std::string(R"(
import QtQuick
import Verdona

Item {
    id: scene
    property real zoom: 1
)") + barMeasures + R"(
    width: 260 * zoom
    height: 60 * zoom

    Rectangle { anchors.fill: parent; color: "#806040" }
    Item {
        scale: scene.zoom
        transformOrigin: Item.TopLeft
)" + twoBars + R"(
    }
}
)";

/// A bar whose fill grows, twice: once with its middle drawn over copies of its trough and fill,
/// its own fill held at the middle's start while the fill's edge lies there, as a line's row
/// draws it; once plainly.
constexpr char growing[] = R"(
import QtQuick
import Verdona

Item {
    id: scene
    property real shown: 0
    property real shift: 10
    width: 260
    height: 60

    Rectangle { anchors.fill: parent; color: "#806040" }
    Repeater {
        model: 2

        Item {
            id: bar
            required property int index
            readonly property real held: index === 0 && middle.covers && scene.shown > 9 && scene.shown < 214 - 9 ? 9 : -1
            x: scene.shift
            y: 4 + 28 * index
            width: 220
            height: 24

            Plate { id: troughPlate; anchors.fill: parent; color: "#3a2a4f"; radius: 12; outline: 2.5 }
            Item {
                x: 3
                y: 3
                width: bar.held >= 0 ? bar.held : scene.shown
                height: 18
                visible: width > 0
                clip: true

                Plate { id: fillPlate; width: 214; height: 18; color: "#2e9e4f"; radius: 9; outline: 0; glossy: true }
            }
            Stream {
                id: middle
                objectName: "middle" + bar.index
                x: 12
                y: 3
                width: 196
                height: 18
                visible: bar.index === 0
                trough: troughPlate
                fill: fillPlate
                cut: scene.shown
            }
        }
    }
}
)";

/// A bar whose fill grows with texts over it and a button reaching into its top rows, twice: once
/// with its middle where a streaming bar's stream lies, drawing the texts and the button's lower
/// rows with it, as a line's row draws it; once plainly.
constexpr char growingLabelled[] = R"(
import QtQuick
import Verdona

Item {
    id: scene
    property real shown: 0
    property string output: "240.01 B"
    property real buttonScale: 1
    width: 260
    height: 82

    Rectangle { anchors.fill: parent; color: "#806040" }
    Repeater {
        model: 2

        Item {
            id: bar
            required property int index
            readonly property real held: index === 0 && middle.covers && scene.shown > 5 && scene.shown < 214 - 5 ? 5 : -1
            x: 10
            y: 6 + 38 * index
            width: 220
            height: 34

            Plate { id: troughPlate; anchors.fill: parent; color: "#3a2a4f"; radius: 12; outline: 2.5 }
            Item {
                x: 3
                y: 3
                width: bar.held >= 0 ? bar.held : scene.shown
                height: 28
                visible: width > 0
                clip: true

                Plate { id: fillPlate; width: 214; height: 28; color: "#2e9e4f"; radius: 9; outline: 0; glossy: true }
            }
            Stream {
                id: middle
                objectName: "middle" + bar.index
                x: 8
                y: 3
                width: 204
                height: 28
                visible: bar.index === 0
                trough: troughPlate
                fill: fillPlate
                cut: scene.shown
                over: [time, output]
                across: [button]
            }
            RichLabel { id: time; x: 12; y: 7; width: 40; height: 20; size: 16; outline: 1.6; text: "1s" }
            RichLabel { id: output; x: 90; width: 118; height: 34; size: 20; outline: 2; align: Qt.AlignRight; text: scene.output }
            Plate {
                id: button
                objectName: "button" + bar.index
                x: 118
                y: -4
                width: 84
                height: 14
                scale: scene.buttonScale
                color: "#e0a020"
                radius: 6
                lip: 2
                glossy: true
            }
        }
    }
}
)";

/// A streaming bar with texts over it, as a line's row draws its time and output, twice: once
/// covering, so that it draws the texts that lie within it; once drawing alone.
constexpr char labelled[] = R"(
import QtQuick
import Verdona

Item {
    id: scene
    property bool covering: true
    property string output: "240.01 B"
    property real offset: -17
    property real buttonX: 118
    property real buttonScale: 1
    property color buttonColor: "#e0a020"
    width: 260
    height: 82

    Rectangle { anchors.fill: parent; color: "#806040" }
    Repeater {
        model: 2

        Item {
            required property int index
            x: 10
            y: 6 + 38 * index
            width: 220
            height: 34

            Plate { id: troughPlate; anchors.fill: parent; color: "#3a2a4f"; radius: 12; outline: 2.5 }
            Item {
                x: 3
                y: 3
                width: 214
                height: 28
                clip: true

                Plate { id: fillPlate; width: 214; height: 28; color: "#2e9e4f"; radius: 9; outline: 0; glossy: true }
            }
            Stream {
                x: 8
                y: 3
                width: 204
                height: 28
                clip: true
                name: "effects/stream"
                pictureSize: Qt.size(300, 28)
                offset: scene.offset
                trough: index === 0 && scene.covering ? troughPlate : null
                fill: index === 0 && scene.covering ? fillPlate : null
                over: [time, output, reaching]
                across: [button]
            }
            RichLabel { id: time; x: 12; y: 7; width: 40; height: 20; size: 16; outline: 1.6; text: "1s" }
            RichLabel { id: output; x: 90; width: 118; height: 34; size: 20; outline: 2; align: Qt.AlignRight; text: scene.output }
            // Over the trough's rim as well, so drawn by itself.
            RichLabel { id: reaching; x: 40; y: -4; width: 60; height: 20; size: 16; outline: 1.6; text: "x2" }
            // Reaching into the stream's top rows from above, as a row's collect button does.
            Plate {
                id: button
                objectName: "button" + index
                x: scene.buttonX
                y: -4
                width: 84
                height: 14
                scale: scene.buttonScale
                color: scene.buttonColor
                radius: 6
                lip: 2
                glossy: true
            }
        }
    }
}
)";

/// A streaming bar twice, as in `scene`, but deep inside a stack of items, as a line's row lies
/// in the window: what places the stream in the window may move far above its own parents.
const std::string nested = std::string(R"(
import QtQuick
import Verdona

Item {
    id: scene
    property real outer: 0
)") + barMeasures + R"(
    width: 260
    height: 60

    Rectangle { anchors.fill: parent; color: "#806040" }
    Item {
        x: scene.outer
        width: 260
        height: 60

        Item {
            anchors.fill: parent

            Item {
                anchors.fill: parent

                Item {
                    anchors.fill: parent
)" + twoBars + R"(
                }
            }
        }
    }
}
)";

QQuickItem* FindItem(QQuickItem* in, const QString& name) {
    for (QQuickItem* each : in->childItems()) {
        if (each->objectName() == name) {
            return each;
        }
        if (QQuickItem* found = FindItem(each, name)) {
            return found;
        }
    }
    return nullptr;
}

class StreamTest : public SceneTest {
protected:
    // Pictures are painted at the density of the game's window, which a game played before in
    // this process may have left at another; these bars are drawn one unit to a pixel.
    void SetUp() override {
        PaintedItem::SetDensity(1);
        Load(scene.c_str());
    }

    /// The two bars as the window draws them, the covered one above the other; and the pixels
    /// that pictures were drawn over.
    std::pair<QImage, QImage> Draw(qint64* pixels = nullptr) {
        PaintedItem::PaintInSight(view);
        const qint64 before = PictureNode::SoFar().pixels;
        const QImage whole = view.grabWindow().convertToFormat(QImage::Format_RGB32);
        if (pixels) {
            *pixels = PictureNode::SoFar().pixels - before;
        }
        return {whole.copy(0, 4, 260, 24), whole.copy(0, 32, 260, 24)};
    }
};

TEST_F(StreamTest, DrawsWhatLiesUnderItAsTheWindowDoesAndFollowsItsChanges) {
    const auto [covered, alone] = Draw();
    ASSERT_FALSE(covered.isNull());
    EXPECT_EQ(covered, alone);
    // What lies under a stream that covers is not drawn there.
    root->setProperty("covering", false);
    qint64 uncovered = 0;
    EXPECT_EQ(Draw(&uncovered).first, covered);
    root->setProperty("covering", true);
    qint64 pixels = 0;
    EXPECT_EQ(Draw(&pixels).first, covered);
    EXPECT_LT(pixels, uncovered);

    const struct {
        const char* what;
        const char* property;
        QVariant value;
    } changes[] = {
        {"a trough of another colour", "troughColor", QColor("#a03050")},
        {"a bar half a pixel over", "shift", 10.5},
        {"a bar a whole pixel over", "shift", 12},
    };
    for (const auto& change : changes) {
        root->setProperty(change.property, change.value);
        const auto [again, againAlone] = Draw();
        EXPECT_EQ(again, againAlone) << change.what;
        EXPECT_NE(again, covered) << change.what;
    }
}

TEST_F(StreamTest, FollowsWhereItLiesInTheWindowAsAnythingAboveItMoves) {
    // Where it lies is kept between frames: each change must still draw the bar where the window
    // draws the other, from a move of an item far above its own parents to its own size.
    Load(nested.c_str());
    QQuickItem* stream = FindItem(root, "stream0");
    ASSERT_TRUE(stream);
    const struct {
        const char* what;
        const char* property;
        QVariant value;
    } changes[] = {
        {"an item far above it moved", "outer", 3},
        {"moved again", "outer", 7},
        {"the stream moved", "streamX", 9},
        {"the stream narrower", "streamWidth", 190},
        {"its bar's trough of another colour", "troughColor", QColor("#a03050")},
        {"its bar's fill of another colour", "fillColor", QColor("#c05030")},
        {"the item above moved back", "outer", 0},
    };
    Draw();
    QImage last = Draw().first;
    for (const auto& change : changes) {
        root->setProperty(change.property, change.value);
        // Once for the pictures, once as it then stands.
        Draw();
        const auto [covered, alone] = Draw();
        EXPECT_EQ(covered, alone) << change.what;
        EXPECT_NE(covered, last) << change.what;
        EXPECT_TRUE(stream->property("covers").toBool()) << change.what;
        last = covered;
    }
}

TEST_F(StreamTest, DrawsTheMiddleOfABarAsItsFillGrowsAsTheWindowDoes) {
    Load(growing);
    QQuickItem* middle = FindItem(root, "middle0");
    ASSERT_TRUE(middle);
    // Growing from either end, across the middle, and back to empty as a new cycle starts.
    for (const qreal shown : {0.0, 5.0, 9.0, 10.0, 100.0, 204.0, 206.0, 214.0, 40.0, 0.0}) {
        root->setProperty("shown", shown);
        // Once for the pictures, once as it then stands.
        Draw();
        const auto [covered, plain] = Draw();
        EXPECT_EQ(covered, plain) << shown;
        EXPECT_TRUE(middle->property("covers").toBool()) << shown;
    }
    // Off whole pixels the copies still fall where the window draws the pictures.
    root->setProperty("shift", 10.5);
    for (const qreal shown : {7.0, 80.0, 150.0}) {
        root->setProperty("shown", shown);
        Draw();
        const auto [covered, plain] = Draw();
        EXPECT_EQ(covered, plain) << shown;
    }
}

TEST_F(StreamTest, SlidesOverAFillOfOneColourAsTheWindowDrawsIt) {
    // Where the fill's rows are of one colour the stream is copied from its pixels blended over
    // that colour once; wherever it slides, and once the fill or the stream is painted anew, the
    // bar must stay as the window draws it.
    const struct {
        const char* what;
        const char* property;
        QVariant value;
    } steps[] = {
        {"moved on by a pixel", "offset", -16},
        {"moved on by half a unit", "offset", -15.5},
        {"moved on by many", "offset", -3.25},
        {"at the start of its slide", "offset", -40},
        {"at its end", "offset", 0},
        {"a fill of another colour", "fillColor", QColor("#c05030")},
        {"moved on over it", "offset", -29},
        {"a wider stream", "stride", 40},
        {"moved on again", "offset", -8},
    };
    for (const qreal density : {1.0, 2.0}) {
        PaintedItem::SetDensity(density);
        Load(scene.c_str());
        root->setProperty("zoom", density);
        view.resize(root->size().toSize());
        const int rows = int(24 * density);
        const auto bars = [&] {
            PaintedItem::PaintInSight(view);
            const QImage whole = view.grabWindow().convertToFormat(QImage::Format_RGB32);
            return std::pair(whole.copy(0, int(4 * density), whole.width(), rows),
                             whole.copy(0, int(32 * density), whole.width(), rows));
        };
        bars();
        const QImage first = bars().first;
        for (const auto& step : steps) {
            root->setProperty(step.property, step.value);
            // Once for the pictures, once as it then stands.
            bars();
            const auto [covered, alone] = bars();
            ASSERT_FALSE(covered.isNull());
            EXPECT_EQ(covered, alone) << density << " " << step.what;
            EXPECT_NE(covered, first) << density << " " << step.what;
        }
    }
    PaintedItem::SetDensity(1);
}

TEST_F(StreamTest, DrawsTheTextsOverItAsTheWindowDoesWhileTheyChange) {
    Load(labelled);
    // Texts that change and a stream that moves, then a bar that stops covering and hands its
    // texts back, and covers again.
    const struct {
        const char* what;
        const char* property;
        QVariant value;
    } changes[] = {
        {"as it stands", "offset", -17},
        {"the stream moved on", "offset", -5},
        {"a longer output", "output", "1,240.01 BB"},
        {"a shorter output", "output", "7"},
        {"no longer covering", "covering", false},
        {"covering again", "covering", true},
        {"the stream moved on again", "offset", -30},
    };
    for (const auto& change : changes) {
        root->setProperty(change.property, change.value);
        Draw();
        PaintedItem::PaintInSight(view);
        const QImage whole = view.grabWindow().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(whole.isNull());
        EXPECT_EQ(whole.copy(0, 2, 260, 38), whole.copy(0, 40, 260, 38)) << change.what;
    }
}

TEST_F(StreamTest, DrawsThePartOfAButtonThatReachesIntoItAsTheWindowDoes) {
    Load(labelled);
    const auto* button = qobject_cast<PaintedItem*>(FindItem(root, "button0"));
    ASSERT_TRUE(button);
    // The stream draws the button's lower rows while it covers and the button is copied as it
    // stands; a pulse, a bar that stops covering or a button that reaches past the stream's side
    // hands them back, in the same frame.
    const struct {
        const char* what;
        const char* property;
        QVariant value;
        bool kept;
    } changes[] = {
        {"as it stands", "offset", -17, true},
        {"the stream moved on", "offset", -5, true},
        {"another colour", "buttonColor", QColor("#30a0e0"), true},
        {"a pixel over", "buttonX", 119, true},
        {"pulsing", "buttonScale", 1.04, false},
        {"back from its pulse", "buttonScale", 1, true},
        {"past the stream's side", "buttonX", 150, false},
        {"back within it", "buttonX", 118, true},
        {"no longer covering", "covering", false, false},
        {"covering again", "covering", true, true},
    };
    for (const auto& change : changes) {
        root->setProperty(change.property, change.value);
        Draw();
        PaintedItem::PaintInSight(view);
        const QImage whole = view.grabWindow().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(whole.isNull());
        EXPECT_EQ(whole.copy(0, 2, 260, 38), whole.copy(0, 40, 260, 38)) << change.what;
        EXPECT_EQ(std::isfinite(button->KeptAbove()), change.kept) << change.what;
    }
}

TEST_F(StreamTest, DrawsTheTextsAndTheButtonOverAGrowingBarsMiddleAsTheWindowDoes) {
    Load(growingLabelled);
    const auto* button = qobject_cast<PaintedItem*>(FindItem(root, "button0"));
    ASSERT_TRUE(button);
    // The fill's edge under the texts, under the button and at either end; an output that
    // changes; a pulse that hands the button back, and its end that takes it again.
    const struct {
        const char* what;
        const char* property;
        QVariant value;
        bool kept;
    } changes[] = {
        {"empty", "shown", 0.0, true},
        {"under the time", "shown", 20.0, true},
        {"under the output", "shown", 150.0, true},
        {"under the button", "shown", 190.0, true},
        {"at the far end", "shown", 212.0, true},
        {"a longer output", "output", "1,240.01 BB", true},
        {"pulsing", "buttonScale", 1.04, false},
        {"back from its pulse", "buttonScale", 1, true},
        {"a new cycle", "shown", 3.0, true},
    };
    for (const auto& change : changes) {
        root->setProperty(change.property, change.value);
        Draw();
        PaintedItem::PaintInSight(view);
        const QImage whole = view.grabWindow().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(whole.isNull());
        EXPECT_EQ(whole.copy(0, 2, 260, 38), whole.copy(0, 40, 260, 38)) << change.what;
        EXPECT_EQ(std::isfinite(button->KeptAbove()), change.kept) << change.what;
    }
}

TEST_F(StreamTest, DrawsOnlyWhatChangedAsTheWindowWouldDrawItAll) {
    Frames frames(labelled);
    ASSERT_TRUE(frames.root);
    const qint64 whole = frames.Draw();
    const auto* button = qobject_cast<PaintedItem*>(FindItem(frames.root.get(), "button0"));
    ASSERT_TRUE(button);
    // Frames in which only the stream moves, or the texts and the button over it change, draw
    // only there; the picture must stay as a frame drawn whole draws it.
    const struct {
        const char* what;
        const char* property;
        QVariant value;
    } changes[] = {
        {"the stream moved on", "offset", -5},
        {"the stream moved on again", "offset", -22},
        {"a longer output", "output", "1,240.01 BB"},
        {"the button in another colour", "buttonColor", QColor("#30a0e0")},
        {"the stream moved on once more", "offset", -9},
        {"the button pulsing", "buttonScale", 1.04},
        {"the stream moving under the pulse", "offset", -30},
        {"back from its pulse", "buttonScale", 1},
        {"the stream moved on after it", "offset", -14},
        {"the button moved along, the stream standing", "buttonX", 126},
        {"the stream moved on under it", "offset", -20},
        {"no longer covering", "covering", false},
        {"covering again", "covering", true},
        {"the stream moved on at last", "offset", -3},
    };
    for (const auto& change : changes) {
        frames.root->setProperty(change.property, change.value);
        const qint64 drawn = frames.Draw();
        EXPECT_GT(drawn, 0) << change.what;
        EXPECT_LT(drawn, whole) << change.what;
        const QImage& target = frames.target;
        EXPECT_EQ(target.copy(0, 2, 260, 38), target.copy(0, 40, 260, 38)) << change.what;
    }
    EXPECT_TRUE(std::isfinite(button->KeptAbove()));
}

TEST_F(StreamTest, DrawsAGrowingBarsMiddleOnlyWhereItsFillMovedAsTheWindowWouldDrawItAll) {
    Frames frames(growingLabelled);
    ASSERT_TRUE(frames.root);
    frames.root->setProperty("shown", 30.0);
    frames.Draw();
    frames.Draw();
    // The fill's edge a little further in each frame, under the time, the output and the button,
    // by part of a pixel and by many, back to empty as a new cycle starts and on again; between
    // them an output that changes. Where the edge moves by a few pixels beside the plain bar's
    // texts, less is drawn in both bars together than the middle alone holds.
    const struct {
        const char* what;
        const char* property;
        QVariant value;
        bool narrow;
    } changes[] = {
        {"on by a pixel", "shown", 31.0, true},
        {"on by part of a pixel", "shown", 31.4, true},
        {"on by three", "shown", 34.4, true},
        {"a longer output", "output", "1,240.01 BB", false},
        {"on under the output", "shown", 120.0, false},
        {"on by a pixel there", "shown", 121.0, false},
        {"on under the button", "shown", 185.0, false},
        {"on by two there", "shown", 187.0, false},
        {"back to empty", "shown", 0.0, false},
        {"on again", "shown", 6.0, false},
        {"on by a pixel again", "shown", 7.0, true},
    };
    const qint64 middle = 204 * 28;
    for (const auto& change : changes) {
        frames.root->setProperty(change.property, change.value);
        const qint64 drawn = frames.Draw();
        const QImage& target = frames.target;
        EXPECT_EQ(target.copy(0, 2, 260, 38), target.copy(0, 40, 260, 38)) << change.what;
        if (change.narrow) {
            EXPECT_LT(drawn, middle) << change.what;
        }
    }
}

} // namespace
} // namespace app
