/*
 * A one-line dialog for a chart point's text, opened above the mouse, with a button that fills in
 * the text last confirmed in any such dialog this run. LastPointText changes only in accept, and
 * EditPointLabel copies the entry back to the caller only on OK.
 */
#include "gui/widgets/PointLabelForm.h"

#include <QCursor>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace dorove::gui {

QString& LastPointText() {
  static QString text;
  return text;
}

PointLabelForm::PointLabelForm(const QString& text, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Enter Text for Point"));
  edit_ = new QLineEdit(text, this);
  edit_->setMinimumWidth(220);
  last_ = new QPushButton(QStringLiteral("Last Text"), this);
  last_->setAutoDefault(false);
  // With no last text yet, the tooltip shows the button's own caption.
  last_->setToolTip(LastPointText().isEmpty() ? QStringLiteral("Last Text") : LastPointText());
  connect(last_, &QPushButton::clicked, this, [this] { edit_->setText(LastPointText()); });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addWidget(edit_);
  row->addWidget(last_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(row);
  layout->addWidget(buttons);
  // The given text starts selected, so typing replaces it.
  edit_->selectAll();
}

void PointLabelForm::PlaceAbove(const QPoint& p) {
  const QSize size = sizeHint();
  // With a size hint of 200 by 80 and a point at (50, 60), x is 50-100 and y is 60-20-80, both
  // below 0, so the window goes to (0, 0).
  move(std::max(0, p.x() - size.width() / 2), std::max(0, p.y() - 20 - size.height()));
}

void PointLabelForm::accept() {
  LastPointText() = edit_->text();
  QDialog::accept();
}

bool EditPointLabel(QWidget* parent, QString& text) {
  PointLabelForm form(text, parent);
  form.PlaceAbove(QCursor::pos());
  if (form.exec() != QDialog::Accepted) return false;
  text = form.Edit_Text()->text();
  return true;
}

}  // namespace dorove::gui
