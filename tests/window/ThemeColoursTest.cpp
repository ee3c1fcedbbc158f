#include "engine/Paths.h"
#include "view/Desktop.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>

namespace {

/// A view made in `engine` from `source`, as if it stood among the views' own files.
std::unique_ptr<QObject> Make(QQmlEngine& engine, const char* source) {
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick\nimport Verdona\nimport \"controls\"\n") + source,
                      QUrl::fromLocalFile(QString::fromStdString(engine::ShareDirectory() / "ui") +
                                          "/Probe.qml"));
    std::unique_ptr<QObject> made(component.create());
    EXPECT_NE(made, nullptr) << component.errorString().toStdString();
    return made;
}

std::string Named(const QVariant& colour) {
    return colour.value<QColor>().name(QColor::HexArgb).toStdString();
}

// A label takes its role's colour unless it is given its own, in whatever form it is given; a
// raised button takes its tone's, and so does a tone looked up by number. The theme holds its
// colours as values and the tones as a list that the bindings index: a colour read in another
// form, or a tone out of its place, shows here as another colour.
TEST(ThemeColoursTest, LabelsAndButtonsTakeTheColoursOfTheirRolesAndTones) {
    bench::StartQt();
    QQmlEngine engine;
    const struct {
        const char* label;
        const char* colour;
    } labels[] = {
        {"role: Theme.Body", "#ff2b1d3a"},
        {"role: Theme.Small", "#ff6b5674"},
        {"role: Theme.Label", "#ffffffff"},
        {"role: Theme.Amount", "#ffffffff"},
        {"role: Theme.Heading", "#ffffffff"},
        {"role: Theme.Title", "#ffffffff"},
        {"role: Theme.Label; outlined: false", "#ff2b1d3a"},
        {"role: Theme.Small; outlined: true", "#ffffffff"},
        {"role: Theme.Label; baseColor: Theme.red", "#fff2504b"},
        {"role: Theme.Label; baseColor: Theme.veil", "#b81b1226"},
        {"role: Theme.Body; baseColor: \"#80123456\"", "#80123456"},
        {"role: Theme.Label; baseColor: Qt.darker(Theme.green, 1.45)", "#ff398b2b"},
    };
    for (const auto& tested : labels) {
        SCOPED_TRACE(tested.label);
        const auto label = Make(
            engine, (std::string("GameText { node: Bridge.blank; ") + tested.label + " }").c_str());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(Named(label->property("color")), tested.colour);
    }

    const char* tones[] = {"#ff52c93f", "#ff2fa8f5", "#ffffbe26", "#fff2504b",
                           "#ffa958f0", "#ff1fc4b5", "#ffff8a2b", "#ffa39cb0"};
    const auto button = Make(engine, "RaisedButton { node: Bridge.blank }");
    const auto looked = Make(engine, "QtObject { property int which; "
                                     "readonly property color picked: Theme.tones[which] }");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(looked, nullptr);
    for (int tone = 0; tone < static_cast<int>(std::size(tones)); ++tone) {
        SCOPED_TRACE(tone);
        button->setProperty("tone", tone);
        looked->setProperty("which", tone);
        EXPECT_EQ(Named(button->property("color")), tones[tone]);
        EXPECT_EQ(Named(looked->property("picked")), tones[tone]);
    }
}

} // namespace
