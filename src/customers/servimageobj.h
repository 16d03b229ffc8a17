#pragma once
// The photo store (SERV_PHOTO): pictures kept whole in the database, their kind in TYPE.
#include "records.h"

#include "core/result.h"
#include "core/tpublic.h"
#include "core/writes.h"

#include <QCoreApplication>
#include <QVector>

namespace qavo {

// A customer's pictures with a current one; stepping never leaves the ends.
class PhotoCursor {
public:
    PhotoCursor() = default;
    explicit PhotoCursor(QVector<ServPhoto> photos) : m_photos(std::move(photos)) {}

    bool isEmpty() const { return m_photos.isEmpty(); }
    int count() const { return int(m_photos.size()); }
    int position() const { return m_pos; } // 0-based; 0 when empty
    // The current picture; null when empty.
    const ServPhoto* current() const { return m_photos.isEmpty() ? nullptr : &m_photos[m_pos]; }
    bool atBeginning() const { return m_pos == 0; }
    bool atEnd() const { return m_photos.isEmpty() || m_pos == m_photos.size() - 1; }
    void prior() { if (m_pos > 0) --m_pos; }
    void next() { if (m_pos + 1 < m_photos.size()) ++m_pos; }

private:
    QVector<ServPhoto> m_photos;
    int m_pos = 0;
};

class TServImageObj {
    Q_DECLARE_TR_FUNCTIONS(TServImageObj)
public:
    explicit TServImageObj(DbConnection* connection = nullptr);

    // TYPE of a file: its extension without the dot, letter case kept; empty when it has none.
    static QString photoType(const QString& path);
    static const QString FileFilter; // the file chooser's filter
    // "加载图片失败,请确认文件:" {path} "是否正处于打开状态!"
    static QString loadFailedText(const QString& path);

    // Stores the file as a picture of the customer; refused with loadFailedText when the file
    // cannot be read or the row cannot be written.
    WriteResult AddPhoto(qint64 servId, const QString& path);
    WriteResult AddPhotoBytes(qint64 servId, const QByteArray& bytes, const QString& type);
    // The customer's pictures in the order they were stored.
    Result<PhotoCursor> OpenPhotos(qint64 servId);
    bool DeletePhoto(qint64 rowId);
    // The picture under the cursor; false when the cursor is empty.
    bool DeletePhoto(const PhotoCursor& cursor);
    bool DeleteServicePhotos(qint64 servId);

private:
    TPublic m_query;
};

} // namespace qavo
