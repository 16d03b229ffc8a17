#pragma once
// A customer's stored pictures (photos, scanned signatures), shown one at a time.
#include "customers/servimageobj.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace qavo {

class PhotoView;

class TfrmServImage : public QWidget {
    Q_OBJECT
public:
    explicit TfrmServImage(QWidget* parent = nullptr);

    // Opens the customer's pictures and shows the first; the name field is left as it is.
    void ShowCustomer(qint64 servId);

    void ChooseCustomer();
    void ShowPrior();
    void ShowNext();

    const PhotoCursor& Cursor() const { return m_cursor; }
    PhotoView* View() const { return m_view; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showCurrent();

    TServImageObj m_store;
    PhotoCursor m_cursor;
    QLineEdit* m_name = nullptr;
    QLabel* m_position = nullptr;
    PhotoView* m_view = nullptr;
};

} // namespace qavo
