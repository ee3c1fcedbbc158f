#include "app/view/PaintedItem.h"
#include "app/view/PictureNode.h"
#include "view/Desktop.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <gtest/gtest.h>

void qml_register_types_Verdona();

namespace app {
namespace {

/// A bar as a line's row draws it, with something under it and the stream inside, twice: once
/// drawn with what lies under it, once alone.
constexpr char scene[] = R"(
import QtQuick
import Verdona

Item {
    id: scene
    property color troughColor: "#3a2a4f"
    property real shift: 10
    property bool covering: true
    width: 260
    height: 60

    Rectangle { anchors.fill: parent; color: "#806040" }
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

                Plate { id: fillPlate; width: 214; height: 18; color: "#2e9e4f"; radius: 9; outline: 0; glossy: true }
            }
            Stream {
                x: 8
                y: 3
                width: 204
                height: 18
                clip: true
                name: "effects/stream"
                pictureSize: Qt.size(300, 18)
                offset: -17
                trough: index === 0 && scene.covering ? troughPlate : null
                fill: index === 0 && scene.covering ? fillPlate : null
            }
        }
    }
}
)";

class StreamTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        bench::StartQt();
        static const bool registered = (qml_register_types_Verdona(), true);
        (void)registered;
    }

    void SetUp() override {
        QQmlComponent component(view.engine());
        component.setData(scene, {});
        root = qobject_cast<QQuickItem*>(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
        view.setContent({}, &component, root);
        view.resize(260, 60);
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

    QQuickView view;
    QQuickItem* root = nullptr;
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

} // namespace
} // namespace app
