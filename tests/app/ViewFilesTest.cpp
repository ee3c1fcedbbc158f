#include "engine/Paths.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace app {
namespace {

/// Whether a view declares a component within itself (`component Name: Type { ... }`).
bool DeclaresInnerComponent(const QString& view) {
    static const QRegularExpression declaration(R"(^\s*component\s+[A-Z]\w*\s*:)",
                                                QRegularExpression::MultilineOption);
    return declaration.match(view).hasMatch();
}

// A view that declares a component within itself is refused by the cache of compiled views
// ("Checksum mismatch" in its log) at every start of the game, and compiled from its source
// again at its first opening. Each such component is a file of its own beside its view.
TEST(ViewFilesTest, NoViewDeclaresAComponentWithinItself) {
    const std::pair<const char*, bool> cases[] = {
        {"Item {\n    component Board: GameScroll {\n    }\n}\n", true},
        {"Item {\n    component PopIn: NumberAnimation { to: 1 }\n}\n", true},
        {"Item {\n    property Component component: null\n}\n", false},
        {"// The component Board: one of the lists.\nItem {}\n", false},
    };
    for (const auto& [view, declares] : cases) {
        EXPECT_EQ(DeclaresInnerComponent(view), declares) << view;
    }

    const QString folder = QString::fromStdString(engine::ShareDirectory() / "ui");
    int views = 0;
    for (QDirIterator each(folder, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         each.hasNext();) {
        const QString path = each.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::ReadOnly)) << path.toStdString();
        EXPECT_FALSE(DeclaresInnerComponent(QString::fromUtf8(file.readAll())))
            << path.toStdString() << " declares a component within itself";
        ++views;
    }
    EXPECT_GT(views, 100);
}

} // namespace
} // namespace app
