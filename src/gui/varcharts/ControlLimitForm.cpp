/*
 * Runs a tabbed window for working out control limits from typed-in statistics, with one page per
 * entry of CalculatorPages(), each holding number entries, a radio group of choices and its own
 * ReportView. The Action button reads the current page through Entries(), hands them to
 * RunCalculator with that page's report writer, and after a successful run remembers them in
 * last_, lastKind_ and lastDecimals_. A later edit of Decimals reruns that remembered calculation
 * on its own page. The menus and tool bar save or print the current page's output, and Form Resize
 * rescales the fonts of every page's output.
 */
#include "gui/varcharts/ControlLimitForm.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/common/NumberText.h"
#include "core/common/UserPrompts.h"
#include "gui/app/AppContext.h"
#include "gui/common/Help.h"
#include "gui/widgets/DialogSupport.h"
#include "gui/output/FormResize.h"
#include "gui/output/ReportOutput.h"
#include "gui/output/ReportView.h"
#include "gui/widgets/DigitsEdit.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {

constexpr int HelpTopicCalculator = 3000;


// The centre entry's caption: the statistic's symbol (grand mean of means, median of
// medians, mean of single values) with the same mnemonic.
QString CenterCaption(ControlLimitKind kind) {
  switch (kind) {
    case KindXBar: return QStringLiteral("&X\u033F:");
    case KindMedian: return QStringLiteral("&X\u0303:");
    default: return QStringLiteral("&X\u0304:");
  }
}

// Number entries start at "0", right-aligned, filtered key by key; leaving one tidies
// its text ("." -> "0.", a trailing point dropped, empty -> "0").
QLineEdit* NumberEntry(QWidget* parent, EntryKeyFilter filter, const char* text = "0") {
  // A focus-out or Return rewrites the text only when tidying changes it, so an already tidy entry
  // is left as it is.
  auto* e = new QLineEdit(QString::fromUtf8(text), parent);
  e->setAlignment(Qt::AlignRight);
  e->setMaximumWidth(140);
  InstallKeyFilter(e, filter);
  QObject::connect(e, &QLineEdit::editingFinished, e, [e] {
    const QString tidy = Q(NormalizeNumberText(e->text().toStdString()).text);
    if (tidy != e->text()) e->setText(tidy);
  });
  return e;
}

}  // namespace

ControlLimitForm& TheControlLimitForm() {
  // SingleForm keeps one instance, so every caller shares the same pages, decimals and last
  // calculation.
  return SingleForm<ControlLimitForm>();
}

ControlLimitForm::ControlLimitForm(QWidget* parent) : KeptWindow(parent) {
  setObjectName(QStringLiteral("ControlLimitForm"));
  setWindowTitle(QStringLiteral("Control Limit Calculations"));
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  tabs_ = new QTabWidget(central);
  // The tab index later turns into a kind as index + 1 (CurrentKind), so CalculatorPages must list
  // the kinds in order, starting at kind value 1.
  for (const CalculatorPage& p : CalculatorPages()) tabs_->addTab(BuildPage(p), Q(p.caption));
  layout->addWidget(tabs_, 1);

  auto* bottom = new QHBoxLayout;
  auto* decLabel = new QLabel(QStringLiteral("&Decimals:"), central);
  decimals_ = new DigitsEdit(1, 0, 9, central);
  // An empty Decimals field reads as 4; DecimalsChanged ignores empty text, so clearing the field
  // triggers no recalculation.
  decimals_->SetEmptyValue(4);
  decimals_->SetValue(4);
  decLabel->setBuddy(decimals_);
  connect(decimals_, &QLineEdit::textChanged, this, [this] { DecimalsChanged(); });
  action_ = new QPushButton(QStringLiteral("&Action"), central);
  action_->setDefault(true);
  action_->setAutoDefault(true);
  connect(action_, &QPushButton::clicked, this, [this] { Calculate(); });
  auto* help = new QPushButton(QStringLiteral("&Help"), central);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpTopicCalculator); });
  bottom->addWidget(decLabel);
  bottom->addWidget(decimals_);
  bottom->addStretch(1);
  bottom->addWidget(action_);
  bottom->addWidget(help);
  layout->addLayout(bottom);
  setCentralWidget(central);
  BuildMenus();
  connect(tabs_, &QTabWidget::currentChanged, this, [this] {
    // Switching pages focuses the centre entry, or the statistic entry on pages that have no
    // centre.
    const Page& p = pages_[KindNumber(CurrentKind())];
    (p.center ? p.center : p.statistic)->setFocus();
  });
  SetNormalFormSize(this, QSize(640, 470));
}

QWidget* ControlLimitForm::BuildPage(const CalculatorPage& cp) {
  Page& p = pages_[KindNumber(cp.kind)];
  auto* page = new QWidget(tabs_);
  auto* row = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  // Caption and entry rows on a grid: the n row keeps its room while the statistic chosen
  // hides it (a form layout would give it away and move the rows below).
  auto* form = new QGridLayout;
  auto addRow = [&](const QString& caption, QLineEdit* entry) {
    auto* label = new QLabel(caption, page);
    label->setBuddy(entry);
    const int at = form->rowCount();
    form->addWidget(label, at, 0, Qt::AlignRight | Qt::AlignVCenter);
    form->addWidget(entry, at, 1);
    return label;
  };
  if (cp.hasCenter) {
    p.center = NumberEntry(page, RealKeyFilter);
    addRow(CenterCaption(cp.kind), p.center);
  }
  // The p page's statistic takes only probabilities; every other page takes positive reals.
  p.statistic = NumberEntry(page, cp.kind == KindP ? ProbabilityKeyFilter : PositiveRealKeyFilter);
  addRow(Q(cp.statisticLabel), p.statistic);
  if (cp.hasN) {
    // The n entry takes only integers, except on the u page, where it takes positive reals.
    p.n = NumberEntry(page, cp.kind == KindU ? PositiveRealKeyFilter : IntegerKeyFilter);
    p.nLabel = addRow(Q(CalculatorNLabel(cp.kind, 0)), p.n);
    KeepSpaceWhenHidden({p.nLabel, p.n});
  }
  // Std Err starts at 3, not 0 like the other entries.
  p.stdErr = NumberEntry(page, PositiveRealKeyFilter, "3");
  addRow(QStringLiteral("Std &Err:"), p.stdErr);
  left->addLayout(form);

  auto* group = new QGroupBox(Q(cp.choiceGroup), page);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->setSpacing(2);
  p.choices = new QButtonGroup(group);
  for (size_t i = 0; i < cp.choices.size(); ++i) {
    auto* b = new QRadioButton(Q(cp.choices[i]), group);
    p.choices->addButton(b, static_cast<int>(i));
    groupLayout->addWidget(b);
  }
  // Each page needs at least one choice, because button 0 is checked by default.
  p.choices->button(0)->setChecked(true);
  const ControlLimitKind kind = cp.kind;
  // A click relabels the n row, or hides it for choices that don't use n (ChoiceChanged).
  connect(p.choices, &QButtonGroup::idClicked, this, [this, kind] { ChoiceChanged(kind); });
  left->addWidget(group);
  left->addStretch(1);
  row->addLayout(left);

  p.output = new ReportView(page);
  p.output->setMinimumWidth(330);
  row->addWidget(p.output, 1);
  return page;
}

void ControlLimitForm::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  MenuAction(file, this, "Save &As...", [this] { SaveReport(CurrentOutput()); }, QKeySequence(Qt::CTRL | Qt::Key_S));
  MenuAction(file, this, "&Print...", [this] { PrintReport(CurrentOutput()); },
      QKeySequence(Qt::CTRL | Qt::Key_P));
  file->addSeparator();
  MenuAction(file, this, "&Return to Main Form", [] { ShowMainForm(); });

  // The items act on the focused entry.
  editMenu_ = OutputEditMenu(this, [](const QString& name) { ReportEditCommand(name, QApplication::focusWidget()); },
                             [this] { EnableEditMenu(); }, true);

  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  // Only the ratio of the new scale to the old one reaches the outputs. For example, 1.0 to 1.25
  // scales fonts by 1.25, and going back scales them by 0.8. Every page from X-Bar through u is
  // scaled, not just the visible one.
  resizeAction_ = MenuAction(view, this, "&Form Resize", [this] {
    const double before = FormScale(this);
    const double after = ToggleFormSize(this, resizeAction_);
    if (after != before)
      for (int k = KindNumber(KindXBar); k <= KindNumber(KindU); ++k) pages_[k].output->ScaleFonts(0, after / before);
  });
  SetFormResizeAction(resizeAction_, 1.0);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  MenuAction(help, this, "&Contents", [] { ShowHelpContents(); });
  MenuAction(help, this, "Control Limit &Help", [] { ShowHelpTopic(HelpTopicCalculator); }, QKeySequence(Qt::Key_F1));

  QToolBar* bar = WindowToolBar(this, QStringLiteral("ControlLimitToolBar"));
  ToolAction(bar, this, "main", "Return to Main Form", [] { ShowMainForm(); });
  ToolAction(bar, this, "save", "Save Output", [this] { SaveReport(CurrentOutput()); });
  ToolAction(bar, this, "print", "Print Output", [this] { PrintReport(CurrentOutput()); });
  bar->addAction(resizeAction_);
  ToolAction(bar, this, "help", "Help", [] { ShowHelpTopic(HelpTopicCalculator); });
}

void ControlLimitForm::EnableEditMenu() {
  // The Edit items act on whatever has focus, so their state is worked out for a focused QLineEdit
  // or QTextEdit. Any other widget leaves every item off except Paste, which also needs an
  // editable field.
  QWidget* w = QApplication::focusWidget();
  const bool paste = !QApplication::clipboard()->text().isEmpty();
  bool undo = false, selection = false, editable = false, any = false;
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    any = true;
    undo = e->isUndoAvailable();
    selection = e->hasSelectedText();
    editable = !e->isReadOnly();
  } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
    any = true;
    undo = t->document()->isUndoAvailable();
    selection = t->textCursor().hasSelection();
    editable = !t->isReadOnly();
  }
  // Items are matched by object name. Cut and Paste also need the field to be editable, and Paste
  // needs text on the clipboard.
  for (QAction* a : editMenu_->actions()) {
    const QString n = a->objectName();
    if (n == QLatin1String("Undo1")) a->setEnabled(undo);
    else if (n == QLatin1String("Cut1")) a->setEnabled(selection && editable);
    else if (n == QLatin1String("Copy1")) a->setEnabled(selection);
    else if (n == QLatin1String("Paste1")) a->setEnabled(paste && editable);
    else if (n == QLatin1String("Select1")) a->setEnabled(any);
  }
}

ControlLimitKind ControlLimitForm::CurrentKind() const {
  // Tab 0 is kind value 1; see the tab-building loop in the constructor.
  return static_cast<ControlLimitKind>(tabs_->currentIndex() + 1);
}
ReportView* ControlLimitForm::CurrentOutput() const { return pages_[KindNumber(CurrentKind())].output; }

void ControlLimitForm::ChoiceChanged(ControlLimitKind kind) {
  Page& p = pages_[KindNumber(kind)];
  // Pages without an n entry have nothing to relabel or hide.
  if (!p.n) return;
  const int choice = p.choices->checkedId();
  p.nLabel->setText(Q(CalculatorNLabel(kind, choice)));
  const bool show = CalculatorShowsN(kind, choice);
  p.nLabel->setVisible(show);
  p.n->setVisible(show);
}

CalculatorEntries ControlLimitForm::Entries() const {
  const ControlLimitKind kind = CurrentKind();
  const Page& p = pages_[KindNumber(kind)];
  CalculatorEntries e;
  e.kind = kind;
  e.choice = p.choices->checkedId();
  if (p.center) e.center = p.center->text().toStdString();
  e.statistic = p.statistic->text().toStdString();
  // A page without an n entry sends "1" as n; a page without a centre entry leaves e.center as it
  // was default-made.
  e.n = p.n ? p.n->text().toStdString() : std::string("1");
  e.stdErr = p.stdErr->text().toStdString();
  e.decimals = decimals_->Value();
  e.sizeFactor = FormScale(this);
  return e;
}

void ControlLimitForm::Calculate() {
  // Entries being typed are tidied as when they are left.
  for (QLineEdit* e : findChildren<QLineEdit*>())
    if (e->hasFocus()) emit e->editingFinished();
  const CalculatorEntries entries = Entries();
  Page& p = pages_[KindNumber(entries.kind)];
  ReportWriter out = p.output->Writer();
  const CalculatorResult r = RunCalculator(entries, out, Prompts());
  // The output is refreshed even when the calculation did not run, because core may have written
  // to it.
  p.output->Refresh();
  if (!r.ran) {
    // On failure, focus moves to the entry core named. last_ keeps the previous successful run, so
    // Decimals keeps redoing that one.
    if (r.focus == CalculatorFocus::Statistic) p.statistic->setFocus();
    else if (r.focus == CalculatorFocus::N && p.n) p.n->setFocus();
    return;
  }
  lastKind_ = entries.kind;
  last_ = entries;
  lastDecimals_ = entries.decimals;
}

void ControlLimitForm::DecimalsChanged() {
  if (decimals_->text().isEmpty()) return;
  const int d = decimals_->Value();
  // There is no rerun for an unchanged value or before any successful calculation. For example,
  // after a run at 4 decimals, typing 2 redoes it at 2.
  if (d == lastDecimals_ || !lastKind_) return;
  // The last calculation again, with the new decimals, on the page it was made on.
  CalculatorEntries again = last_;
  again.decimals = d;
  // The form scale is read again because Form Resize may have changed it since the remembered run.
  again.sizeFactor = FormScale(this);
  Page& p = pages_[KindNumber(*lastKind_)];
  ReportWriter out = p.output->Writer();
  // The result is not checked: entries that already ran once are run again.
  RunCalculator(again, out, Prompts());
  p.output->Refresh();
  last_ = again;
  lastDecimals_ = d;
}

}  // namespace dorove::gui
