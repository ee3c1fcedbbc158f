#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>

#include <future>
#include <mutex>

namespace app {

/// Pictures drawn from the art's vector files, kept in a folder so that a later start copies them
/// in instead of drawing them again. A picture is known by its file's path, length and time of
/// change and by its size in pixels, so a changed file is drawn anew. The folder is a cache: what
/// cannot be read or written is drawn, and the oldest pictures go once it holds too much.
class PictureStore {
public:
    /// Keeps nothing when `folder` is empty.
    explicit PictureStore(QString folder, qint64 mostBytes = 64 << 20);

    /// The store in the program's cache folder.
    static PictureStore& Shared();

    /// The picture kept for that file at that size, or a null image.
    QImage Find(const QString& file, QSize pixels) const;
    void Keep(const QString& file, const QImage& picture);

    /// The same for a picture that the program paints from a description of all that goes into
    /// it. The program's own file counts as well, so that a changed program paints them anew.
    QImage FindPainted(const QByteArray& description, QSize pixels) const;
    void KeepPainted(const QByteArray& description, const QImage& picture);

    /// A small record that the program makes from a description of all that goes into it, such
    /// as the widths of words in its typeface, known as painted pictures are; empty if none.
    /// Keeping one does not trim the folder, which a start would otherwise list for a record
    /// that it writes at every start; the next trim removes old records with the pictures.
    QByteArray FindRecord(const QByteArray& description) const;
    void KeepRecord(const QByteArray& description, const QByteArray& record);

    /// While held, what is kept is held in memory and found there; once let go, it is written on
    /// a thread of its own. A start that keeps its pictures, the first after a new build, would
    /// otherwise wait on the disk for each of them before its main screen shows.
    void HoldWrites(bool hold);

    /// Reads, on a thread of its own, the pictures that the last start found or kept, so that this
    /// start finds them in memory rather than waiting on the disk for each on its main thread,
    /// and notes which this start finds or keeps for the next one. A start calls it while writes
    /// are held, as early as it can; once they are let go, what no one asked for is dropped. A
    /// picture that cannot be read ahead is looked for as any other.
    void ReadAheadForStart();

private:
    QString PathFor(const QString& file, QSize pixels) const;
    QString PathForPainted(const QByteArray& description, QSize pixels) const;
    QString PathForRecord(const QByteArray& description) const;
    QImage Read(const QString& path, QSize pixels) const;
    /// The picture kept in that file, or a null image where it is not one of that size; on any
    /// thread.
    static QImage ReadFile(const QString& path, QSize pixels);
    /// Fills `picture` from that file where it is a kept picture of its size; on any thread.
    static bool ReadInto(const QString& path, QImage& picture);
    /// Notes a picture that this start found or kept, for the next start to read ahead.
    void NoteForNextStart(const QString& path, QSize pixels) const;
    /// Ends what `ReadAheadForStart` began: drops the pictures read ahead and keeps the record of
    /// those noted with the held writes.
    void EndStart();
    void Write(const QString& path, const QImage& picture);
    /// Writes at once, whether held or not; on any thread.
    void WriteNow(const QString& path, const QImage& picture);
    static void WriteRecordNow(const QString& path, const QByteArray& record);
    /// Removes the oldest pictures until the folder holds a half of what it may.
    static void Trim(const QString& folder, qint64 mostBytes);

    QString folder;
    qint64 mostBytes;
    bool holding = false;
    /// Kept while writes are held, by path.
    QHash<QString, QImage> held;
    QHash<QString, QByteArray> heldRecords;
    /// Guards what a write of held pictures shares with the thread that keeps others meanwhile.
    std::mutex writes;
    /// Written since the folder was last trimmed; a start trims it as it keeps its first picture.
    qint64 keptSinceTrim = -1;
    /// The trim under way, on a thread of its own; a store waits for it as it goes.
    std::future<void> trimming;
    /// The held pictures being written; the store waits for them as it goes.
    std::future<void> writing;
    /// While a start reads ahead: the pictures read on their thread, taken as they are first
    /// found, and those that this start found or kept, in that order, by their files' names.
    bool noting = false;
    mutable std::future<QHash<QString, QImage>> readingAhead;
    mutable QHash<QString, QImage> readAhead;
    mutable QList<std::pair<QString, QSize>> noted;
    mutable QSet<QString> notedNames;
};

} // namespace app
