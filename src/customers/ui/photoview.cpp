/*
 * Turns stored picture bytes into a QImage according to the kind given with them, and shows the
 * result. Bitmap, icon and JPEG bytes are read directly. EMF and WMF bytes are first converted to
 * SVG by libraries that are compiled in only when their macros are defined, and are then rendered
 * through QtSvg; any missing piece yields a null image. PhotoView keeps the unscaled decoded image
 * and redraws a scaled-down copy whenever the picture or the size changes.
 */
#include "photoview.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QtEndian>

#ifdef QAVO_HAVE_QTSVG
#include <QSvgRenderer>
#endif
#ifdef QAVO_HAVE_EMF2SVG
#include <emf2svg.h>
#endif
#ifdef QAVO_HAVE_LIBWMF
#include <libwmf/api.h>
#include <libwmf/svg.h>
#endif

#include <cstdlib>

namespace qavo {

namespace {

// Metafiles carry no pixel size of their own worth trusting; keep the drawing a sane size.
constexpr int MaxMetafileSide = 2048;

QImage readRaster(const QByteArray& bytes, const char* format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The reader reads from an in-memory buffer, using the format the caller names; a failed read
    // gives a null image.
    QImageReader reader(&buffer, format);
    return reader.read();
}

#ifdef QAVO_HAVE_QTSVG
QImage renderSvg(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    // The default size is used first and the view box if that is empty; with neither there is no
    // image.
    QSize size = renderer.defaultSize();
    if (size.isEmpty())
        size = renderer.viewBox().size();
    if (size.isEmpty())
        return {};
    if (size.width() > MaxMetafileSide || size.height() > MaxMetafileSide)
        size.scale(MaxMetafileSide, MaxMetafileSide, Qt::KeepAspectRatio);
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    // The white fill means that parts the drawing leaves unpainted show as white, not as
    // transparent.
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}
#endif

// An enhanced metafile starts with its header record (type 1) and says " EMF" at offset 40.
bool looksLikeEmf(const QByteArray& b)
{
    // Shorter buffers are refused before any field is read; the type is read as a little-endian
    // 32-bit word.
    return b.size() >= 88 && qFromLittleEndian<quint32>(b.constData()) == 1 && b.mid(40, 4) == QByteArrayLiteral(" EMF");
}

QByteArray emfToSvg(const QByteArray& bytes)
{
#ifdef QAVO_HAVE_EMF2SVG
    if (!looksLikeEmf(bytes))
        return {};
    QByteArray input = bytes; // the converter takes a writable buffer
    generatorOptions options{};
    char nameSpace[] = "svg";
    options.nameSpace = nameSpace;
    options.svgDelimiter = true;
    options.emfplus = true;
    char* out = nullptr;
    size_t length = 0;
    const int ok = emf2svg(input.data(), size_t(input.size()), &out, &length, &options);
    // The result counts only when the converter reports success and hands back a buffer. std::free
    // releases that buffer in every case and does nothing on null.
    QByteArray svg = (ok && out) ? QByteArray(out, qsizetype(length)) : QByteArray();
    std::free(out);
    return svg;
#else
    Q_UNUSED(bytes);
    return {};
#endif
}

// A Windows metafile: the placeable header's key, or a plain header (type 1 or 2, 9 words).
bool looksLikeWmf(const QByteArray& b)
{
    // The 18-byte check comes before any word is read; the placeable case then requires 40 bytes.
    if (b.size() < 18)
        return false;
    if (qFromLittleEndian<quint32>(b.constData()) == 0x9AC6CDD7u)
        return b.size() >= 40;
    const quint16 type = qFromLittleEndian<quint16>(b.constData());
    const quint16 headerWords = qFromLittleEndian<quint16>(b.constData() + 2);
    return (type == 1 || type == 2) && headerWords == 9;
}

QByteArray wmfToSvg(const QByteArray& bytes)
{
#ifdef QAVO_HAVE_LIBWMF
    if (!looksLikeWmf(bytes))
        return {};
    wmfAPI* api = nullptr;
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR;
    // A failed create may still have allocated the API, so the API is destroyed when present.
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return {};
    }
    QByteArray input = bytes; // the player reads from a writable buffer
    QByteArray svg;
    wmfD_Rect bbox;
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(input.data()), long(input.size())) == wmf_E_None
        && wmf_scan(api, 0, &bbox) == wmf_E_None) {
        wmf_svg_t* device = WMF_SVG_GetData(api);
        device->out = wmf_stream_create(api, nullptr);
        device->bbox = bbox;
        unsigned int width = 0, height = 0;
        // The size is computed at 72 dots per inch, and each side is capped at MaxMetafileSide
        // separately.
        wmf_display_size(api, &width, &height, 72, 72);
        device->width = std::min(width, unsigned(MaxMetafileSide));
        device->height = std::min(height, unsigned(MaxMetafileSide));
        const bool played = device->out && wmf_play(api, 0, &bbox) == wmf_E_None;
        if (device->out) {
            char* text = nullptr;
            unsigned long length = 0;
            // Destroying the stream hands back its text. The text is kept only if playing
            // succeeded, and it is freed through the library whenever it exists.
            wmf_stream_destroy(api, device->out, &text, &length);
            device->out = nullptr;
            if (played && text)
                svg = QByteArray(text, qsizetype(length));
            if (text)
                wmf_free(api, text);
        }
        wmf_mem_close(api);
    }
    wmf_api_destroy(api);
    return svg;
#else
    Q_UNUSED(bytes);
    return {};
#endif
}

QImage decodeMetafile(const QByteArray& svg)
{
#ifdef QAVO_HAVE_QTSVG
    // An empty conversion result gives a null image; without QtSvg, every metafile gives one.
    return svg.isEmpty() ? QImage() : renderSvg(svg);
#else
    Q_UNUSED(svg);
    return {};
#endif
}

} // namespace

bool isShownPhotoType(const QString& type)
{
    static const QStringList kinds = {QStringLiteral("bmp"), QStringLiteral("ico"), QStringLiteral("jpg"),
                                      QStringLiteral("jpeg"), QStringLiteral("emf"), QStringLiteral("wmf")};
    // The kind is trimmed and lowercased first: " JPG " is accepted, "png" is not.
    return kinds.contains(type.trimmed().toLower());
}

QImage decodePhoto(const QByteArray& bytes, const QString& type)
{
    const QString kind = type.trimmed().toLower();
    // Empty bytes give a null image whatever the kind.
    if (bytes.isEmpty())
        return {};
    if (kind == QLatin1String("bmp"))
        return readRaster(bytes, "bmp");
    if (kind == QLatin1String("ico"))
        return readRaster(bytes, "ico");
    if (kind == QLatin1String("jpg") || kind == QLatin1String("jpeg"))
        return readRaster(bytes, "jpeg");
    if (kind == QLatin1String("emf"))
        return decodeMetafile(emfToSvg(bytes));
    if (kind == QLatin1String("wmf"))
        return decodeMetafile(wmfToSvg(bytes));
    return {};
}

PhotoView::PhotoView(QWidget* parent) : QScrollArea(parent), m_label(new QLabel(this))
{
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setObjectName(QStringLiteral("imgPhoto"));
    setWidget(m_label);
    // The label is sized to the viewport, so the centred alignment applies to the picture.
    setWidgetResizable(true);
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Base);
}

void PhotoView::showPhoto(const ServPhoto* photo)
{
    // A null photo clears the display by passing a null image.
    showImage(photo ? decodePhoto(photo->PHOTO, photo->TYPE) : QImage());
}

void PhotoView::showFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        clearPhoto();
        return;
    }
    // The file suffix gives the kind, and letter case does not matter because decodePhoto
    // lowercases it; an unreadable file clears the display instead.
    showImage(decodePhoto(file.readAll(), QFileInfo(path).suffix()));
}

void PhotoView::clearPhoto()
{
    showImage(QImage());
}

void PhotoView::showImage(const QImage& image)
{
    m_image = image;
    rescale();
}

void PhotoView::resizeEvent(QResizeEvent* event)
{
    // The base class runs first, so viewport() already has the new size.
    QScrollArea::resizeEvent(event);
    rescale();
}

void PhotoView::rescale()
{
    if (m_image.isNull()) {
        m_label->clear();
        return;
    }
    // Four pixels are kept free inside the viewport. Example: a 1200 by 900 picture in a 604 by
    // 454 viewport is shown at 600 by 450, while a 300 by 200 picture is shown unscaled, since
    // pictures are never enlarged.
    const QSize room = viewport()->size() - QSize(4, 4);
    QImage shown = m_image;
    // A viewport narrower than 4 pixels gives a negative, invalid room, and the picture is then
    // shown unscaled.
    if (room.isValid() && (m_image.width() > room.width() || m_image.height() > room.height()))
        shown = m_image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_label->setPixmap(QPixmap::fromImage(shown));
}

} // namespace qavo
