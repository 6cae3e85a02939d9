/*
 * Builds the window for fixing distribution parameters by hand, a view over model_ that edits
 * TheWorkspace().dist. The combo picks the family and up to four label/entry rows show its
 * parameters. Open begins the model from the workspace dist and johnson state before showing, and
 * each keystroke in an entry is synced into dist at once. Set reports the chosen kind through
 * familySet. Cancel and closing restore the saved state through the model, hide the window and
 * call redraw.
 */
#include "gui/capability/FixedParamForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/app/Workspace.h"
#include "core/stats/DistributionState.h"
#include "gui/app/AppContext.h"
#include "gui/widgets/DialogSupport.h"
#include "gui/output/FormResize.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

FixedParamForm::FixedParamForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Form_FixedDistParam"));
  setWindowTitle(QStringLiteral("Fixed Distribution Parameters"));
  auto* v = new QVBoxLayout(this);
  auto* bar = new QToolBar(this);
  bar->setIconSize(ToolIconSize());
  resize_ = bar->addAction(QStringLiteral("Maximize Form"));
  SetFormResizeAction(resize_, 1.0);
  connect(resize_, &QAction::triggered, this, [this] { ToggleFormSize(this, resize_); });
  v->addWidget(bar);
  auto* caption = new QLabel(QStringLiteral("Enter values on this form to set the Distribution Parameters"), this);
  caption->setWordWrap(true);
  v->addWidget(caption);

  list_ = new QComboBox(this);
  for (const char* t : FixedKindTexts) list_->addItem(QString::fromUtf8(t));
  v->addWidget(list_);
  // A grid, not a form layout: the rows of parameters the family does not have keep their
  // room while hidden, so the window and its buttons stay put as the family changes.
  auto* form = new QGridLayout;
  // Always four rows; ShowModel hides those the chosen family lacks. i is captured by value so
  // each entry writes its own slot.
  for (size_t i = 0; i < 4; ++i) {
    labels_[i] = new QLabel(this);
    edits_[i] = new QLineEdit(QStringLiteral("0"), this);
    edits_[i]->setAlignment(Qt::AlignRight);
    InstallKeyFilter(edits_[i], RealKeyFilter);
    labels_[i]->setBuddy(edits_[i]);
    form->addWidget(labels_[i], int(i), 0, Qt::AlignRight | Qt::AlignVCenter);
    form->addWidget(edits_[i], int(i), 1);
    KeepSpaceWhenHidden({labels_[i], edits_[i]});
    // textEdited fires only for user typing, not for ShowModel's setText, so redisplaying never
    // writes back into the model.
    connect(edits_[i], &QLineEdit::textEdited, this, [this, i](const QString& text) {
      model_.Entries[i] = text.toStdString();
      model_.SyncEntries(TheWorkspace().dist);
    });
  }
  v->addLayout(form);
  v->addStretch(1);

  auto* buttons = new QHBoxLayout;
  set_ = new QPushButton(QStringLiteral("Set"), this);
  reset_ = new QPushButton(QStringLiteral("&Reset"), this);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  set_->setDefault(true);
  buttons->addWidget(set_);
  buttons->addWidget(reset_);
  buttons->addWidget(cancel_);
  v->addLayout(buttons);

  connect(list_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Ignores the index change ShowModel itself causes, which would otherwise reselect the family
    // and redisplay recursively.
    if (showing_) return;
    model_.SelectFamily(TheWorkspace().dist, index);
    ShowModel();
  });
  connect(set_, &QPushButton::clicked, this, [this] { SetClicked(); });
  connect(reset_, &QPushButton::clicked, this, [this] { ResetClicked(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { CancelClicked(); });
  ShowModel();
  SetNormalFormSize(this, QSize(340, 300));
}

void FixedParamForm::ShowModel() {
  // The flag brackets setCurrentIndex, which emits currentIndexChanged synchronously.
  showing_ = true;
  list_->setCurrentIndex(model_.Index);
  for (size_t i = 0; i < 4; ++i) {
    labels_[i]->setText(Q(model_.Labels[i]));
    edits_[i]->setText(Q(model_.Entries[i]));
    labels_[i]->setVisible(model_.EntryShown[i]);
    edits_[i]->setVisible(model_.EntryShown[i]);
  }
  showing_ = false;
}

void FixedParamForm::Open() {
  Workspace& ws = TheWorkspace();
  model_.Begin(ws.dist, ws.johnson);
  ShowModel();
  ShowForm(this);
}

void FixedParamForm::SetClicked() {
  const int kind = model_.Set(TheWorkspace().dist);
  if (kind < 0) return;  // the message was shown; the family is estimated again
  // familySet is optional and is called only after the model accepted the parameters.
  if (familySet) familySet(kind);
}

void FixedParamForm::CancelClicked() {
  // The form is redisplayed whether or not the restore succeeded. Only on success does it hide and
  // trigger a redraw; otherwise it stays open on the restored entries.
  const bool ok = model_.RestoreSaved(TheWorkspace().dist);
  ShowModel();
  if (!ok) return;
  hide();
  if (redraw) redraw();
}

void FixedParamForm::ResetClicked() {
  model_.Reset(TheWorkspace().dist);
  ShowModel();
}

void FixedParamForm::closeEvent(QCloseEvent* e) {
  model_.RestoreSavedAndClose(TheWorkspace().dist);
  ShowModel();
  // Ignoring the close and hiding instead keeps the window alive for the next Open, after the
  // saved state is restored.
  e->ignore();
  hide();
  if (redraw) redraw();
}

}  // namespace dorove::gui
