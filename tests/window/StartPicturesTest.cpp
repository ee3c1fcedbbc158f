#include "SceneTest.h"
#include "app/view/PaintedItem.h"
#include "app/view/RichLabel.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUuid>

namespace app {
namespace {

constexpr char scene[] = R"(
import QtQuick
import Verdona

Item {
    width: 360
    height: 60
    RichLabel { objectName: "label"; anchors.fill: parent; size: 14; outline: 2 }
}
)";

/// The kept pictures whose pixels are those of `picture`, among the files not in `before`.
int KeptCopies(const QImage& picture, const QStringList& before) {
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) +
                      "/pictures");
    const QByteArray pixels(reinterpret_cast<const char*>(picture.constBits()),
                            picture.sizeInBytes());
    int copies = 0;
    for (const QString& name : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!before.contains(name) && file.open(QFile::ReadOnly) &&
            file.readAll().endsWith(pixels)) {
            ++copies;
        }
    }
    return copies;
}

QStringList KeptNow() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/pictures")
        .entryList(QDir::Files);
}

class StartPicturesTest : public SceneTest {
protected:
    void SetUp() override {
        Load(scene);
        label = root->findChild<RichLabel*>("label");
        ASSERT_TRUE(label);
    }
    void TearDown() override { RichLabel::KeepStartPictures(false); }

    /// Paints the label anew with words that no earlier run can have kept, and no digits.
    const QImage& Show(const QString& words) {
        QString fresh = QUuid::createUuid().toString(QUuid::Id128);
        for (QChar& c : fresh) {
            c = c.isDigit() ? QChar(u'g' + c.digitValue()) : c;
        }
        label->setProperty("text", words + ' ' + fresh);
        PaintedItem::PaintInSight(view);
        return label->Painted().image;
    }

    RichLabel* label = nullptr;
};

TEST_F(StartPicturesTest, KeepsSmallWordsButAmountsOnlyWhileAStartDrawsAndPaintsChangedWordsAnew) {
    view.show();
    const QStringList before = KeptNow();

    RichLabel::KeepStartPictures(true);
    const QImage first = Show("Greenhouse");
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(KeptCopies(first, before), 1);
    // Other words while the start draws: a picture of their own, not the one kept before.
    const QImage second = Show("Laboratory");
    EXPECT_NE(second, first);
    EXPECT_EQ(KeptCopies(second, before), 1);

    // Amounts, which differ from one start to the next, are not kept.
    const QImage amount = Show("Greenhouse 583.41");
    ASSERT_FALSE(amount.isNull());
    EXPECT_EQ(KeptCopies(amount, before), 0);

    // Once the main screen stands, words that change are painted and not kept.
    RichLabel::KeepStartPictures(false);
    const QImage later = Show("Greenhouse");
    ASSERT_FALSE(later.isNull());
    EXPECT_EQ(KeptCopies(later, before), 0);
}

} // namespace
} // namespace app
