/*
 * Finds SVG drawings by name in the content directory, tells their natural size and renders them
 * at a given pixel size. The size is read from the head of the file where possible; the whole
 * drawing is loaded only when that fails or when it must be rendered. A rendering is looked for in
 * memory, then in the picture store, and is painted only if neither has it. Drawings, sizes and
 * sheets, once read, stay in tables that are not emptied here, so a later change to those files
 * goes unseen.
 */
#include "app/view/Sprites.h"

#include "app/view/PictureStore.h"
#include "engine/Paths.h"

#include <QCache>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

#include <cctype>

namespace app {
namespace {

constexpr qsizetype cacheBytes = 16 << 20;

QString ContentFile(const QString& path) {
    return QString::fromStdString(engine::ContentDirectory()) + '/' + path;
}

// A ".." could lead out of the art folder; a single slash is allowed, so names may point into
// subfolders.
bool IsArt(const QString& name) {
    return !name.isEmpty() && !name.contains("..");
}

// A drawing that fails to load stays in the table as an invalid renderer, so the warning comes
// once for each name and callers must check `isValid`. The table holds pointers, so the reference
// returned outlasts its growth.
QSvgRenderer& Drawing(const QString& name) {
    static QHash<QString, QSvgRenderer*> drawings;
    QSvgRenderer*& drawing = drawings[name];
    if (!drawing) {
        drawing = new QSvgRenderer;
        const QString file = ContentFile("art/" + name + ".svg");
        if (!IsArt(name) || !QFile::exists(file) || !drawing->load(file)) {
            qWarning("there is no picture \"%s\"", qPrintable(name));
        }
    }
    return *drawing;
}

} // namespace

namespace {

/// Reads the head of a drawing as far as its outermost element's view box, byte by byte; XML's
/// white space is ASCII, and anything else that it does not expect ends the reading with nothing.
class DrawingHead {
public:
    // Only views the bytes, which must outlive the reader.
    explicit DrawingHead(QByteArrayView text) : text(text) {}

    std::optional<QSizeF> ViewBoxSize() {
        SkipSpace();
        if (Takes("<?")) {
            // The declaration ends at its first '>', which must close "?>".
            const qsizetype end = text.indexOf('>', at);
            // In "<?>" the '>' is at 2 while `at` is 2 as well, so the opening '?' is not taken
            // for the closing one. A missing '>' gives -1 and ends here too.
            if (end < at + 1 || text[end - 1] != '?') {
                return std::nullopt;
            }
            at = end + 1;
            SkipSpace();
        }
        while (Takes("<!--")) {
            // A comment holds no "--" but its end.
            const qsizetype end = text.indexOf("--", at);
            if (end < 0 || end + 2 >= text.size() || text[end + 2] != '>') {
                return std::nullopt;
            }
            at = end + 3;
            SkipSpace();
        }
        // A longer element name that merely begins with "svg" is refused.
        if (!Takes("<svg") || (at < text.size() && IsWordByte(text[at]))) {
            return std::nullopt;
        }
        // The element's attributes up to its first '>'; the view box may follow any of them.
        const qsizetype tagEnd = text.indexOf('>', at);
        // Where the text is cut off inside the tag, what there is of it is still searched.
        const qsizetype end = tagEnd < 0 ? text.size() : tagEnd;
        for (qsizetype from = at; from < end; ++from) {
            if (!IsSpace(text[from]) || !text.sliced(from + 1).startsWith("viewBox")) {
                continue;
            }
            // Eight bytes are the white space and the seven letters of "viewBox". A failed try
            // moves `at`, but the search goes on from its own `from`.
            if (const auto size = ViewBoxAt(from + 8)) {
                return size;
            }
        }
        return std::nullopt;
    }

private:
    static bool IsSpace(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    }
    static bool IsWordByte(char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || byte == '_' || std::isalnum(byte);
    }
    static bool IsNumberByte(char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    }

    bool Takes(QByteArrayView word) {
        if (!text.sliced(at).startsWith(word)) {
            return false;
        }
        at += word.size();
        return true;
    }
    void SkipSpace() {
        while (at < text.size() && IsSpace(text[at])) {
            ++at;
        }
    }

    /// `= "x y width height"` from `from`, with either quote at either end; numbers apart by
    /// white space or commas.
    std::optional<QSizeF> ViewBoxAt(qsizetype from) {
        at = from;
        SkipSpace();
        if (!Takes("=")) {
            return std::nullopt;
        }
        SkipSpace();
        if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) {
            return std::nullopt;
        }
        ++at;
        SkipSpace();
        QByteArrayView numbers[4];
        for (int n = 0; n < 4; ++n) {
            const qsizetype start = at;
            while (at < text.size() && (IsSpace(text[at]) || text[at] == ',') && n > 0) {
                ++at;
            }
            // From the second number on, a separator must come first. With "0 0 48 32" the four
            // runs end as 48 by 32; the first two need only look like numbers, as they are never
            // converted.
            if (n > 0 && at == start) {
                return std::nullopt;
            }
            const qsizetype first = at;
            while (at < text.size() && IsNumberByte(text[at])) {
                ++at;
            }
            if (at == first) {
                return std::nullopt;
            }
            numbers[n] = text.sliced(first, at - first);
        }
        SkipSpace();
        if (at >= text.size() || (text[at] != '"' && text[at] != '\'')) {
            return std::nullopt;
        }
        bool wide = false;
        bool high = false;
        const QSizeF size(numbers[2].toByteArray().toDouble(&wide),
                          numbers[3].toByteArray().toDouble(&high));
        if (!wide || !high || !(size.width() > 0) || !(size.height() > 0)) {
            return std::nullopt;
        }
        return size;
    }

    QByteArrayView text;
    qsizetype at = 0;
};

} // namespace

std::optional<QSizeF> DeclaredSize(const QByteArray& drawing) {
    // `first` must not ask for more bytes than there are, hence the smaller of the two lengths.
    return DrawingHead(QByteArrayView(drawing).first(std::min<qsizetype>(drawing.size(), 4096)))
        .ViewBoxSize();
}

QSizeF SpriteSize(const QString& name) {
    static QHash<QString, QSizeF> sizes;
    // An empty size counts as found, so a missing picture is not looked for again.
    if (const auto found = sizes.constFind(name); found != sizes.cend()) {
        return *found;
    }
    // Reading the view box is far cheaper than loading the whole drawing, which a picture kept
    // from an earlier start does not need.
    QFile file(ContentFile("art/" + name + ".svg"));
    std::optional<QSizeF> size;
    if (IsArt(name) && file.open(QFile::ReadOnly)) {
        size = DeclaredSize(file.read(4096));
    }
    // Also reached for a name without a file: `Drawing` then warns, and its empty view box gives
    // an empty size.
    if (!size && !name.isEmpty()) {
        size = Drawing(name).viewBoxF().size();
    }
    return sizes[name] = size.value_or(QSizeF());
}

QImage RenderSprite(const QString& name, QSize pixels) {
    static QCache<QString, QImage> cache(cacheBytes);
    const QString key = QString("%1 %2 %3").arg(name).arg(pixels.width()).arg(pixels.height());
    if (const QImage* cached = cache.object(key)) {
        return *cached;
    }
    const QString file = IsArt(name) ? ContentFile("art/" + name + ".svg") : QString();
    QImage image = file.isEmpty() ? QImage() : PictureStore::Shared().Find(file, pixels);
    if (image.isNull()) {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        if (!name.isEmpty()) {
            QPainter painter(&image);
            Drawing(name).render(&painter);
            painter.end();
            // A drawing that did not load leaves the image clear, which is cached in memory but
            // not handed to the store. A valid one also means that `file` is not empty.
            if (Drawing(name).isValid()) {
                PictureStore::Shared().Keep(file, image);
            }
        }
    }
    // The cache owns the copy and deletes it at once if it costs more than the whole limit, so the
    // image itself is returned rather than the cached one.
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QString SpriteInSheet(const QString& sheet, const QString& numberOrName) {
    static QHash<QString, QJsonObject> sheets;
    // A name with a slash is already a drawing's own and bypasses the sheet.
    if (numberOrName.contains('/')) {
        return numberOrName;
    }
    if (!sheets.contains(sheet)) {
        QFile file(ContentFile("sprite-sheets/" + sheet + ".json"));
        // A sheet that cannot be opened is remembered as empty, so each lookup in it warns and
        // returns an empty name without trying the file again.
        sheets[sheet] = file.open(QFile::ReadOnly)
                            ? QJsonDocument::fromJson(file.readAll()).object()
                            : QJsonObject();
    }
    const QString name = sheets[sheet].value(numberOrName).toString();
    if (name.isEmpty()) {
        qWarning("the sheet \"%s\" has no sprite %s", qPrintable(sheet), qPrintable(numberOrName));
    }
    return name;
}

} // namespace app
