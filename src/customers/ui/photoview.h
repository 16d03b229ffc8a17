#pragma once
// Customer pictures on screen: decoding the stored bytes by their kind, and the display area.
#include "customers/records.h"

#include <QImage>
#include <QScrollArea>

class QLabel;

namespace qavo {

// The picture in the bytes, read as the kind says (bmp, ico, jpg/jpeg, emf, wmf; any letter
// case); a null image for other kinds and for bytes that do not decode.
QImage decodePhoto(const QByteArray& bytes, const QString& type);
// Whether pictures of this kind can be shown at all.
bool isShownPhotoType(const QString& type);

// A scrollable picture area. The picture is scaled down to fit for display only; the stored
// bytes are never touched.
class PhotoView : public QScrollArea {
    Q_OBJECT
public:
    explicit PhotoView(QWidget* parent = nullptr);

    // Shows the photo; a null photo or one that cannot be shown clears the display, so that
    // nobody else's picture stays on screen.
    void showPhoto(const ServPhoto* photo);
    // Shows a picture file's bytes before they are stored (kind from the file name).
    void showFile(const QString& path);
    void clearPhoto();

    bool hasPicture() const { return !m_image.isNull(); }
    // The decoded picture, unscaled; null when nothing is shown.
    const QImage& picture() const { return m_image; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showImage(const QImage& image);
    void rescale();

    QLabel* m_label;
    QImage m_image;
};

} // namespace qavo
