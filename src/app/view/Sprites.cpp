#include "app/view/Sprites.h"

#include "app/view/PictureStore.h"
#include "engine/Paths.h"

#include <QCache>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

namespace app {
namespace {

constexpr qsizetype cacheBytes = 16 << 20;

QString ContentFile(const QString& path) {
    return QString::fromStdString(engine::ContentDirectory()) + '/' + path;
}

bool IsArt(const QString& name) {
    return !name.isEmpty() && !name.contains("..");
}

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

std::optional<QSizeF> DeclaredSize(const QByteArray& drawing) {
    // The view box of the outermost element; its other attributes come first or after it.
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

QSizeF SpriteSize(const QString& name) {
    static QHash<QString, QSizeF> sizes;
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
            if (Drawing(name).isValid()) {
                PictureStore::Shared().Keep(file, image);
            }
        }
    }
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

QString SpriteInSheet(const QString& sheet, const QString& numberOrName) {
    static QHash<QString, QJsonObject> sheets;
    if (numberOrName.contains('/')) {
        return numberOrName;
    }
    if (!sheets.contains(sheet)) {
        QFile file(ContentFile("sprite-sheets/" + sheet + ".json"));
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
