#include "app/view/GlyphStamps.h"
#include "app/view/PictureStore.h"
#include "app/view/Sprites.h"
#include "app/view/TextLayout.h"
#include "engine/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <random>
#include <sstream>

namespace app {
namespace {

void Write(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
    file.write(text);
}

QImage Picture(QSize pixels) {
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            picture.setPixel(x, y, qPremultiply(qRgba(x * 7, y * 5, 90, (x + y) % 256)));
        }
    }
    return picture;
}

class PictureStoreTest : public testing::Test {
protected:
    QTemporaryDir temporary;
    QString drawing = temporary.filePath("leaf.svg");
    QString folder = temporary.filePath("kept");
    PictureStore store{folder};

    void SetUp() override { Write(drawing, R"(<svg viewBox="0 0 10 10"/>)"); }
};

TEST_F(PictureStoreTest, GivesBackWhatItKeptForTheSameFileAndSize) {
    const QImage picture = Picture({37, 21});
    store.Keep(drawing, picture);
    EXPECT_EQ(store.Find(drawing, {37, 21}), picture);
    // Another store on the same folder, as the next start has.
    EXPECT_EQ(PictureStore(folder).Find(drawing, {37, 21}), picture);
    EXPECT_TRUE(store.Find(drawing, {21, 37}).isNull());
    EXPECT_TRUE(store.Find(temporary.filePath("other.svg"), {37, 21}).isNull());
}

TEST_F(PictureStoreTest, ForgetsAPictureOnceItsFileChanged) {
    store.Keep(drawing, Picture({8, 8}));
    Write(drawing, R"(<svg viewBox="0 0 10 120"/>)");
    EXPECT_TRUE(store.Find(drawing, {8, 8}).isNull());
}

TEST_F(PictureStoreTest, DrawsAgainWhereAKeptPictureIsDamaged) {
    store.Keep(drawing, Picture({8, 8}));
    const QStringList kept = QDir(folder).entryList(QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString path = folder + '/' + kept.front();
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();

    Write(path, whole.left(whole.size() - 1));
    EXPECT_TRUE(store.Find(drawing, {8, 8}).isNull()) << "cut short";
    Write(path, "XXXX" + whole.mid(4));
    EXPECT_TRUE(store.Find(drawing, {8, 8}).isNull()) << "not a kept picture";
    QByteArray otherSize = whole;
    otherSize[8] = 4;
    otherSize[12] = 16;
    Write(path, otherSize);
    EXPECT_TRUE(store.Find(drawing, {8, 8}).isNull()) << "of another size";
}

TEST_F(PictureStoreTest, KeepsNothingWithoutAFolderAndTrimsTheOldestPictures) {
    PictureStore nowhere{""};
    nowhere.Keep(drawing, Picture({8, 8}));
    EXPECT_TRUE(nowhere.Find(drawing, {8, 8}).isNull());

    // A picture of 32 x 32 takes 16 + 4 x 32 x 32 bytes. Over four and a half of them, the next
    // start trims the folder to half that. The trim runs beside the start's first picture, and may
    // list it or not; half holds the newest of the older ones with it or alone, and not the two
    // newest of the older ones, so that either way the same pictures go.
    constexpr qint64 onePicture = 16 + 4 * 32 * 32;
    // Each a minute older than the next, as files written within a tick of the clock can bear
    // the same time.
    const auto now = std::filesystem::file_time_type::clock::now();
    for (int width = 1; width <= 6; ++width) {
        const QStringList before = QDir(folder).entryList(QDir::Files);
        store.Keep(drawing, Picture({32 + width, 32}));
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            if (!before.contains(name)) {
                std::filesystem::last_write_time(
                    QFile::encodeName(folder + '/' + name).toStdString(),
                    now - std::chrono::minutes(10 - width));
            }
        }
    }
    {
        // The folder is trimmed on a thread of its own, which the store waits for as it goes.
        PictureStore restarted(folder, 9 * onePicture / 2);
        restarted.Keep(drawing, Picture({32, 32}));
    }
    qint64 total = 0;
    for (const QFileInfo& each : QDir(folder).entryInfoList(QDir::Files)) {
        total += each.size();
    }
    EXPECT_LE(total, 3 * onePicture);
    EXPECT_FALSE(store.Find(drawing, {32, 32}).isNull()) << "the newest stays";
    EXPECT_FALSE(store.Find(drawing, {38, 32}).isNull()) << "the newest of the older stays";
    EXPECT_TRUE(store.Find(drawing, {37, 32}).isNull()) << "the next goes";
    EXPECT_TRUE(store.Find(drawing, {33, 32}).isNull()) << "the oldest goes";
}

TEST_F(PictureStoreTest, KnowsAPaintedPictureByItsWholeDescriptionAndSize) {
    const QImage picture = Picture({40, 12});
    store.KeepPainted("Verdona at 98, outlined", picture);
    EXPECT_EQ(PictureStore(folder).FindPainted("Verdona at 98, outlined", {40, 12}), picture);
    EXPECT_TRUE(store.FindPainted("Verdona at 98, outlined", {12, 40}).isNull());
    EXPECT_TRUE(store.FindPainted("Verdona at 97, outlined", {40, 12}).isNull());
    EXPECT_TRUE(store.FindPainted("", {40, 12}).isNull());
    // A drawing's picture and a painted one never stand for each other.
    EXPECT_TRUE(store.Find(drawing, {40, 12}).isNull());
    store.KeepPainted("", picture);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);
}

TEST_F(PictureStoreTest, HoldsWhatItKeepsInMemoryAndWritesItAllOnceLetGo) {
    const QImage drawn = Picture({37, 21});
    const QImage painted = Picture({12, 30});
    const QImage later = Picture({9, 9});
    {
        PictureStore starting(folder);
        starting.HoldWrites(true);
        starting.Keep(drawing, drawn);
        starting.KeepPainted("a plate", painted);
        starting.KeepPainted("a plate", painted);
        // Found while held, though nothing is written yet.
        EXPECT_EQ(starting.Find(drawing, {37, 21}), drawn);
        EXPECT_EQ(starting.FindPainted("a plate", {12, 30}), painted);
        EXPECT_TRUE(starting.FindPainted("a plate", {30, 12}).isNull());
        EXPECT_TRUE(starting.FindPainted("another plate", {12, 30}).isNull());
        EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());

        starting.HoldWrites(false);
        // Kept once let go, written at once while the held ones may still be under way; the
        // store waits for those as it goes.
        starting.KeepPainted("a later plate", later);
        EXPECT_EQ(PictureStore(folder).FindPainted("a later plate", {9, 9}), later);
    }
    const PictureStore next(folder);
    EXPECT_EQ(next.Find(drawing, {37, 21}), drawn);
    EXPECT_EQ(next.FindPainted("a plate", {12, 30}), painted);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
}

// A start reads ahead the pictures that the last start found or kept, and finds them even where
// their files have gone since; what it cannot read ahead, cut short or gone before, it looks for
// as before and so paints anew, and what no one asked for is gone once the start is over.
TEST_F(PictureStoreTest, ReadsAheadWhatTheLastStartFoundOrKept) {
    const QImage drawn = Picture({37, 21});
    const QImage painted = Picture({12, 30});
    const QImage unasked = Picture({5, 7});
    const QImage cut = Picture({9, 9});
    store.Keep(drawing, drawn);
    store.KeepPainted("a plate", painted);
    store.KeepPainted("a plate not asked for", unasked);
    const auto pathOf = [this](const auto& keep) {
        const QStringList before = QDir(folder).entryList(QDir::Files);
        keep();
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            if (!before.contains(name)) {
                return folder + '/' + name;
            }
        }
        return QString();
    };
    const QString cutPath = pathOf([&] { store.KeepPainted("a cut plate", cut); });
    const auto start = [this](const std::function<void(PictureStore&)>& play) {
        PictureStore starting(folder);
        starting.HoldWrites(true);
        starting.ReadAheadForStart();
        play(starting);
        starting.HoldWrites(false);
    };
    start([&](PictureStore& first) {
        EXPECT_EQ(first.Find(drawing, {37, 21}), drawn);
        EXPECT_EQ(first.FindPainted("a plate", {12, 30}), painted);
        EXPECT_EQ(first.FindPainted("a plate not asked for", {5, 7}), unasked);
        EXPECT_EQ(first.FindPainted("a cut plate", {9, 9}), cut);
        first.KeepPainted("a new plate", cut);
    });
    const QStringList keptFiles = QDir(folder).entryList({"*.picture"}, QDir::Files);
    ASSERT_EQ(keptFiles.size(), 5);

    const QByteArray whole = [&] {
        QFile file(cutPath);
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }();
    Write(cutPath, whole.left(whole.size() - 1));
    {
        PictureStore next(folder);
        next.HoldWrites(true);
        next.ReadAheadForStart();
        // Its first look waits for the pictures read ahead; from then on the files are not read.
        EXPECT_EQ(next.Find(drawing, {37, 21}), drawn);
        for (const QString& name : keptFiles) {
            QFile::remove(folder + '/' + name);
        }
        EXPECT_EQ(next.FindPainted("a plate", {12, 30}), painted);
        EXPECT_EQ(next.FindPainted("a new plate", {9, 9}), cut);
        EXPECT_TRUE(next.FindPainted("a plate", {30, 12}).isNull());
        EXPECT_TRUE(next.FindPainted("a cut plate", {9, 9}).isNull()) << "cut short";
        next.HoldWrites(false);
        EXPECT_TRUE(next.FindPainted("a plate not asked for", {5, 7}).isNull())
            << "dropped once the start is over";
    }
    start([&](PictureStore& last) {
        EXPECT_TRUE(last.Find(drawing, {37, 21}).isNull()) << "gone before the start";
    });
}

/// Words' widths as a typeface would give them, counting what it measures.
class WordWidthsTest : public PictureStoreTest {
protected:
    QStringList measured;

    WordWidths Widths(const QByteArray& typeface, PictureStore& in) {
        return WordWidths(
            in, [typeface] { return typeface; },
            [this](const QString& word) {
                measured.append(word);
                return word.size() / 3.0 + 0.1;
            });
    }

    /// A start of the program that sets those words and keeps them.
    void Start(const QByteArray& typeface, const QStringList& words) {
        PictureStore starting(folder);
        starting.HoldWrites(true);
        WordWidths widths = Widths(typeface, starting);
        widths.KeepFromStart(true);
        for (const QString& word : words) {
            EXPECT_EQ(widths.Of(word), word.size() / 3.0 + 0.1) << word.toStdString();
        }
        widths.KeepFromStart(false);
        starting.HoldWrites(false);
    }
};

TEST_F(WordWidthsTest, TheNextStartFindsTheWordsOfTheLastOneInTheSameTypefaceOnly) {
    Start("Quicksand 1", {"Cash", "Cash", "12,5 M", "Kaufen"});
    EXPECT_EQ(measured, QStringList({"Cash", "12,5 M", "Kaufen"}));
    measured.clear();

    // The next start measures only the words that the last did not set; those kept are read
    // back exactly, as the pictures described by them depend on every bit. An amount measured
    // anew does not keep the start's words, as amounts change from one start to the next.
    Start("Quicksand 1", {"12,5 M", "Cash", "13,0 M"});
    EXPECT_EQ(measured, QStringList({"13,0 M"}));
    measured.clear();
    Start("Quicksand 1", {"Kaufen", "13,0 M", "Verkaufen"});
    EXPECT_EQ(measured, QStringList({"13,0 M", "Verkaufen"}));
    measured.clear();
    // What that start set is kept for the next, and no more.
    Start("Quicksand 1", {"Cash", "13,0 M", "Verkaufen"});
    EXPECT_EQ(measured, QStringList({"Cash"}));
    measured.clear();

    Start("Quicksand 2", {"Cash", "13,0 M"});
    EXPECT_EQ(measured, QStringList({"Cash", "13,0 M"})) << "another typeface";
    measured.clear();

    // Words set once the main screen stands are measured, and not kept.
    {
        WordWidths widths = Widths("Quicksand 2", store);
        EXPECT_EQ(widths.Of("Cash"), 4 / 3.0 + 0.1);
        EXPECT_EQ(widths.Of("Later"), 5 / 3.0 + 0.1);
        widths.KeepFromStart(true);
        widths.KeepFromStart(false);
    }
    Start("Quicksand 2", {"Later", "Cash"});
    EXPECT_EQ(measured, QStringList({"Later", "Later"}));
}

TEST_F(WordWidthsTest, MeasuresAgainWhereTheKeptWidthsAreDamaged) {
    Start("Quicksand", {"Cash", "Kaufen"});
    const QByteArray whole = store.FindRecord("Quicksand");
    ASSERT_FALSE(whole.isEmpty());
    const QByteArray records[] = {
        {},
        whole.left(whole.size() - 1),
        whole + '\0',
        QByteArray(4, '\0') + whole.mid(4),
        QByteArray(whole.size(), '\xff'),
    };
    for (const QByteArray& record : records) {
        store.KeepRecord("Quicksand", record);
        measured.clear();
        Start("Quicksand", {"Cash", "Kaufen"});
        EXPECT_EQ(measured, QStringList({"Cash", "Kaufen"})) << record.toHex().toStdString();
    }
    // Once measured again, they are kept again.
    measured.clear();
    Start("Quicksand", {"Cash", "Kaufen"});
    EXPECT_TRUE(measured.isEmpty());
}

/// Text needs the toolkit's fonts, so a test of it starts the toolkit without a screen.
QGuiApplication& Toolkit() {
    static int argc = 1;
    static char name[] = "view-tests";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QGuiApplication toolkit(argc, argv);
    return toolkit;
}

TEST(TextLayoutTest, DescribesAllThatItsPictureIsPaintedFrom) {
    Toolkit();
    struct Text {
        QString text = "Verdona <color=#ff0000>Magnor</color>";
        qreal size = 40;
        qreal width = 1e6;
        TextLayout::Style style{Qt::white, Qt::black, 4, ui::TextAlign::Center};
        qreal density = 1.5;
    };
    const auto describe = [](const Text& text) {
        TextLayout layout;
        layout.SetText(text.text, false, "default");
        layout.Arrange(text.size, text.width);
        return layout.Describe(text.style, text.density);
    };
    const QByteArray plain = describe({});
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(describe({}), plain) << "the same text, the same picture";

    std::vector<std::pair<const char*, Text>> changes = {
        {"words", {.text = "Verdona <color=#ff0000>Magnus</color>"}},
        {"a run's colour", {.text = "Verdona <color=#ff0001>Magnor</color>"}},
        {"italics", {.text = "Verdona <i>Magnor</i>"}},
        {"type size", {.size = 41}},
        {"lines", {.width = 200}},
        {"density", {.density = 2}},
    };
    for (const auto& [change, style] :
         std::initializer_list<std::pair<const char*, TextLayout::Style>>{
             {"colour", {Qt::yellow, Qt::black, 4, ui::TextAlign::Center}},
             {"outline's colour", {Qt::white, Qt::blue, 4, ui::TextAlign::Center}},
             {"outline", {Qt::white, Qt::black, 4.5, ui::TextAlign::Center}},
             {"alignment", {Qt::white, Qt::black, 4, ui::TextAlign::Left}},
         }) {
        changes.push_back({change, {.style = style}});
    }
    for (const auto& [change, text] : changes) {
        EXPECT_NE(describe(text), plain) << change;
    }
    EXPECT_TRUE(describe({.text = "Verdona <sprite name=icons/leaf>"}).isEmpty())
        << "a sprite's picture comes from the art";
}

TEST(TextLayoutTest, GivesItsLargestLettersInPixels) {
    Toolkit();
    TextLayout layout;
    layout.SetText("small <size=150%>large</size>", false, "default");
    layout.Arrange(40, 1e6);
    EXPECT_EQ(layout.LargestType(1.5), 90);
    EXPECT_EQ(layout.LargestType(1), 60);
}

/// Words set and stamped in that typeface, with its letters' runs of glyphs as they fall back to
/// other typefaces for what it lacks.
QImage Stamped(const QString& words, const QFont& font, const QRawFont* sized) {
    QTextLayout layout(words, font);
    if (sized) {
        layout.setRawFont(*sized);
    }
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QImage image(QSize(std::ceil(line.horizontalAdvance()) + 4, std::ceil(line.height()) + 4),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setPen(Qt::white);
    for (const QGlyphRun& run : layout.glyphRuns()) {
        painter.drawGlyphRun({2.3, 2.6}, run);
    }
    return image;
}

TEST(TextLayoutTest, SetsEverySizeAsTheFontDatabaseLoadsIt) {
    Toolkit();
    // Accents of every language, a price, a non-breaking space, and signs the typeface may lack.
    const QString words = QString::fromUtf8("Ärger Œuvre ñandú çà Skål 1,5\u00a0M€ ! → ✓");
    for (const int pixels : {7, 12, 13, 19, 28, 45, 63, 100, 140}) {
        for (const bool italic : {false, true}) {
            const QFont font = Typeface(pixels, italic);
            const QImage loaded = Stamped(words, font, nullptr);
            EXPECT_EQ(Stamped(words, font, &TypefaceAt(pixels, italic)), loaded)
                << pixels << (italic ? " italic" : "");
        }
    }
}

TEST(TextLayoutTest, SetsAmountsAsTheToolkitsLayoutSetsThem) {
    Toolkit();
    // Every pair of the signs of amounts, and longer amounts drawn at random.
    const QString signs = "0123456789,.+-";
    QStringList amounts;
    for (const QChar first : signs) {
        for (const QChar second : signs) {
            amounts << QString(first) + second;
        }
    }
    std::mt19937 draw(15);
    for (int i = 0; i < 200; ++i) {
        QString amount;
        for (int length = 1 + int(draw() % 14); length > 0; --length) {
            amount += signs[int(draw() % signs.size())];
        }
        amounts << amount;
    }
    for (const int pixels : {9, 14, 20, 27, 41, 60, 80}) {
        for (const bool italic : {false, true}) {
            for (const QString& amount : amounts) {
                const ShapedWord& set = SetWord(amount, pixels, italic);
                const ShapedWord laid = SetByLayout(amount, pixels, italic);
                const auto told = [&] {
                    return amount.toStdString() + " at " + std::to_string(pixels) +
                           (italic ? " italic" : "");
                };
                EXPECT_EQ(set.advance, laid.advance) << told();
                EXPECT_EQ(set.ascent, laid.ascent) << told();
                ASSERT_EQ(set.glyphs.size(), laid.glyphs.size()) << told();
                for (qsizetype i = 0; i < laid.glyphs.size(); ++i) {
                    EXPECT_EQ(set.glyphs[i].glyphIndexes(), laid.glyphs[i].glyphIndexes())
                        << told();
                    // Exactly, not within the points' own tolerance: a 64th of a pixel moves a
                    // letter to another quarter.
                    const QList<QPointF> places = set.glyphs[i].positions();
                    const QList<QPointF> laidPlaces = laid.glyphs[i].positions();
                    ASSERT_EQ(places.size(), laidPlaces.size()) << told();
                    for (qsizetype j = 0; j < places.size(); ++j) {
                        EXPECT_TRUE(places[j].x() == laidPlaces[j].x() &&
                                    places[j].y() == laidPlaces[j].y())
                            << told() << ", sign " << j;
                    }
                    EXPECT_EQ(set.glyphs[i].rawFont(), laid.glyphs[i].rawFont()) << told();
                    EXPECT_EQ(set.glyphs[i].flags(), laid.glyphs[i].flags()) << told();
                    EXPECT_EQ(set.glyphs[i].boundingRect(), laid.glyphs[i].boundingRect())
                        << told();
                }
            }
        }
    }
}

TEST_F(WordWidthsTest, MeasuresAmountsAsTheTypefaceMeasuresThemWhole) {
    Toolkit();
    const QFontMetricsF metrics(Typeface(100));
    WordWidths widths(
        store, [] { return QByteArray("Quicksand"); },
        [&](const QString& word) {
            measured.append(word);
            return metrics.horizontalAdvance(word);
        },
        100);
    const QString signs = "0123456789,.+-";
    std::mt19937 draw(25);
    QStringList amounts;
    for (int i = 0; i < 400; ++i) {
        QString amount;
        for (int length = 1 + int(draw() % 16); length > 0; --length) {
            amount += signs[int(draw() % signs.size())];
        }
        amounts << amount;
    }
    for (const QString& amount : amounts) {
        // Exactly: a picture of a text is known by its words' widths, to the bit.
        EXPECT_EQ(widths.Of(amount), metrics.horizontalAdvance(amount) / 100)
            << amount.toStdString();
    }
    // From its signs and their pairs, each measured once, not as a whole.
    EXPECT_LE(measured.size(), signs.size() * (signs.size() + 1));
    EXPECT_TRUE(
        std::ranges::all_of(measured, [](const QString& word) { return word.size() <= 2; }));
    // A word of letters is measured whole, and so is an amount while a start sets its words.
    EXPECT_EQ(widths.Of("12,5 M"), metrics.horizontalAdvance("12,5 M") / 100);
    EXPECT_EQ(measured.back(), "12,5 M");
    widths.KeepFromStart(true);
    EXPECT_EQ(widths.Of("+987.654,3"), metrics.horizontalAdvance("+987.654,3") / 100);
    EXPECT_EQ(measured.back(), "+987.654,3");
    widths.KeepFromStart(false);
}

/// A word stamped as an outline stamps it, into a picture that is clear or already painted, once by
/// the painter and once by `StampGlyphs`.
struct Stamping {
    QString words;
    int pixels;
    bool italic;
    QColor colour;
    qreal reach;
    bool filled;
    QPointF origin;
    /// Drawn without antialiasing: the same typeface, file and size, drawn otherwise.
    bool aliased = false;
};

QRawFont StampedFont(const Stamping& stamping) {
    if (!stamping.aliased) {
        return TypefaceAt(stamping.pixels, stamping.italic);
    }
    QFont font = Typeface(stamping.pixels, stamping.italic);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoSubpixelAntialias));
    return QRawFont::fromFont(font);
}

/// Who stamps: the painter itself, `StampGlyphs` once for each stamp, or `StampGlyphsShifted` once
/// for the outline and once for the bold fill's two stamps, in the outline's colour.
enum class By { Painter, Stamps, Shifted };

QImage StampedBy(const Stamping& stamping, By by, bool clipped) {
    const bool ourselves = by != By::Painter;
    QTextLayout layout(stamping.words, Typeface(stamping.pixels, stamping.italic));
    layout.setRawFont(StampedFont(stamping));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const qreal room = std::ceil(stamping.reach) + 8;
    QImage image(
        QSize(std::ceil(line.horizontalAdvance() + 2 * room), std::ceil(line.height() + 2 * room)),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (stamping.filled) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                image.setPixel(x, y, qPremultiply(qRgba(x * 9, y * 13, 200, (x * 5 + y) % 256)));
            }
        }
    }
    QPainter painter(&image);
    // Letters that stand left of or above the painter's origin are placed as those right of it.
    painter.translate(room, room);
    if (clipped) {
        painter.setClipRect(0, 0, image.width() / 2, image.height());
    }
    painter.setPen(stamping.colour);
    const QList<QGlyphRun> glyphs = layout.glyphRuns();
    if (ourselves) {
        EXPECT_EQ(StampsItself(painter, glyphs), !clipped && stamping.pixels <= 60)
            << "what it blends itself";
    }
    const int stamps = stamping.reach > 2.5 ? 16 : 8;
    const QPointF origin = stamping.origin + QPointF(0, line.ascent());
    if (by == By::Shifted) {
        std::vector<QPointF> shifts;
        for (int i = 0; i < stamps; ++i) {
            const qreal angle = 2 * std::numbers::pi * i / stamps;
            shifts.push_back(QPointF(std::cos(angle), std::sin(angle)) * stamping.reach);
        }
        shifts.emplace_back(0, stamping.reach + 1);
        StampGlyphsShifted(painter, origin, glyphs, shifts);
        const QPointF bold[] = {{}, {0.4 * stamping.reach, 0}};
        StampGlyphsShifted(painter, origin, glyphs, bold);
        return image;
    }
    for (int i = 0; i <= stamps; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / stamps;
        const QPointF shift = i < stamps
                                  ? QPointF(std::cos(angle), std::sin(angle)) * stamping.reach
                                  : QPointF(0, stamping.reach + 1);
        const QPointF at = origin + shift;
        if (ourselves) {
            StampGlyphs(painter, at, glyphs);
        } else {
            for (const QGlyphRun& run : glyphs) {
                painter.drawGlyphRun(at, run);
            }
        }
    }
    return image;
}

/// Words at seven sizes, upright and slanted, three outline widths, four colours (two of them
/// translucent), on clear and painted pictures, from offsets that put letters left of and above
/// the painter's origin, and some that reach past the picture's edges.
std::vector<Stamping> StampingCases() {
    const QString words[] = {"+12,345", QString::fromUtf8("Ärger ñandú Skål 1,5\u00a0M€"),
                             "gjy%W@"};
    const QColor colours[] = {QColor(0x2b, 0x1d, 0x3a), QColor(250, 250, 240),
                              QColor(200, 40, 90, 160), QColor(10, 200, 90, 7)};
    std::mt19937 draw(15);
    std::uniform_real_distribution<qreal> fraction(0, 1);
    std::vector<Stamping> cases;
    for (const int pixels : {9, 14, 20, 27, 41, 60, 80}) {
        for (const bool italic : {false, true}) {
            for (const qreal reach : {1.0, 2.0, 3.5}) {
                for (const bool filled : {false, true}) {
                    const size_t n = cases.size();
                    cases.push_back({words[n % 3],
                                     pixels,
                                     italic,
                                     colours[n % 4],
                                     reach,
                                     filled,
                                     {3 * fraction(draw) - 1.5, 3 * fraction(draw) - 1.5}});
                }
            }
        }
    }
    for (const QPointF origin : {QPointF(-17.3, -13.6), QPointF(23.7, 19.2)}) {
        cases.push_back({words[1], 20, false, colours[2], 2, true, origin});
        cases.push_back({words[2], 27, true, colours[0], 3.5, false, origin});
        cases.push_back({words[0], 14, false, colours[1], 1, true, origin});
    }
    return cases;
}

std::string Told(const Stamping& stamping) {
    std::ostringstream told;
    told << stamping.words.toStdString() << " at " << stamping.pixels << " pixels"
         << (stamping.italic ? " italic" : "") << ", reach " << stamping.reach
         << (stamping.filled ? ", filled" : ", clear") << ", colour "
         << stamping.colour.name(QColor::HexArgb).toStdString() << ", from " << stamping.origin.x()
         << ", " << stamping.origin.y();
    return told.str();
}

TEST(GlyphStampsTest, BlendsEveryLetterAsThePainterDoes) {
    Toolkit();
    // In the processor's widest steps, and four pixels a step as where it has none wider.
    for (const bool wide : {true, false}) {
        const bool wider = BlendInWideSteps(wide);
        for (const Stamping& stamping : StampingCases()) {
            EXPECT_EQ(StampedBy(stamping, By::Stamps, false),
                      StampedBy(stamping, By::Painter, false))
                << Told(stamping) << (wider ? ", in wide steps" : "");
        }
        // Where it cannot blend them as the painter would, the painter draws them.
        const Stamping clipped{"+12,345", 20, false, QColor(0x2b, 0x1d, 0x3a), 2, true, {0.3, 0.7}};
        EXPECT_EQ(StampedBy(clipped, By::Stamps, true), StampedBy(clipped, By::Painter, true));
    }
    BlendInWideSteps(true);
}

TEST(GlyphStampsTest, CombinesAnOpaqueColoursStampsWithinAShadeOrTwo) {
    Toolkit();
    int differing = 0;
    for (const bool wide : {true, false}) {
        const bool wider = BlendInWideSteps(wide);
        for (const Stamping& stamping : StampingCases()) {
            CombineStamps(false);
            const QImage apart = StampedBy(stamping, By::Shifted, false);
            CombineStamps(true);
            const QImage together = StampedBy(stamping, By::Shifted, false);
            // A translucent colour's stamps stay apart.
            if (stamping.colour.alpha() < 255) {
                EXPECT_EQ(together, apart) << Told(stamping) << (wider ? ", in wide steps" : "");
                continue;
            }
            ASSERT_EQ(together.size(), apart.size());
            int most = 0;
            for (int y = 0; y < apart.height(); ++y) {
                const auto* was = reinterpret_cast<const QRgb*>(apart.constScanLine(y));
                const auto* is = reinterpret_cast<const QRgb*>(together.constScanLine(y));
                for (int x = 0; x < apart.width(); ++x) {
                    differing += was[x] != is[x];
                    for (const int shift : {0, 8, 16, 24}) {
                        most = std::max(most, std::abs(int((was[x] >> shift) & 0xff) -
                                                       int((is[x] >> shift) & 0xff)));
                    }
                }
            }
            // A text's picture is clear when its outline is stamped; over painted pixels the
            // stamps one by one round a shade further.
            EXPECT_LE(most, stamping.filled ? 3 : 2)
                << Told(stamping) << (wider ? ", in wide steps" : "");
        }
    }
    // The combination was taken, not the stamps one by one.
    EXPECT_GT(differing, 0);
    BlendInWideSteps(true);
}

/// Starts of the program with a store of kept letters, each without the letters held before.
class KeptLettersTest : public testing::Test {
protected:
    QTemporaryDir temporary;
    QString folder = temporary.filePath("kept");
    PictureStore store{folder};
    std::vector<Stamping> stampings = {
        {"+12,345", 14, false, QColor(0x2b, 0x1d, 0x3a), 1, true, {0.3, -0.6}},
        {QString::fromUtf8("Ärger ñandú"), 20, true, QColor(250, 250, 240), 3.5, false, {1.2, 0.1}},
        {"gjy%W@", 41, false, QColor(200, 40, 90, 160), 2, true, {-0.8, 0.4}},
    };

    void SetUp() override { Toolkit(); }

    /// Stamps each as the painter draws it; gives how many letters it read off the painter's
    /// drawing. `begun` runs once the start is under way, before its first letter.
    qsizetype Start(const std::function<void()>& begun = {}) {
        ForgetLetters();
        KeepLettersFromStart(true, store);
        if (begun) {
            begun();
        }
        const qsizetype before = LettersDrawn();
        for (const Stamping& stamping : stampings) {
            EXPECT_EQ(StampedBy(stamping, By::Stamps, false),
                      StampedBy(stamping, By::Painter, false))
                << stamping.words.toStdString() << (stamping.aliased ? ", aliased" : "");
        }
        KeepLettersFromStart(false, store);
        return LettersDrawn() - before;
    }

    QString Record() const {
        const QStringList records = QDir(folder).entryList({"*.record"}, QDir::Files);
        return records.size() == 1 ? folder + '/' + records.front() : QString();
    }
};

TEST_F(KeptLettersTest, TakesUpTheLettersOfTheLastStartCheckingOneOfEachSize) {
    const qsizetype first = Start();
    EXPECT_GT(first, 30);
    ASSERT_FALSE(Record().isEmpty());
    const auto written = QFileInfo(Record()).lastModified();
    EXPECT_EQ(Start(), 3);
    // Nothing was drawn anew, so the record stands as it was.
    EXPECT_EQ(QFileInfo(Record()).lastModified(), written);
    // A start with one letter more draws that and the checks, and keeps them all for the next.
    stampings.push_back({"Q", 20, true, QColor(10, 200, 90, 7), 2, false, {0.5, 0.5}});
    const qsizetype more = Start();
    EXPECT_GT(more, 3);
    EXPECT_LE(more, 3 + 4) << "Q in at most its four quarters of a pixel";
    EXPECT_EQ(Start(), 3);
}

TEST_F(KeptLettersTest, ReadsTheRecordAheadOfTheFirstLetter) {
    const qsizetype first = Start();
    // Read ahead, the record serves the start's letters though it is gone by the first of them.
    EXPECT_EQ(Start([&] {
                  PrepareKeptLetters();
                  QFile::remove(Record());
              }),
              3);
    // Nothing was drawn anew, so nothing was written in its place.
    EXPECT_TRUE(Record().isEmpty());
    EXPECT_EQ(Start(), first);
}

TEST_F(KeptLettersTest, DrawsEveryLetterAnewWhereTheRecordIsMissingOrDamaged) {
    const qsizetype first = Start();
    QFile kept(Record());
    ASSERT_TRUE(kept.open(QFile::ReadOnly));
    const QByteArray record = kept.readAll();
    kept.close();
    const std::pair<const char*, std::function<QByteArray()>> damages[] = {
        {"missing", nullptr},
        {"empty", [] { return QByteArray(); }},
        {"cut short", [&] { return record.first(record.size() / 2); }},
        {"a byte short", [&] { return record.chopped(1); }},
        {"a byte too long", [&] { return record + 'x'; }},
        {"a letter's byte changed",
         [&] {
             QByteArray changed = record;
             changed[changed.size() / 2] = static_cast<char>(changed[changed.size() / 2] ^ 0x10);
             return changed;
         }},
    };
    for (const auto& [damage, damaged] : damages) {
        QFile::remove(Record());
        if (damaged) {
            Write(kept.fileName(), damaged());
        }
        EXPECT_EQ(Start(), first) << damage;
    }
}

TEST_F(KeptLettersTest, DrawsAnewATypefaceThatNoLongerDrawsAsItDid) {
    stampings = {stampings[1]};
    const qsizetype first = Start();
    // The same file and size, drawn without antialiasing, as other settings would draw them.
    stampings[0].aliased = true;
    EXPECT_EQ(Start(), first);
}

TEST(SpritesTest, ReadsEveryDrawingsSizeAsItsRendererDoes) {
    const QString art = QString::fromStdString(engine::ContentDirectory() / "art");
    int drawings = 0;
    for (QDirIterator each(art, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
         each.hasNext();) {
        const QString path = each.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        const auto declared = DeclaredSize(file.readAll());
        ASSERT_TRUE(declared) << path.toStdString();
        EXPECT_EQ(*declared, QSvgRenderer(path).viewBoxF().size()) << path.toStdString();
        ++drawings;
    }
    EXPECT_GT(drawings, 100);
}

TEST(SpritesTest, FindsTheViewBoxOfTheOutermostElementOnly) {
    const std::pair<QByteArray, std::optional<QSizeF>> cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 64">)", QSizeF(128, 64)},
        {R"(<?xml version="1.0"?><!-- a leaf --><svg viewBox='-4,-4 12.5 3e1'>)", QSizeF(12.5, 30)},
        {"<svg\n  width=\"5\"\n  viewBox=\" 1 2 3 4 \">", QSizeF(3, 4)},
        {R"(<svg width="40" height="40"><svg viewBox="0 0 8 8"/></svg>)", std::nullopt},
        {R"(<svg viewBox="0 0 0 8">)", std::nullopt},
        {R"(<svg viewBox="0 0 wide 8">)", std::nullopt},
        {"", std::nullopt},
        // Comments, one after another, with dashes that do not end them.
        {"<!-- - --> <!---x- -->\n<svg viewBox=\"0 0 2 3\">", QSizeF(2, 3)},
        {"<!-- a -- b --><svg viewBox=\"0 0 2 3\">", std::nullopt},
        {"<!-- a ---><svg viewBox=\"0 0 2 3\">", std::nullopt},
        {"<!-- never closed <svg viewBox=\"0 0 2 3\">", std::nullopt},
        // A declaration must close with "?>", and come first.
        {"<?xml?><svg viewBox=\"0 0 2 3\">", QSizeF(2, 3)},
        {"<?xml><svg viewBox=\"0 0 2 3\">", std::nullopt},
        {"<!-- x --><?xml?><svg viewBox=\"0 0 2 3\">", std::nullopt},
        // The element's name, and the attribute's, whole.
        {"<svgs viewBox=\"0 0 2 3\">", std::nullopt},
        {"<svg data-viewBox=\"0 0 9 9\" viewBox=\"0 0 2 3\">", QSizeF(2, 3)},
        {"<svg viewBoxes=\"0 0 9 9\">", std::nullopt},
        {"<svg viewbox=\"0 0 2 3\">", std::nullopt},
        // A damaged view box is passed over for a later one within the element, not after it.
        {"<svg note=\" viewBox='0 0'\" viewBox = ' 0 , 0 , 2 , 3 \">", QSizeF(2, 3)},
        {"<svg viewBox=\"0 0 2 3\"><g viewBox=\"0 0 5 5\">", QSizeF(2, 3)},
        {"<svg width=\"1\"> viewBox=\"0 0 2 3\">", std::nullopt},
        // Numbers: too few, too many, apart by nothing, signed, or not numbers at all.
        {"<svg viewBox=\"0 0 2\">", std::nullopt},
        {"<svg viewBox=\"0 0 2 3 4\">", std::nullopt},
        {"<svg viewBox=\"0 0 2-3\">", std::nullopt},
        {"<svg viewBox=\"0 0 +2 3.\">", QSizeF(2, 3)},
        {"<svg viewBox=\"0 0 -2 3\">", std::nullopt},
        {"<svg viewBox=\"0 0 2e 3\">", std::nullopt},
        {"<svg viewBox=\"0 0 2 3", std::nullopt},
        {"\xef\xbb\xbf<svg viewBox=\"0 0 2 3\">", std::nullopt},
    };
    for (const auto& [text, size] : cases) {
        EXPECT_EQ(DeclaredSize(text), size) << text.toStdString();
    }
}

/// The reading of the view box by the pattern that the plain reader replaced, which fell back to
/// loading the drawing where it found nothing, as the reader does.
std::optional<QSizeF> PatternSize(const QByteArray& drawing) {
    static const QRegularExpression viewBox(
        R"(^\s*(?:<\?[^>]*\?>\s*)?(?:<!--(?:[^-]|-[^-])*-->\s*)*<svg\b[^>]*?\sviewBox\s*=\s*["'])"
        R"(\s*[-+.\deE]+[\s,]+[-+.\deE]+[\s,]+([-+.\deE]+)[\s,]+([-+.\deE]+)\s*["'])");
    const auto found = viewBox.match(QString::fromUtf8(drawing.left(4096)));
    bool wide = false;
    bool high = false;
    const QSizeF size(found.captured(1).toDouble(&wide), found.captured(2).toDouble(&high));
    if (!found.hasMatch() || !wide || !high || !(size.width() > 0) || !(size.height() > 0)) {
        return std::nullopt;
    }
    return size;
}

/// The reader agrees with the pattern on ASCII. Elsewhere the pattern took any letter of Unicode
/// for a letter and its white space for white space, and the reader may find nothing where the
/// pattern found a size, which loads the drawing; it never finds another size.
void ExpectReadAsThePattern(const QByteArray& head) {
    const auto read = DeclaredSize(head);
    const bool ascii = std::all_of(head.begin(), head.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii || read) {
        ASSERT_EQ(read, PatternSize(head)) << head.toPercentEncoding(" =\"'<>/:!?-,").data();
    }
}

TEST(SpritesTest, ReadsCutAndDamagedHeadsOfEveryDrawingAsThePatternDid) {
    const QString art = QString::fromStdString(engine::ContentDirectory() / "art");
    int heads = 0;
    for (QDirIterator each(art, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
         each.hasNext();) {
        QFile file(each.next());
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        const QByteArray drawing = file.readAll();
        const qsizetype head =
            std::min<qsizetype>(drawing.indexOf('>', drawing.indexOf("<svg")) + 2, drawing.size());
        // Every head cut short, and with each of its bytes turned into one that the reading
        // looks for.
        ++heads;
        for (qsizetype length = 0; length <= head; ++length) {
            ExpectReadAsThePattern(drawing.left(length));
        }
        for (qsizetype at = 0; at < head; ++at) {
            for (const char byte : {'>', '-', '?', ' ', ',', '"', 'x', '\x80'}) {
                QByteArray damaged = drawing.left(head);
                damaged[at] = byte;
                ExpectReadAsThePattern(damaged);
            }
        }
    }
    EXPECT_GT(heads, 100);
}

} // namespace
} // namespace app
