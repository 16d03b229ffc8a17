/*
 * Stores and reads customer pictures as whole byte blobs in SERV_PHOTO, with the file's extension
 * kept in TYPE. AddPhoto reads a file and passes its bytes and photoType to AddPhotoBytes, which
 * checks TYPE's width before inserting. OpenPhotos copies every row into a PhotoCursor and then
 * resets the shared query, so the cursor is the only holder of the pictures. Deletes go by row, by
 * the cursor's current picture, or by customer.
 */
#include "servimageobj.h"

#include <QFile>

namespace qavo {

const QString TServImageObj::FileFilter = QStringLiteral("All(*.bmp *.jpg *.jpeg *.ico *.emf *.WMF)");

TServImageObj::TServImageObj(DbConnection* connection) : m_query(connection) {}

QString TServImageObj::photoType(const QString& path)
{
    // Only the file name counts: a dot in a folder name is no extension.
    const qsizetype slash = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > slash ? path.mid(dot + 1) : QString();
}

QString TServImageObj::loadFailedText(const QString& path)
{
    return tr("加载图片失败,请确认文件:%1是否正处于打开状态!").arg(path);
}

WriteResult TServImageObj::AddPhoto(qint64 servId, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return WriteResult::refused(loadFailedText(path));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return WriteResult::refused(loadFailedText(path));
    // This failure has its own message; the runner's box would only repeat it.
    m_query.setQuiet(true);
    const WriteResult r = AddPhotoBytes(servId, bytes, photoType(path));
    // Quiet is switched back on every path, since AddPhotoBytes returns normally on failure.
    m_query.setQuiet(false);
    return r.ok ? r : WriteResult::refused(loadFailedText(path));
}

WriteResult TServImageObj::AddPhotoBytes(qint64 servId, const QByteArray& bytes, const QString& type)
{
    const QString refusal = widthRefusal(QStringLiteral("SERV_PHOTO"), QStringLiteral("TYPE"), tr("相片类型"), type);
    if (!refusal.isEmpty())
        return WriteResult::refused(refusal);
    // An empty file is still a file: store empty bytes, not NULL.
    const QVariant photo = bytes.isNull() ? QVariant(QByteArray("")) : QVariant(bytes);
    return m_query.ExecSql(QStringLiteral("INSERT INTO SERV_PHOTO(SERV_ID, PHOTO, TYPE) VALUES(?,?,?)"), {servId, photo, type})
               ? WriteResult::done()
               : WriteResult::failed();
}

Result<PhotoCursor> TServImageObj::OpenPhotos(qint64 servId)
{
    const bool ok = m_query.OpenQuery(QStringLiteral("SELECT ROW_ID, PHOTO, TYPE FROM SERV_PHOTO WHERE SERV_ID = ? ORDER BY ROW_ID"), {servId});
    // The failure text is taken before ResetQuery, so it reads the query as the open left it.
    const QString failure = ok ? QString() : failureText(m_query);
    QVector<ServPhoto> photos;
    const SqlResult& r = m_query.result();
    photos.reserve(r.RecordCount());
    for (const QVariantList& row : r.rows)
        photos.append({row.value(0).toLongLong(), row.value(1).toByteArray(), row.value(2).toString()});
    // The pictures now live in the cursor; the runner need not hold a second copy.
    m_query.ResetQuery();
    return ok ? Result<PhotoCursor>::of(PhotoCursor(std::move(photos))) : Result<PhotoCursor>::failure(failure);
}

bool TServImageObj::DeletePhoto(qint64 rowId)
{
    return m_query.ExecSql(QStringLiteral("DELETE FROM SERV_PHOTO WHERE ROW_ID = ?"), {rowId});
}

bool TServImageObj::DeletePhoto(const PhotoCursor& cursor)
{
    // The && stops at an empty cursor, so no row id is read through a null pointer.
    return cursor.current() && DeletePhoto(cursor.current()->ROW_ID);
}

bool TServImageObj::DeleteServicePhotos(qint64 servId)
{
    return m_query.ExecSql(QStringLiteral("DELETE FROM SERV_PHOTO WHERE SERV_ID = ?"), {servId});
}

} // namespace qavo
