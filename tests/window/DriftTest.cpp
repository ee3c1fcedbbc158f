/*
 * Draws one picture moved by its drift beside a twin moved by its position, and requires the two
 * halves of the window to match pixel for pixel. Each test changes the scene's properties on the
 * root, calls Draw, and then compares the halves or reads the drift that the item really shows.
 * The pixel density is shared by all painted items, so a test sets it together with the stage's
 * zoom and the fixture puts it back afterwards.
 */
#include "app/view/PaintedItem.h"
#include "view/Desktop.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <gtest/gtest.h>

// Declared outside the namespaces, since inside app it would name a different function.
void qml_register_types_Verdona();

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

class DriftTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        bench::StartQt();
        // The static's initializer runs once however often this is called; the comma gives it a
        // value, as the function returns none.
        static const bool registered = (qml_register_types_Verdona(), true);
        (void)registered;
    }

    void SetUp() override {
        QQmlComponent component(view.engine());
        component.setData(scene, {});
        root = qobject_cast<QQuickItem*>(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        view.setContent({}, &component, root);
        view.resize(240, 160);
        drifting = root->findChild<PaintedItem*>("drifting");
        ASSERT_TRUE(drifting);
    }

    // The density outlives the fixture, so without this the next test would start at the last one
    // set.
    void TearDown() override { PaintedItem::SetDensity(1); }

    /// The two pictures' parts of the window, as it draws them.
    std::pair<QImage, QImage> Draw() {
        PaintedItem::PaintInSight(view);
        const QImage whole = view.grabWindow().convertToFormat(QImage::Format_RGB32);
        // The sprites stand at x 4 and 54, so their surroundings repeat every 50 units: 50 pixels
        // at zoom 1, 100 at zoom 2. The shift moves both alike and does not count.
        const int apart = qRound(50 * root->property("zoom").toReal());
        return {whole.copy(0, 0, apart, whole.height()),
                whole.copy(apart, 0, apart, whole.height())};
    }

    QQuickView view;
    QQuickItem* root = nullptr;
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
        // Drawn at rest first, so that the drifts below move a picture that has been drawn
        // already.
        Draw();
        // At one pixel a unit, -0.45 and -0.55 lie on either side of half a pixel; at two, -0.2
        // and -0.45 do, being -0.4 and -0.9 pixels. The last ones go back from far away to nearly
        // nothing and to nothing.
        for (const QPointF drift :
             {QPointF(0, -0.2), QPointF(0, -0.45), QPointF(0, -0.55), QPointF(0, -3.7),
              QPointF(1.26, -9.5), QPointF(0, -10), QPointF(0, -0.1), QPointF()}) {
            root->setProperty("drift", drift);
            const auto [drifted, placed] = Draw();
            // Two null images compare equal, so a failed grab would otherwise pass.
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
    // At two pixels a unit, -0.8 is -1.6 pixels, which goes to -2, and that is -1 in units again.
    EXPECT_EQ(drifting->DriftShown(), QPointF(0, -1));
}

} // namespace
} // namespace app
