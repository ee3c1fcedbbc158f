#include "app/view/Sprites.h"

#include "engine/Paths.h"

#include <QCache>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSvgRenderer>

namespace app {
namespace {

constexpr qsizetype cacheBytes = 16 << 20;

QString ContentFile(const QString& path) {
    return QString::fromStdString(engine::ContentDirectory()) + '/' + path;
}

QSvgRenderer& Drawing(const QString& name) {
    static QHash<QString, QSvgRenderer*> drawings;
    QSvgRenderer*& drawing = drawings[name];
    if (!drawing) {
        drawing = new QSvgRenderer;
        const QString file = ContentFile("art/" + name + ".svg");
        if (name.contains("..") || !QFile::exists(file) || !drawing->load(file)) {
            qWarning("there is no picture \"%s\"", qPrintable(name));
        }
    }
    return *drawing;
}

} // namespace

QSizeF SpriteSize(const QString& name) {
    return name.isEmpty() ? QSizeF() : Drawing(name).viewBoxF().size();
}

QImage RenderSprite(const QString& name, QSize pixels) {
    static QCache<QString, QImage> cache(cacheBytes);
    const QString key = QString("%1 %2 %3").arg(name).arg(pixels.width()).arg(pixels.height());
    if (const QImage* cached = cache.object(key)) {
        return *cached;
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!name.isEmpty()) {
        QPainter painter(&image);
        Drawing(name).render(&painter);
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
