#include "SceneTest.h"
#include "app/view/PaintedItem.h"
#include "app/view/PictureNode.h"
#include "app/view/Plate.h"
#include "app/view/RichLabel.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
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
    Plate { objectName: "plate"; height: 40; radius: 12; color: "#3a8f4c" }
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

struct PlateChange {
    const char* name;
    const char* property;
    QVariant value;
};

// A plate is kept with the pixels it was painted with, each look as a picture of its own, and
// only while a start draws: a plate that grows later would write a picture at every size.
TEST_F(StartPicturesTest, KeepsEachLookOfAPlateWhileAStartDrawsAndNoneLater) {
    view.show();
    auto* plate = root->findChild<Plate*>("plate");
    ASSERT_TRUE(plate);
    const QStringList before = KeptNow();
    const auto paint = [&] {
        PaintedItem::PaintInSight(view);
        return plate->Painted().image;
    };
    // A width that an earlier run is unlikely to have kept.
    plate->setWidth(100 + QRandomGenerator::global()->bounded(100000) / 1000.0);

    RichLabel::KeepStartPictures(true);
    const QImage first = paint();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(KeptCopies(first, before), 1);
    const std::vector<PlateChange> changes{
        {"colour", "color", QColor("#c04a2a")},
        {"outline", "outline", 1.5},
        {"outline's colour", "outlineColor", QColor("#1b2a6b")},
        {"lip", "lip", 4.0},
        {"gloss", "glossy", true},
        {"corners", "radius", 5.0},
    };
    QImage last = first;
    for (const PlateChange& change : changes) {
        SCOPED_TRACE(change.name);
        plate->setProperty(change.property, change.value);
        const QImage changed = paint();
        EXPECT_NE(changed, last);
        EXPECT_EQ(KeptCopies(changed, before), 1);
        last = changed;
    }

    RichLabel::KeepStartPictures(false);
    plate->setWidth(plate->width() + 1);
    const QImage later = paint();
    ASSERT_FALSE(later.isNull());
    EXPECT_EQ(KeptCopies(later, before), 0);
}

/// An amount in a frame that opens growing, as a dialog's are at its first picture. Amounts are
/// painted anew for each label, a picture of its own with the same pixels.
std::string GrowingAmount(const QString& amount, const char* color) {
    return QStringLiteral(R"(
import QtQuick
import Verdona

Item {
    width: 300
    height: 80
    Item {
        anchors.fill: parent
        scale: 0.8
        RichLabel { x: 20; y: 10; text: "%1"; size: 18; outline: 2; color: "%2" }
    }
}
)")
        .arg(amount, QLatin1StringView(color))
        .toStdString();
}

// A picture resampled to a size while a start draws is kept by its pixels, and a picture of the
// same pixels, painted anew as at the next start, is read rather than resampled, to the same
// window; another picture is not, and once the main screen stands nothing more is kept.
TEST_F(StartPicturesTest, KeepsPicturesResampledWhileAStartDrawsAndReadsThemForTheSamePixels) {
    // An amount that an earlier run is unlikely to have kept.
    const QString amount =
        QString::number(QRandomGenerator::global()->bounded(1000000) / 100.0, 'f', 2);
    const QString another = amount + '7';
    const auto draw = [](const std::string& text) {
        Frames frames(text.c_str());
        frames.Draw();
        return frames.target;
    };
    const auto resampled = [] { return PictureNode::SoFar().resized; };

    RichLabel::KeepStartPictures(true);
    qint64 before = resampled();
    const QImage first = draw(GrowingAmount(amount, "#3a8f4c"));
    EXPECT_EQ(resampled() - before, 1);
    before = resampled();
    EXPECT_EQ(draw(GrowingAmount(amount, "#3a8f4c")), first);
    EXPECT_EQ(resampled() - before, 0);
    // Other pixels at the same size are resampled for themselves.
    before = resampled();
    const QImage other = draw(GrowingAmount(amount, "#c04a2a"));
    EXPECT_NE(other, first);
    EXPECT_EQ(resampled() - before, 1);

    RichLabel::KeepStartPictures(false);
    before = resampled();
    EXPECT_EQ(draw(GrowingAmount(amount, "#3a8f4c")), first);
    const QImage later = draw(GrowingAmount(another, "#3a8f4c"));
    EXPECT_EQ(resampled() - before, 2);
    // Not kept: a start would resample it again.
    RichLabel::KeepStartPictures(true);
    before = resampled();
    EXPECT_EQ(draw(GrowingAmount(another, "#3a8f4c")), later);
    EXPECT_EQ(resampled() - before, 1);
}

// A kept resampled picture is found by the next run of the program only if that run describes the
// same pixels alike: the description is the one every run has written for them, whatever seed the
// toolkit drew for its own tables, and a single changed byte anywhere, the last too, changes it.
TEST(KeptResampledTest, DescribesThePixelsAlikeInEveryRunAndTellsAnyByteApart) {
    QImage picture(5, 3, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            picture.setPixel(column, row, 0x80402010U + 0x01030507U * (row * 5 + column));
        }
    }
    const QByteArray description = PictureNode::DescribeResampled(picture, {4, 2});
    EXPECT_EQ(description.toStdString(),
              "resampled\n5 3 6 20 4 2 7657193accf38e1 3707033d9c944feb ");
    for (const QPoint changed : {QPoint(0, 0), QPoint(2, 1), QPoint(4, 2)}) {
        QImage other = picture.copy();
        other.setPixel(changed, other.pixel(changed) ^ 0x01000000U);
        EXPECT_NE(PictureNode::DescribeResampled(other, {4, 2}), description) << changed.x();
    }
    EXPECT_NE(PictureNode::DescribeResampled(picture, {4, 3}), description);
}

} // namespace
} // namespace app
