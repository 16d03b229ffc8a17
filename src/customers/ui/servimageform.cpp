/*
 * Runs a window that shows one customer's photos one at a time. ChooseCustomer asks for a customer
 * through the shared chooser dialog, shows the name, and opens that customer's photos from m_store
 * as a PhotoCursor. Prior and Next move the cursor, and showCurrent redraws the view and the
 * position label. Closing the window empties the cursor.
 */
#include "servimageform.h"

#include "core/ui/keyedcontrols.h"

#include "photoview.h"

#include "core/ui/dialogregistry.h"

#include <QCloseEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qavo {

namespace {

} // namespace

TfrmServImage::TfrmServImage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmServImage"));
    setWindowTitle(tr("相片签名"));

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("edtName"));
    m_name->setReadOnly(true);
    m_position = new QLabel(this);
    m_position->setObjectName(QStringLiteral("lblPosition"));
    auto* choose = newButton(QStringLiteral("btnChoose"), tr("选择客户&v"), this);
    auto* prior = newButton(QStringLiteral("btnPrior"), tr("上一页&x"), this);
    auto* next = newButton(QStringLiteral("btnNext"), tr("下一页&c"), this);
    auto* exit = newButton(QStringLiteral("btnClose"), tr("退 出&z"), this);
    top->addWidget(new QLabel(tr("客户姓名"), this));
    top->addWidget(m_name, 1);
    top->addWidget(m_position);
    for (QPushButton* b : {choose, prior, next, exit})
        top->addWidget(b);
    outer->addLayout(top);
    m_view = new PhotoView(this);
    m_view->setObjectName(QStringLiteral("imgPhoto"));
    outer->addWidget(m_view, 1);

    connect(choose, &QPushButton::clicked, this, &TfrmServImage::ChooseCustomer);
    connect(prior, &QPushButton::clicked, this, &TfrmServImage::ShowPrior);
    connect(next, &QPushButton::clicked, this, &TfrmServImage::ShowNext);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

void TfrmServImage::ShowCustomer(qint64 servId)
{
    // Each call replaces the cursor, so the customer shown before is dropped entirely.
    m_cursor = m_store.OpenPhotos(servId).value();
    showCurrent();
}

void TfrmServImage::showCurrent()
{
    // No picture, or one of a kind that cannot be shown, leaves the area empty rather than
    // showing the previous customer's picture.
    m_view->showPhoto(m_cursor.current());
    // The position is counted from zero and shown from one: the third of five photos reads "3/5".
    // With no photos the label is empty.
    m_position->setText(m_cursor.isEmpty() ? QString()
                                           : QStringLiteral("%1/%2").arg(m_cursor.position() + 1).arg(m_cursor.count()));
}

void TfrmServImage::ChooseCustomer()
{
    const std::optional<ChosenCustomer> chosen = chooseCustomer(this);
    // A cancelled choice, or one with archive number 0, leaves the name and the photos as they
    // were.
    if (!chosen || chosen->servId == 0)
        return;
    m_name->setText(chosen->name);
    ShowCustomer(chosen->servId);
}

void TfrmServImage::ShowPrior()
{
    m_cursor.prior();
    showCurrent();
}

void TfrmServImage::ShowNext()
{
    m_cursor.next();
    showCurrent();
}

void TfrmServImage::closeEvent(QCloseEvent* event)
{
    // The cursor is emptied on close; choosing a customer opens it again.
    m_cursor = PhotoCursor();
    QWidget::closeEvent(event);
}

} // namespace qavo
