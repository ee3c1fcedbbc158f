/*
 * Turns what a picture or record is made from into a hashed file name, and keeps the thing itself
 * under that name behind a short header. An empty path means that nothing is kept, and finds and
 * keeps alike give up on it. A find looks first among the held writes; a picture is then sought
 * among those read ahead, and last on the disk. A start calls HoldWrites(true), then
 * ReadAheadForStart, and ends both with HoldWrites(false). The maps in memory have no lock, so
 * finding and keeping belong on one thread; the threads started here work on what is moved into
 * them, and WriteNow locks what they share.
 */
#include "app/view/PictureStore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <filesystem>
#include <future>
#include <vector>

namespace app {
namespace {

/// The first bytes of a kept picture; the last one counts the changes to this layout.
constexpr std::array<char, 8> magic{'V', 'M', 'P', 'I', 'C', 'T', 0, 1};
// Eight bytes of magic and two four-byte numbers, width and height, make 16. A picture of 100 by
// 50 pixels thus fills a file of exactly 16 + 20000 = 20016 bytes, which the reading checks before
// it trusts the header.
constexpr qint64 headerBytes = magic.size() + 2 * sizeof(quint32);
// Four bytes a pixel, on which PixelBytes and the file's layout rest. Pictures are converted to it
// before they are held or written, so one found in memory has the same format as one read back.
constexpr QImage::Format format = QImage::Format_ARGB32_Premultiplied;
// Trim knows the store's files by these two endings; whatever else lies in the folder is neither
// counted nor removed.
constexpr const char* suffix = ".picture";
constexpr const char* recordSuffix = ".record";
/// The first bytes of a kept record.
constexpr std::array<char, 8> recordMagic{'V', 'M', 'R', 'E', 'C', 'O', 0, 1};
/// The record of the pictures that the last start found or kept: a line for each, its file's name
/// in the folder and its width and height.
constexpr const char* startPicturesRecord = "the pictures of a start";

qint64 PixelBytes(QSize pixels) {
    // Widened before multiplying, so that a large picture's count does not overflow an int.
    return qint64(pixels.width()) * pixels.height() * 4;
}

QByteArray SizeText(QSize pixels) {
    return QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height());
}

/// The running program's file and the toolkit's version, which paint the pictures it describes.
const QByteArray& Painter() {
    static const QByteArray painter = [] {
        // Worked out once, at the first call, so the keys stay the same for the whole run even if
        // the program's file is replaced meanwhile. The application object must exist by then, as
        // it knows the path.
        const QFileInfo program(QCoreApplication::applicationFilePath());
        return program.absoluteFilePath().toUtf8() + '\n' + QByteArray::number(program.size()) +
               '\n' + QByteArray::number(program.lastModified().toMSecsSinceEpoch()) + '\n' +
               qVersion();
    }();
    return painter;
}

/// What a kept thing that the program makes from a description is known by: its kind, the
/// program, and the description, counted so that no two run into each other.
void AddDescribed(QCryptographicHash& key, QByteArrayView kind, const QByteArray& description) {
    key.addData(kind);
    key.addData(Painter());
    // The length keeps the description apart from the size text that may follow it: "a1" at 2x3
    // and "a" at 12x3 would both add "a12x3", but their lengths, 2 and 1, differ.
    key.addData(QByteArray::number(description.size()) + '\n');
    key.addData(description);
}

} // namespace

PictureStore::PictureStore(QString folder, qint64 mostBytes)
    : folder(std::move(folder)), mostBytes(mostBytes) {}

PictureStore& PictureStore::Shared() {
    static PictureStore store = [] {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        // Without a cache folder the store gets an empty one and keeps nothing; joining regardless
        // would give "/pictures" at the root of the disk.
        return PictureStore(cache.isEmpty() ? QString() : cache + "/pictures");
    }();
    return store;
}

QString PictureStore::PathFor(const QString& file, QSize pixels) const {
    const QFileInfo drawing(file);
    if (folder.isEmpty() || !drawing.exists()) {
        return {};
    }
    // The size is part of the key, so one drawing kept at two sizes is two files, and neither
    // replaces the other.
    QCryptographicHash key(QCryptographicHash::Sha1);
    key.addData(drawing.absoluteFilePath().toUtf8());
    key.addData(QByteArray::number(drawing.size()));
    key.addData(QByteArray::number(drawing.lastModified().toMSecsSinceEpoch()));
    key.addData(SizeText(pixels));
    return folder + '/' + key.result().toHex() + suffix;
}

QString PictureStore::PathForPainted(const QByteArray& description, QSize pixels) const {
    if (folder.isEmpty() || description.isEmpty()) {
        return {};
    }
    QCryptographicHash key(QCryptographicHash::Sha1);
    AddDescribed(key, "painted\n", description);
    key.addData(SizeText(pixels));
    return folder + '/' + key.result().toHex() + suffix;
}

QString PictureStore::PathForRecord(const QByteArray& description) const {
    if (folder.isEmpty() || description.isEmpty()) {
        return {};
    }
    QCryptographicHash key(QCryptographicHash::Sha1);
    AddDescribed(key, "record\n", description);
    return folder + '/' + key.result().toHex() + recordSuffix;
}

QImage PictureStore::Find(const QString& file, QSize pixels) const {
    // A size without width or height is turned away before the drawing's file is looked at.
    return pixels.isEmpty() ? QImage() : Read(PathFor(file, pixels), pixels);
}

void PictureStore::Keep(const QString& file, const QImage& picture) {
    // Kept under the picture's own size, so a later find must ask for exactly that size.
    Write(PathFor(file, picture.size()), picture);
}

QImage PictureStore::FindPainted(const QByteArray& description, QSize pixels) const {
    return pixels.isEmpty() ? QImage() : Read(PathForPainted(description, pixels), pixels);
}

void PictureStore::KeepPainted(const QByteArray& description, const QImage& picture) {
    Write(PathForPainted(description, picture.size()), picture);
}

QByteArray PictureStore::FindRecord(const QByteArray& description) const {
    const QString path = PathForRecord(description);
    // Held records come first, as they are newer than what the disk has under the same path. An
    // empty path is never among them, since KeepRecord refuses it.
    if (const auto found = heldRecords.constFind(path); found != heldRecords.cend()) {
        return *found;
    }
    QFile kept(path);
    if (path.isEmpty() || !kept.open(QFile::ReadOnly)) {
        return {};
    }
    const QByteArray text = kept.readAll();
    if (!text.startsWith(QByteArrayView(recordMagic.data(), recordMagic.size()))) {
        return {};
    }
    return text.sliced(recordMagic.size());
}

void PictureStore::KeepRecord(const QByteArray& description, const QByteArray& record) {
    const QString path = PathForRecord(description);
    if (path.isEmpty()) {
        return;
    }
    if (holding) {
        // A record kept again while held replaces the earlier one, so only the last is written.
        heldRecords.insert(path, record);
    } else {
        WriteRecordNow(path, record);
    }
}

void PictureStore::WriteRecordNow(const QString& path, const QByteArray& record) {
    QDir().mkpath(QFileInfo(path).path());
    // A QSaveFile writes beside the target and takes its place only on commit, so a reader meets
    // the old record or the whole new one, not a part.
    QSaveFile kept(path);
    if (kept.open(QFile::WriteOnly)) {
        kept.write(recordMagic.data(), recordMagic.size());
        kept.write(record);
        kept.commit();
    }
}

void PictureStore::HoldWrites(bool hold) {
    // Only the change from held to not held goes on; holding twice, or letting go of what was not
    // held, does nothing more.
    if (!std::exchange(holding, hold) || hold) {
        return;
    }
    // Before the test for emptiness, as it may add the record of this start's pictures to the held
    // ones.
    EndStart();
    if (held.isEmpty() && heldRecords.isEmpty()) {
        return;
    }
    // Waited for before the next thread starts, so that two of them do not write held things at
    // once.
    if (writing.valid()) {
        writing.wait();
    }
    // Both maps are moved out, leaving empty ones for what is held next. The thread uses this
    // store, which is sound because the future of an async call waits for its thread when it is
    // destroyed.
    writing = std::async(std::launch::async, [this, pictures = std::exchange(held, {}),
                                              records = std::exchange(heldRecords, {})] {
        for (auto each = records.cbegin(); each != records.cend(); ++each) {
            WriteRecordNow(each.key(), each.value());
        }
        for (auto each = pictures.cbegin(); each != pictures.cend(); ++each) {
            WriteNow(each.key(), each.value());
        }
    });
}

void PictureStore::ReadAheadForStart() {
    const QString record = PathForRecord(startPicturesRecord);
    if (record.isEmpty() || noting) {
        return;
    }
    // Set before the record is read, so that a start without a usable record still notes its
    // pictures and leaves one for the next.
    noting = true;
    QFile kept(record);
    const QByteArray text = kept.open(QFile::ReadOnly) ? kept.readAll() : QByteArray();
    if (!text.startsWith(QByteArrayView(recordMagic.data(), recordMagic.size()))) {
        return;
    }
    // The pictures are made here and only filled on the reading thread: made there, they would
    // take room in that thread's heap of its own, apart from what this one frees and takes again,
    // some 5 MB more at the start's peak.
    std::vector<std::pair<QString, QImage>> pictures;
    for (const QByteArray& line : text.sliced(recordMagic.size()).split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        // A line such as "ab12.picture 64 32" gives three parts and the size 64 by 32. The empty
        // piece after the last line break has one part, and a number that does not parse becomes
        // 0; both give an empty size and are skipped.
        const QSize pixels =
            parts.size() == 3 ? QSize(parts[1].toInt(), parts[2].toInt()) : QSize();
        if (!pixels.isEmpty()) {
            pictures.emplace_back(folder + '/' + QString::fromUtf8(parts[0]),
                                  QImage(pixels, format));
        }
    }
    // The images are moved in, so each has one owner and filling it does not detach it into a
    // second copy. The thread touches no member of the store and so needs no lock.
    readingAhead = std::async(std::launch::async, [pictures = std::move(pictures)]() mutable {
        QHash<QString, QImage> read;
        for (auto& [path, picture] : pictures) {
            if (ReadInto(path, picture)) {
                read.insert(path, std::move(picture));
            }
        }
        return read;
    });
}

void PictureStore::NoteForNextStart(const QString& path, QSize pixels) const {
    if (!noting) {
        return;
    }
    // Only the name, as the folder is put before it again when the record is read. The set drops
    // repeats, such as a picture first kept and then found, while the list keeps the order.
    QString name = QFileInfo(path).fileName();
    if (!notedNames.contains(name)) {
        notedNames.insert(name);
        noted.append({std::move(name), pixels});
    }
}

void PictureStore::EndStart() {
    if (!std::exchange(noting, false)) {
        return;
    }
    // Still valid only if no find has taken the result; getting it waits for the thread and drops
    // its pictures.
    if (readingAhead.valid()) {
        readingAhead.get();
    }
    readAhead.clear();
    QByteArray record;
    for (const auto& [name, pixels] : std::as_const(noted)) {
        record += name.toUtf8() + ' ' + QByteArray::number(pixels.width()) + ' ' +
                  QByteArray::number(pixels.height()) + '\n';
    }
    noted.clear();
    notedNames.clear();
    // With nothing noted, the record of an earlier start is left as it is.
    if (!record.isEmpty()) {
        heldRecords.insert(PathForRecord(startPicturesRecord), record);
    }
}

QImage PictureStore::Read(const QString& path, QSize pixels) const {
    if (const auto found = held.constFind(path); found != held.cend() && found->size() == pixels) {
        NoteForNextStart(path, pixels);
        return *found;
    }
    // The first find not met among the held pictures waits for the whole reading ahead, even if
    // its own picture is not part of it. Getting the result leaves the future invalid, so later
    // finds pass by.
    if (readingAhead.valid()) {
        readAhead = readingAhead.get();
    }
    if (const auto found = readAhead.find(path); found != readAhead.end()) {
        // Taken, as a start asks for each of its pictures once and holds it from then on.
        const QImage picture = std::move(*found);
        readAhead.erase(found);
        if (picture.size() == pixels) {
            NoteForNextStart(path, pixels);
            return picture;
        }
    }
    QImage picture = ReadFile(path, pixels);
    if (!picture.isNull()) {
        NoteForNextStart(path, pixels);
    }
    return picture;
}

QImage PictureStore::ReadFile(const QString& path, QSize pixels) {
    QFile kept(path);
    // The length is compared before the image is made, so a file that is missing, and so has
    // length 0, or is of another size costs no memory for pixels.
    if (kept.fileName().isEmpty() || kept.size() != headerBytes + PixelBytes(pixels)) {
        return {};
    }
    QImage picture(pixels, format);
    return ReadInto(path, picture) ? picture : QImage();
}

bool PictureStore::ReadInto(const QString& path, QImage& picture) {
    const QSize pixels = picture.size();
    QFile kept(path);
    // Rows of four-byte pixels follow each other without padding.
    if (picture.isNull() || picture.format() != format ||
        picture.bytesPerLine() != pixels.width() * 4 || kept.fileName().isEmpty() ||
        kept.size() != headerBytes + PixelBytes(pixels) || !kept.open(QFile::ReadOnly)) {
        return false;
    }
    std::array<char, magic.size()> start{};
    std::array<quint32, 2> size{};
    // The reads must stay in this order, as each goes on where the one before it ended: magic,
    // size, pixels. The numbers are in the machine's own byte order, just as they were written. A
    // read that falls short may leave the picture partly filled, so callers use it only on true.
    return kept.read(start.data(), start.size()) == qint64(start.size()) && start == magic &&
           kept.read(reinterpret_cast<char*>(size.data()), sizeof(size)) == qint64(sizeof(size)) &&
           QSize(int(size[0]), int(size[1])) == pixels &&
           kept.read(reinterpret_cast<char*>(picture.bits()), PixelBytes(pixels)) ==
               PixelBytes(pixels);
}

void PictureStore::Write(const QString& path, const QImage& picture) {
    if (path.isEmpty() || picture.isNull()) {
        return;
    }
    if (holding) {
        // An image already in this format is shared rather than copied, and painting on the
        // caller's one later detaches it from the held one.
        held.insert(path, picture.convertToFormat(format));
        NoteForNextStart(path, picture.size());
    } else {
        WriteNow(path, picture);
    }
}

void PictureStore::WriteNow(const QString& path, const QImage& picture) {
    // Held for the whole write, as the thread writing held pictures and a direct keep may both
    // come here and change the count and the trim.
    const std::lock_guard lock(writes);
    // The count starts at -1, so the first picture written in a run starts a trim, and another
    // follows once more than a quarter of the limit was written since: for 64 MB, more than 16 MB.
    if (keptSinceTrim < 0 || keptSinceTrim > mostBytes / 4) {
        keptSinceTrim = 0;
        if (trimming.valid()) {
            trimming.wait();
        }
        // Listing a full folder takes tens of milliseconds, which a start would wait for before
        // its first frame. The pictures kept meanwhile are the newest, which stay.
        trimming = std::async(std::launch::async, Trim, folder, mostBytes);
    }
    QDir().mkpath(folder);
    const QImage pixels = picture.convertToFormat(format);
    const std::array<quint32, 2> size{quint32(pixels.width()), quint32(pixels.height())};
    QSaveFile kept(path);
    if (!kept.open(QFile::WriteOnly)) {
        return;
    }
    kept.write(magic.data(), magic.size());
    kept.write(reinterpret_cast<const char*>(size.data()), sizeof(size));
    // Rows follow each other without padding here too, which gives the file the exact length that
    // reading expects.
    for (int row = 0; row < pixels.height(); ++row) {
        kept.write(reinterpret_cast<const char*>(pixels.constScanLine(row)), pixels.width() * 4);
    }
    // A write that failed makes the commit fail as well, so only files that took their place are
    // counted.
    if (kept.commit()) {
        keptSinceTrim += headerBytes + PixelBytes(pixels.size());
    }
}

void PictureStore::Trim(const QString& folder, qint64 mostBytes) {
    // Listed with the files' own times: sorting by the times that a folder's listing gives in
    // local time converted each file's time a number of times, most of a trim's work.
    struct Kept {
        std::filesystem::file_time_type written;
        std::filesystem::path path;
        std::uintmax_t bytes = 0;
    };
    const auto kind = [](const std::filesystem::path& path) {
        const std::string extension = path.extension().string();
        return extension == suffix || extension == recordSuffix;
    };
    std::vector<Kept> pictures;
    std::uintmax_t total = 0;
    std::error_code error;
    // Given an error code, the listing does not throw: a folder that is not there yet just ends
    // the loop.
    for (std::filesystem::directory_iterator each(QFile::encodeName(folder).toStdString(), error),
         end;
         !error && each != end; each.increment(error)) {
        // Codes of their own for each file, so that one that vanishes or cannot be read is skipped
        // without ending the listing.
        std::error_code unreadable;
        if (!each->is_regular_file(unreadable) || !kind(each->path())) {
            continue;
        }
        std::error_code undated;
        const auto bytes = each->file_size(unreadable);
        const auto written = each->last_write_time(undated);
        if (!unreadable && !undated) {
            pictures.push_back({written, each->path(), bytes});
            total += bytes;
        }
    }
    if (total <= static_cast<std::uintmax_t>(mostBytes)) {
        return;
    }
    // Oldest by when they were written; finding a picture does not renew it.
    std::ranges::sort(pictures, {}, &Kept::written);
    for (const Kept& oldest : pictures) {
        // Removal starts above the limit but goes on down to half of it, so that the next trims
        // find room to spare: with a limit of 64 MB, a folder of 70 MB shrinks to 32 MB or just
        // under.
        if (total <= static_cast<std::uintmax_t>(mostBytes / 2)) {
            break;
        }
        total -= oldest.bytes;
        std::filesystem::remove(oldest.path, error);
    }
}

} // namespace app
