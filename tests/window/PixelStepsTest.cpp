#include "SceneTest.h"
#include "app/view/PaintedItem.h"
#include "app/view/PictureNode.h"
#include "app/view/ScaleSteps.h"
#include "app/view/TurnSteps.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

namespace app {
namespace {

/// The same picture twice, side by side inside a stage that may be scaled and shifted: once moved
/// by its drift, once by its place.
constexpr char scene[] = R"(
import QtQuick
import Verdona

Item {
    id: scene
    property real zoom: 1
    property real shift: 0
    property point drift
    width: 240
    height: 160

    Rectangle { anchors.fill: parent; color: "#806040" }
    Item {
        x: scene.shift
        y: scene.shift
        scale: scene.zoom
        transformOrigin: Item.TopLeft

        Sprite { objectName: "drifting"; x: 4; y: 20; width: 36; height: 36; name: "icons/hand"; drift: scene.drift }
        Sprite { x: 54 + scene.drift.x; y: 20 + scene.drift.y; width: 36; height: 36; name: "icons/hand" }
    }
}
)";

/// A window of two things drawn side by side, that far apart in units.
class PixelSteps : public SceneTest {
protected:
    void TearDown() override { PaintedItem::SetDensity(1); }

    /// The two things' parts of the window, as it draws them.
    std::pair<QImage, QImage> Draw(int apartUnits) {
        PaintedItem::PaintInSight(view);
        const QImage whole = view.grabWindow().convertToFormat(QImage::Format_RGB32);
        const int apart = qRound(apartUnits * root->property("zoom").toReal());
        return {whole.copy(0, 0, apart, whole.height()),
                whole.copy(apart, 0, apart, whole.height())};
    }
};

class DriftTest : public PixelSteps {
protected:
    void SetUp() override {
        Load(scene);
        drifting = root->findChild<PaintedItem*>("drifting");
        ASSERT_TRUE(drifting);
    }

    std::pair<QImage, QImage> Draw() { return PixelSteps::Draw(50); }

    PaintedItem* drifting = nullptr;
};

TEST_F(DriftTest, DrawsAPictureWhereItsPlaceWouldAndMovesItOnlyToAnotherPixel) {
    const struct {
        const char* what;
        qreal density;
        qreal shift;
    } stages[] = {
        {"one pixel a unit", 1, 0},
        {"two pixels a unit, off whole pixels", 2, 10.3},
    };
    for (const auto& stage : stages) {
        PaintedItem::SetDensity(stage.density);
        root->setProperty("zoom", stage.density);
        root->setProperty("shift", stage.shift);
        root->setProperty("drift", QPointF());
        Draw();
        for (const QPointF drift :
             {QPointF(0, -0.2), QPointF(0, -0.45), QPointF(0, -0.55), QPointF(0, -3.7),
              QPointF(1.26, -9.5), QPointF(0, -10), QPointF(0, -0.1), QPointF()}) {
            root->setProperty("drift", drift);
            const auto [drifted, placed] = Draw();
            ASSERT_FALSE(drifted.isNull());
            EXPECT_EQ(drifted, placed)
                << stage.what << ", drift " << drift.x() << ", " << drift.y();
        }
    }
}

TEST_F(DriftTest, HoldsStillWithinAPixelAndFollowsAPictureMadeAnew) {
    Draw();
    root->setProperty("drift", QPointF(0, -0.3));
    Draw();
    EXPECT_EQ(drifting->DriftShown(), QPointF()) << "still within its pixel";
    root->setProperty("drift", QPointF(0, -0.6));
    Draw();
    EXPECT_EQ(drifting->DriftShown(), QPointF(0, -1)) << "on the next pixel";

    // Painted anew at another density, it still lands where its place would put it.
    root->setProperty("drift", QPointF(0, -0.8));
    Draw();
    PaintedItem::SetDensity(2);
    root->setProperty("zoom", 2);
    const auto [drifted, placed] = Draw();
    EXPECT_EQ(drifted, placed);
    EXPECT_EQ(drifting->DriftShown(), QPointF(0, -1));
}

/// A button of pictures twice, side by side inside a stage that may be scaled and shifted: once
/// scaled in steps, once plainly.
constexpr char buttons[] = R"(
import QtQuick
import Verdona

Item {
    id: scene
    property real zoom: 1
    property real shift: 0
    property real pulse: 1
    width: 300
    height: 160

    Rectangle { anchors.fill: parent; color: "#806040" }
    Item {
        x: scene.shift
        y: scene.shift
        scale: scene.zoom
        transformOrigin: Item.TopLeft

        Repeater {
            model: 2

            Item {
                id: button
                required property int index
                x: 10 + 70 * index
                y: 20
                width: 44
                height: 26
                scale: index === 1 ? scene.pulse : 1

                Plate { anchors.fill: parent; color: "#e0a020"; radius: 9; lip: 3; glossy: true }
                Sprite { x: 3; y: 3; width: 20; height: 20; name: "resources/cash" }
                RichLabel { x: 22; y: 2; width: 20; height: 22; text: "12"; size: 15; outline: 1.6 }
                ScaleSteps { target: button.index === 0 ? button : null; scale: scene.pulse }
            }
        }
    }
}
)";

/// Two plates scaled as a pulse scales them, side by side: the first of the colour asked for, the
/// second green.
constexpr char recoloured[] = R"(
import QtQuick
import Verdona

Item {
    id: scene
    property color tone: "#e0a020"
    property real zoom: 1
    width: 160
    height: 60

    Rectangle { anchors.fill: parent; color: "#806040" }
    Plate { x: 12; y: 14; width: 56; height: 30; scale: 1.04; color: scene.tone; radius: 8; lip: 2; glossy: true }
    Plate { x: 92; y: 14; width: 56; height: 30; scale: 1.04; color: "#30b050"; radius: 8; lip: 2; glossy: true }
}
)";

TEST_F(PixelSteps, DrawsAScaledPictureThatIsPaintedAnewAsItsNewPictureResampled) {
    Load(recoloured);
    const auto gold = Draw(80);
    EXPECT_NE(gold.first, gold.second);
    // Equal plates share a picture, and what was resampled from one; a plate painted anew at a
    // size it took before is resampled from its new picture.
    root->setProperty("tone", QColor("#30b050"));
    const auto green = Draw(80);
    EXPECT_EQ(green.first, green.second);
    EXPECT_NE(green.first, gold.first);
    root->setProperty("tone", QColor("#e0a020"));
    EXPECT_EQ(Draw(80).first, gold.first);
}

/// One large plate at a scale that can be set, over more sizes than the kept pictures hold.
constexpr char growing[] = R"(
import QtQuick
import Verdona

Item {
    id: scene
    property real zoom: 1.01
    width: 260
    height: 260

    Rectangle { anchors.fill: parent; color: "#806040" }
    Plate { x: 4; y: 4; width: 200; height: 200; scale: scene.zoom; transformOrigin: Item.TopLeft; color: "#e0a020"; radius: 16; lip: 4; glossy: true }
}
)";

TEST_F(PixelSteps, DrawsEachSizeAsItWasOnceTheKeptSizesOverflow) {
    Load(growing);
    const auto at = [this](qreal zoom) {
        root->setProperty("zoom", zoom);
        PaintedItem::PaintInSight(view);
        return view.grabWindow().convertToFormat(QImage::Format_RGB32);
    };
    const QImage first = at(1.01);
    const QImage second = at(1.02);
    EXPECT_NE(first, second);
    // Some 45 sizes of up to 250 pixels a side, more than the pictures kept for a small window.
    for (int pixels = 206; pixels <= 250; ++pixels) {
        at(pixels / 200.0);
    }
    const qint64 before = PictureNode::SoFar().resized;
    EXPECT_EQ(at(1.01), first);
    // The first size had been let go, and was resampled anew; the one used just now is kept.
    EXPECT_EQ(PictureNode::SoFar().resized, before + 1);
    EXPECT_EQ(at(1.02), second);
    EXPECT_EQ(at(1.01), first);
    EXPECT_EQ(PictureNode::SoFar().resized, before + 2);
}

class ScaleStepsTest : public PixelSteps {
protected:
    void SetUp() override { Load(buttons); }
};

TEST_F(ScaleStepsTest, DrawsAPulseAsThePlainScaleDoesAndHoldsTheStepsThatShowNothing) {
    // The first button's, which has a target.
    QQuickItem* target = root->childItems().at(1)->childItems().at(0);
    ASSERT_TRUE(target);
    auto* steps = target->findChild<ScaleSteps*>();
    ASSERT_TRUE(steps);
    ASSERT_EQ(steps->property("target").value<QQuickItem*>(), target);
    for (const qreal density : {1.0, 2.0}) {
        PaintedItem::SetDensity(density);
        root->setProperty("zoom", density);
        root->setProperty("shift", density > 1 ? 10.3 : 0);
        root->setProperty("pulse", 1);
        Draw(70);
        // Up and down again as a pulse goes, in steps smaller than a pixel.
        int held = 0;
        for (int step = 1; step <= 40; ++step) {
            const qreal pulse = step == 40 ? 1 : 1 + 0.08 * std::sin(std::numbers::pi * step / 40);
            root->setProperty("pulse", pulse);
            const auto [stepped, plain] = Draw(70);
            EXPECT_EQ(stepped, plain) << "at " << density << " pixels a unit, scaled " << pulse;
            held += target->scale() != pulse;
        }
        EXPECT_GT(held, 0) << density;
        EXPECT_EQ(target->scale(), 1) << "back at rest";
    }
}

TEST_F(ScaleStepsTest, BringsBackTheScaleAskedForOnceAnotherScaleOrTargetWasGivenBetweenFrames) {
    QQuickItem* target = root->childItems().at(1)->childItems().at(0);
    auto* steps = target->findChild<ScaleSteps*>();
    ASSERT_TRUE(steps);
    // A step of its own size, which no frame holds.
    root->setProperty("pulse", 1.08);
    Draw(70);
    ASSERT_EQ(target->scale(), 1.08);
    // Settled, it waits for nothing; something else scales its target.
    Draw(70);
    target->setScale(1.5);
    Draw(70);
    EXPECT_EQ(target->scale(), 1.08);
    // Scaled while it had no target, which it is then given back.
    steps->setProperty("target", QVariant::fromValue<QQuickItem*>(nullptr));
    Draw(70);
    target->setScale(1.5);
    Draw(70);
    EXPECT_EQ(target->scale(), 1.5);
    steps->setProperty("target", QVariant::fromValue(target));
    Draw(70);
    EXPECT_EQ(target->scale(), 1.08);
}

/// Rays of a size that can be set, turned in steps inside a stage that may be scaled, off whole
/// pixels.
constexpr char turning[] = R"(
import QtQuick
import Verdona

Item {
    id: scene
    property real zoom: 1
    property real size: 92
    property real turn: 0
    property int repeats: 1
    width: 720
    height: 720

    Rectangle { anchors.fill: parent; color: "#806040" }
    Item {
        scale: scene.zoom
        transformOrigin: Item.TopLeft

        Sprite {
            id: rays
            objectName: "rays"
            x: 10.3
            y: 6.6
            width: scene.size
            height: scene.size
            name: "effects/rays"

            TurnSteps { target: rays; reach: rays.width / 2; angle: scene.turn; repeats: scene.repeats }
        }
    }
}
)";

class TurnStepsTest : public SceneTest {
protected:
    void TearDown() override { PaintedItem::SetDensity(1); }

    /// The turning rays at that size and density, their repeats set, drawn once.
    struct TurningRays {
        std::unique_ptr<Frames> frames;
        QQuickItem* rays = nullptr;
        const TurnSteps* steps = nullptr;
        /// How far its rim lies from its middle, in pixels, and how far a degree moves the rim.
        qreal rim = 0;
        qreal toPixels = 0;
    };
    static TurningRays MakeTurning(qreal size, qreal density, int repeats = 1) {
        PaintedItem::SetDensity(density);
        TurningRays made{std::make_unique<Frames>(turning)};
        if (!made.frames->root) {
            return made;
        }
        made.frames->root->setProperty("zoom", density);
        made.frames->root->setProperty("size", size);
        made.frames->root->setProperty("repeats", repeats);
        made.rays = made.frames->root->findChild<QQuickItem*>("rays");
        made.steps = made.rays ? made.rays->findChild<TurnSteps*>() : nullptr;
        made.rim = size / 2 * density;
        made.toPixels = std::numbers::pi / 180 * made.rim;
        made.frames->Draw();
        return made;
    }
};

TEST_F(TurnStepsTest, TurnsWithinHalfAPixelOfItsRimAndHoldsStillBetweenSteps) {
    const struct {
        qreal size;
        qreal density;
    } cases[] = {{92, 1}, {92, 2}, {330, 1}, {40, 2}};
    for (const auto& each : cases) {
        const TurningRays made = MakeTurning(each.size, each.density);
        ASSERT_TRUE(made.steps);
        Frames& frames = *made.frames;
        EXPECT_EQ(made.steps->StepsOfTurn(),
                  static_cast<int>(std::ceil(2 * std::numbers::pi * made.rim)));
        // A whole turn of 24 seconds at sixty frames a second, and on into the next.
        int changes = 0;
        for (int frame = 1; frame <= 1500; ++frame) {
            const qreal asked = 360.0 * (frame % 1440) / 1440;
            const qreal before = made.rays->rotation();
            frames.root->setProperty("turn", asked);
            const qreal shown = made.rays->rotation();
            ASSERT_LE(std::abs(shown - asked) * made.toPixels, 0.5 + 1e-9)
                << each.size << " units at " << each.density << ", frame " << frame;
            const qint64 drawn = frames.Draw();
            if (shown == before) {
                ASSERT_EQ(drawn, 0) << "holds still at frame " << frame;
            } else {
                ++changes;
                ASSERT_GT(drawn, 0) << frame;
                if (frame % 1440 != 0) {
                    EXPECT_LE(std::abs(shown - before) * made.toPixels, 1 + 1e-9) << frame;
                }
            }
        }
        // Once for each pixel that the rim moves, and never more often than the frames.
        const qreal frameMoves = 2 * std::numbers::pi * made.rim / 1440;
        EXPECT_LE(changes, std::ceil(1500 * std::min(frameMoves, 1.0)) + 2) << each.size;
        EXPECT_GE(changes, std::floor(1500 * std::min(frameMoves, 1.0)) - 2) << each.size;
    }
}

TEST_F(TurnStepsTest, ARepeatingTurnShowsItsFirstRepeatAndDrawsItsKeptPicturesAgain) {
    constexpr int repeats = 16;
    constexpr qreal repeat = 360.0 / repeats;
    // A repeat's turned pictures are kept where all of them fit in the window's room for
    // resampled pictures; those of the largest rays do not.
    const struct {
        qreal size;
        qreal density;
        bool kept;
    } cases[] = {{92, 1, true}, {46, 2, true}, {330, 2, false}};
    for (const auto& each : cases) {
        const TurningRays made = MakeTurning(each.size, each.density, repeats);
        ASSERT_TRUE(made.steps);
        Frames& frames = *made.frames;
        EXPECT_EQ(made.steps->StepsOfTurn() % repeats, 0);
        EXPECT_GE(made.steps->StepsOfTurn(), std::ceil(2 * std::numbers::pi * made.rim));
        // Two whole turns of 24 seconds at sixty frames a second: the first repeat draws each of
        // its angles, and every later frame must show what the same angle showed then.
        std::map<qreal, QImage> shownAt;
        qint64 turnedAfterFirst = 0;
        for (int frame = 1; frame <= 2 * 1440; ++frame) {
            const qreal asked = 360.0 * (frame % 1440) / 1440;
            frames.root->setProperty("turn", asked);
            const qreal shown = made.rays->rotation();
            ASSERT_GE(shown, 0) << frame;
            ASSERT_LT(shown, repeat) << frame;
            // As the rays look the same a repeat on, the rim stands within half a pixel of
            // where the plain turn would put it.
            ASSERT_LE(std::abs(std::remainder(asked - shown, repeat)) * made.toPixels, 0.5 + 1e-9)
                << frame;
            frames.Draw();
            if (frame <= 1440 / repeats + 1) {
                shownAt.try_emplace(shown, frames.target.copy());
                turnedAfterFirst = PictureNode::SoFar().turned;
            } else {
                const auto seen = shownAt.find(shown);
                ASSERT_NE(seen, shownAt.end()) << "an angle outside the first repeat, " << shown;
                ASSERT_EQ(frames.target, seen->second) << frame << ", " << each.size;
            }
        }
        // Each angle of the repeat, or where the steps are finer than a frame's turn, each frame's.
        EXPECT_EQ(int(shownAt.size()),
                  std::min(made.steps->StepsOfTurn() / repeats, 1440 / repeats));
        if (each.kept) {
            EXPECT_EQ(PictureNode::SoFar().turned, turnedAfterFirst) << each.size;
        } else {
            EXPECT_GT(PictureNode::SoFar().turned, turnedAfterFirst) << each.size;
        }
    }
}

/// A turned picture under a bar that crosses it, so that frames draw parts of it anew, and a plate
/// turned in its own picture beside one turned as an item.
constexpr char turned[] = R"(
import QtQuick
import Verdona

Item {
    id: scene
    property real zoom: 1
    property real turn: 30
    property real shift: 0
    property real crossing: 0
    width: 200 * zoom
    height: 100 * zoom

    Rectangle { anchors.fill: parent; color: "#806040" }
    Item {
        scale: scene.zoom
        transformOrigin: Item.TopLeft

        Sprite { x: 10.3 + scene.shift; y: 6.6; width: 80; height: 80; rotation: scene.turn; name: "effects/rays" }
        Plate { objectName: "painted"; x: 120; y: 30; width: 20; height: 20; radius: 4; turn: 45; color: "#f0e0c0" }
        Plate { objectName: "item"; x: 160; y: 30; width: 20; height: 20; radius: 4; rotation: 45; color: "#f0e0c0" }
        Plate { x: scene.crossing; y: 0; width: 14; height: 100; radius: 4; color: "#5070c0" }
    }
}
)";

TEST_F(TurnStepsTest, DrawsATurnedPictureInPartsAsItIsDrawnWhole) {
    for (const qreal density : {1.0, 2.0}) {
        PaintedItem::SetDensity(density);
        const auto made = [density](const QVariantMap& set) {
            auto frames = std::make_unique<Frames>(turned);
            frames->root->setProperty("zoom", density);
            for (const auto& [property, value] : set.asKeyValueRange()) {
                frames->root->setProperty(property.toUtf8(), value);
            }
            frames->Refit();
            return frames;
        };
        const auto frames = made({});
        // Each step is set, then the bar crosses the picture, and each frame, which draws only the
        // parts that the bar left and reached, must hold what a window drawn whole holds.
        const struct {
            const char* property;
            QVariant value;
        } steps[] = {{"turn", 30}, {"turn", 31.5}, {"shift", 0.5}, {"shift", 1}};
        QVariantMap set;
        for (const auto& step : steps) {
            set[step.property] = step.value;
            frames->root->setProperty(step.property, step.value);
            for (qreal crossing = 4; crossing < 110; crossing += 7.25) {
                frames->root->setProperty("crossing", crossing);
                frames->Draw();
                set["crossing"] = crossing;
                ASSERT_EQ(frames->target, made(set)->target)
                    << step.property << " " << step.value.toReal() << ", the bar at " << crossing
                    << ", at " << density;
            }
        }
        // The plate turned in its own picture lands where the turned item drew, but for the
        // shades of its edge.
        frames->root->setProperty("crossing", 0);
        frames->Draw();
        const int scale = qRound(density);
        const QImage painted = frames->target.copy(110 * scale, 20 * scale, 40 * scale, 40 * scale);
        const QImage item = frames->target.copy(150 * scale, 20 * scale, 40 * scale, 40 * scale);
        int unlike = 0;
        int inked = 0;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                const QRgb a = painted.pixel(x, y);
                const QRgb b = item.pixel(x, y);
                inked += std::abs(qGray(b) - qGray(0xff806040)) > 40;
                unlike += std::abs(qGray(a) - qGray(b)) > 64;
            }
        }
        EXPECT_GT(inked, 250 * scale * scale) << density;
        EXPECT_LT(unlike, inked / 10) << density;
    }
}

/// A sunburst turned by its steps over a plate, in a stage that may be scaled and tilted.
constexpr char turnedWithin[] = R"(
import QtQuick
import Verdona

Item {
    id: scene
    property real zoom: 1
    property real tilt: 0
    property real turn: 0
    width: 160 * zoom
    height: 160 * zoom

    Rectangle { anchors.fill: parent; color: "#806040" }
    Item {
        scale: scene.zoom
        transformOrigin: Item.TopLeft

        Item {
            x: 80
            y: 80
            rotation: scene.tilt

            Plate { x: -70; y: -70; width: 140; height: 140; radius: 12; color: "#e0a020"; glossy: true }
            Sprite {
                id: rays
                x: -45.7
                y: -46.2
                width: 92
                height: 92
                name: "effects/rays"

                TurnSteps { target: rays; reach: rays.width / 2; angle: scene.turn }
            }
        }
    }
}
)";

TEST_F(TurnStepsTest, DrawsATurnAnewOnlyAroundTheCircleItReachesAsTheWholeWindowWould) {
    // Tilted as well by an item above it, held or turning along, which it learns only from the
    // nodes above its own.
    const struct {
        qreal density;
        qreal tilt;
        qreal tilting;
    } cases[] = {{1, 0, 0}, {2, 0, 0}, {1, 20, 0}, {2, 0, 3.7}};
    for (const auto& each : cases) {
        PaintedItem::SetDensity(each.density);
        const auto made = [&](qreal turn, qreal tilt) {
            auto frames = std::make_unique<Frames>(turnedWithin);
            frames->root->setProperty("zoom", each.density);
            frames->root->setProperty("tilt", tilt);
            frames->root->setProperty("turn", turn);
            frames->Refit();
            return frames;
        };
        const auto frames = made(0, each.tilt);
        // The box around the circle, with the blur and the rounding around it, on both the plate
        // and the sunburst, where the turned square's box at an eighth of a turn holds twice the
        // circle's.
        const qreal around = 100 * each.density;
        for (int frame = 1; frame <= 60; ++frame) {
            const qreal turn = 6.1 * frame;
            const qreal tilt = each.tilt + each.tilting * frame;
            frames->root->setProperty("tilt", tilt);
            frames->root->setProperty("turn", turn);
            const qint64 drawn = frames->Draw();
            ASSERT_EQ(frames->target, made(turn, tilt)->target)
                << "turned " << turn << ", tilted " << tilt << ", at " << each.density;
            if (each.tilting == 0 && std::abs(std::remainder(turn + tilt, 90) - 45) < 10) {
                EXPECT_LE(drawn, 2 * 1.15 * around * around)
                    << "turned " << turn << ", tilted " << tilt << ", at " << each.density;
            }
        }
    }
}

/// A picture that is not alike when turned by a quarter or a half, on a picture that fills the
/// window, turned as an item.
constexpr char quarterTurned[] = R"(
import QtQuick
import Verdona

Item {
    property alias turn: hand.rotation
    width: 120
    height: 120

    Rectangle { anchors.fill: parent; color: "#806040" }
    Sprite { id: hand; objectName: "hand"; x: 30.3; y: 40.6; width: 60; height: 40; name: "icons/hand" }
}
)";

TEST_F(TurnStepsTest, DrawsAPictureTurnedNearAQuarterWhereThePainterWould) {
    // Near a quarter turn or three the picture is resampled from a copy turned by a quarter, and
    // near none or a half as it stands.
    for (const qreal density : {1.0, 2.0}) {
        PaintedItem::SetDensity(density);
        for (const qreal turn : {3.0, 84.0, 90.0, 95.5, 180.0, 266.0, 270.0, 276.5}) {
            Frames frames(quarterTurned);
            frames.root->setProperty("turn", turn);
            frames.Draw();
            const auto* hand = frames.root->findChild<PaintedItem*>("hand");
            ASSERT_TRUE(hand);
            const PaintedItem::Picture& picture = hand->Painted();
            QImage plain(frames.target.size(), QImage::Format_ARGB32_Premultiplied);
            plain.fill(QColor("#806040"));
            QPainter painter(&plain);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setTransform(hand->itemTransform(nullptr, nullptr));
            painter.drawImage(picture.place, picture.image);
            painter.end();
            int worst = 0;
            int unlike = 0;
            for (int y = 0; y < plain.height(); ++y) {
                for (int x = 0; x < plain.width(); ++x) {
                    const QRgb drawn = frames.target.pixel(x, y);
                    const QRgb painted = plain.pixel(x, y);
                    const int off = std::max({std::abs(qRed(drawn) - qRed(painted)),
                                              std::abs(qGreen(drawn) - qGreen(painted)),
                                              std::abs(qBlue(drawn) - qBlue(painted))});
                    worst = std::max(worst, off);
                    unlike += off > 4;
                }
            }
            EXPECT_LE(worst, 12) << turn << " at " << density;
            EXPECT_LT(unlike, plain.width() * plain.height() / 100) << turn << " at " << density;
        }
    }
}

} // namespace
} // namespace app
