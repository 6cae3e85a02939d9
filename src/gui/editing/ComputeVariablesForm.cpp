/*
 * Runs the "Compute Variables from Sample Data" window. It adds a computed column to the workspace
 * data in one of two ways. The By Independent Variables page uses a dependent variable taken out
 * of the list, an option, and chosen independents. The Across Rows page uses at least two chosen
 * variables and a statistic. Each tab, option, dependent or list change proposes a new default
 * name and resets the Action button's enabling. Results are logged in the report pane. When the
 * window is activated, the workspace counters are compared with variablesSeen_ and newTableSeen_
 * to decide whether to refill the lists or clear the report.
 */
#include "gui/editing/ComputeVariablesForm.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/app/Workspace.h"
#include "core/common/UserPrompts.h"
#include "core/output/Report.h"
#include "gui/app/AppContext.h"
#include "gui/app/DataFiles.h"
#include "gui/common/Help.h"
#include "gui/editing/DataForm.h"
#include "gui/widgets/VariableLists.h"
#include "gui/output/ReportView.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {
// Serves as the window title and also names this form to the open-file and data-editor helpers.
const QString FormName = QStringLiteral("Compute Variables from Sample Data");

// The option groups of the first page and the options each holds, in their order.
struct OptionGroup {
  const char* title;
  std::vector<int> options;
};
// Button ids are these option numbers, not positions: 17 and 18 follow 15 in Sample Statistics,
// while 16 alone makes up Ranking.
const OptionGroup OptionGroups[4] = {
    {"Dispersion Testing", {0, 1, 2, 3, 4}},
    {"Standardizing", {5, 6, 7}},
    {"Sample Statistics", {8, 9, 10, 11, 12, 13, 14, 15, 17, 18}},
    {"Ranking", {16}},
};
}  // namespace

ComputeVariablesForm::ComputeVariablesForm(Workspace& ws, QWidget* parent) : QMainWindow(parent), ws_(ws) {
  setObjectName(QStringLiteral("Bkbox_Form"));
  setWindowTitle(FormName);
  // The form is destroyed when it is closed.
  setAttribute(Qt::WA_DeleteOnClose);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  auto* split = new QSplitter(Qt::Vertical, central);
  auto* top = new QWidget(split);
  auto* topLayout = new QVBoxLayout(top);
  topLayout->setContentsMargins(0, 0, 0, 0);
  pages_ = new QTabWidget(top);
  pages_->addTab(BuildByGroupsPage(), QStringLiteral("By Independent Variables"));
  pages_->addTab(BuildAcrossRowsPage(), QStringLiteral("Across Rows"));
  topLayout->addWidget(pages_, 1);
  auto* nameRow = new QHBoxLayout;
  auto* nameLabel = new QLabel(QStringLiteral("New Variable &Name"), top);
  name_ = new QLineEdit(top);
  nameLabel->setBuddy(name_);
  action_ = new QPushButton(QStringLiteral("&Action"), top);
  action_->setDefault(true);
  nameRow->addWidget(nameLabel);
  nameRow->addWidget(name_, 1);
  nameRow->addWidget(action_);
  topLayout->addLayout(nameRow);
  report_ = new ReportView(split);
  report_->setObjectName(QStringLiteral("Report"));
  split->addWidget(top);
  split->addWidget(report_);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  split->setSizes({400, 220});
  layout->addWidget(split);
  setCentralWidget(central);

  // The page decides which name rule and enabling rule apply, so both are redone on a tab change.
  connect(pages_, &QTabWidget::currentChanged, this, [this] {
    ShowDefaultName();
    ShowEnabling();
  });
  connect(action_, &QPushButton::clicked, this, [this] { Action(); });
  BuildMenus();
  RebuildLists();
  // Recorded here so the first activation does not clear the new report.
  newTableSeen_ = ws_.data.NewTableCount;
  resize(740, 800);
}

QWidget* ComputeVariablesForm::BuildByGroupsPage() {
  auto* page = new QWidget(pages_);
  auto* layout = new QGridLayout(page);
  independents_ = new VariableLists(QStringLiteral("Independent Variables"), page);
  auto* dep = new QHBoxLayout;
  takeDependent_ = new QPushButton(QStringLiteral(">"), page);
  takeDependent_->setAutoDefault(false);
  takeDependent_->setFixedWidth(40);
  dependentBox_ = new QLineEdit(page);
  dependentBox_->setReadOnly(true);
  auto* depLabel = new QLabel(QStringLiteral("Dependent Variable"), page);
  dep->addWidget(takeDependent_);
  dep->addWidget(depLabel);
  dep->addWidget(dependentBox_, 1);
  layout->addLayout(dep, 0, 0);
  layout->addWidget(independents_, 1, 0);

  auto* optionsBox = new QVBoxLayout;
  options_ = new QButtonGroup(this);
  for (const OptionGroup& g : OptionGroups) {
    auto* box = new QGroupBox(QString::fromUtf8(g.title), page);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(1);
    // Groups of more than five options use two columns. For example, Sample Statistics' ten
    // options give perColumn 5: entries 0–4 go in column 0 and 5–9 in column 1.
    const int perColumn = g.options.size() > 5 ? int(g.options.size() + 1) / 2 : int(g.options.size());
    for (size_t i = 0; i < g.options.size(); ++i) {
      const int n = g.options[i];
      auto* r = new QRadioButton(QString::fromUtf8(ByGroupsCaption(n)), box);
      r->setObjectName(QStringLiteral("RadioButton%1").arg(n));
      options_->addButton(r, n);
      grid->addWidget(r, int(i) % perColumn, int(i) / perColumn);
    }
    optionsBox->addWidget(box);
  }
  // Option 0 starts checked; elsewhere std::max(0, checkedId()) maps a -1 to option 0.
  options_->button(0)->setChecked(true);
  optionsBox->addStretch(1);
  layout->addLayout(optionsBox, 0, 1, 2, 1);
  layout->setColumnStretch(0, 1);

  connect(takeDependent_, &QPushButton::clicked, this, [this] { TakeOrReleaseDependent(); });
  // idToggled fires for both the button turned off and the one turned on; only the latter
  // re-proposes the name.
  connect(options_, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) ShowDefaultName();
  });
  return page;
}

QWidget* ComputeVariablesForm::BuildAcrossRowsPage() {
  auto* page = new QWidget(pages_);
  auto* layout = new QHBoxLayout(page);
  across_ = new VariableLists(QStringLiteral("Selected Variables"), page);
  layout->addWidget(across_, 1);
  auto* box = new QGroupBox(QStringLiteral("&Statistics"), page);
  auto* bl = new QVBoxLayout(box);
  bl->setSpacing(1);
  stats_ = new QButtonGroup(this);
  for (int s = 0; s < AcrossRowsStatCount; ++s) {
    auto* r = new QRadioButton(QString::fromUtf8(AcrossRowsCaption(s)), box);
    stats_->addButton(r, s);
    bl->addWidget(r);
  }
  bl->addStretch(1);
  stats_->button(0)->setChecked(true);
  layout->addWidget(box);
  // The proposed name depends on how many variables are chosen, and Action needs two, so both
  // follow each list change.
  across_->changed = [this] {
    ShowDefaultName();
    ShowEnabling();
  };
  connect(stats_, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) ShowDefaultName();
  });
  return page;
}

void ComputeVariablesForm::BuildMenus() {
  auto editor = [this] { ShowDataEditorFrom(this, FormName); };
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  MenuAction(file, this, QStringLiteral("&Open Data File"), [this] { OpenDataFileDialog(this, FormName); });
  MenuAction(file, this, QStringLiteral("&Data Editor"), editor, QKeySequence(Qt::Key_F4));
  MenuAction(file, this, QStringLiteral("&Close Form"), [this] { close(); });

  // The edit items act on the focused name field or report.
  QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
  // Each pair is a menu caption and the command name passed to ReportEditCommand.
  const char* const items[5][2] = {
      {"&Undo", "Undo1"}, {"Cu&t", "Cut1"}, {"&Copy", "Copy1"}, {"&Paste", "Paste1"}, {"Select &All", "Select1"}};
  for (const auto& item : items) {
    const QString name = QString::fromUtf8(item[1]);
    MenuAction(edit, this, QString::fromUtf8(item[0]), [name] { ReportEditCommand(name, QApplication::focusWidget()); });
  }
  // Recomputed each time the menu opens: the items are enabled only while the name field or report
  // has focus.
  connect(edit, &QMenu::aboutToShow, this, [this, edit] {
    QWidget* w = QApplication::focusWidget();
    const bool ours = w == name_ || w == report_;
    for (QAction* a : edit->actions()) a->setEnabled(ours);
  });

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  MenuAction(help, this, QStringLiteral("&Contents"), [] { ShowHelpContents(); });
  MenuAction(help, this, QStringLiteral("&Help on Generate Disperion Data Form"), [] { ShowHelpTopic(7700); },
      QKeySequence(Qt::Key_F1));

  QToolBar* bar = WindowToolBar(this, QStringLiteral("ComputeToolBar"));
  ToolAction(bar, this, "open", "Data Editor", editor);
  bar->addSeparator();
  QAction* copy = ToolAction(bar, this, "copy", "Copy", [] { ReportEditCommand(QStringLiteral("Copy1"), QApplication::focusWidget()); });
  QAction* paste =
      ToolAction(bar, this, "paste", "Paste", [] { ReportEditCommand(QStringLiteral("Paste1"), QApplication::focusWidget()); });
  bar->addSeparator();
  ToolAction(bar, this, "main", "Main Form", [] { ShowMainForm(); });
  ToolAction(bar, this, "help", "Help", [] { ShowHelpTopic(7700); });
  ToolAction(bar, this, "hide", "Close Form", [this] { close(); });
  // Connected to the application, so any focus change updates the buttons; the connection ends
  // with this form as its context object.
  connect(qApp, &QApplication::focusChanged, this, [this, copy, paste](QWidget*, QWidget* now) {
    const bool ours = now == name_ || now == report_;
    copy->setEnabled(ours);
    paste->setEnabled(ours);
  });
}

// Returns null when no button has that id.
QRadioButton* ComputeVariablesForm::Option(int n) const { return qobject_cast<QRadioButton*>(options_->button(n)); }
QRadioButton* ComputeVariablesForm::Statistic(int stat) const { return qobject_cast<QRadioButton*>(stats_->button(stat)); }

void ComputeVariablesForm::RebuildLists() {
  // Refilling the lists drops the dependent; 0 means none is taken.
  dependent_ = 0;
  dependentBox_->clear();
  takeDependent_->setText(QStringLiteral(">"));
  independents_->Fill(ws_.data);
  across_->Fill(ws_.data);
  // Recorded so Activated does not rebuild again for the same change.
  variablesSeen_ = ws_.data.VariablesChangeCount;
  ShowDefaultName();
  ShowEnabling();
}

void ComputeVariablesForm::TakeOrReleaseDependent() {
  QListWidget* list = independents_->Source();
  if (dependent_ != 0) {
    // Releasing puts the dependent back into the source list, placed by its column number.
    InsertByColumn(list, dependentBox_->text(), dependent_);
    dependent_ = 0;
    dependentBox_->clear();
    takeDependent_->setText(QStringLiteral(">"));
  } else {
    QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty()) {
      Prompts().Beep();
      return;
    }
    QListWidgetItem* item = selected.front();
    // selectedItems need not follow row order, so the lowest row is searched for.
    for (QListWidgetItem* i : selected)  // the first in list order
      if (list->row(i) < list->row(item)) item = i;
    dependent_ = item->data(Qt::UserRole).toInt();
    dependentBox_->setText(item->text());
    const int row = list->row(item);
    delete list->takeItem(row);
    // Keeps a current row: the same row, or the new last one if the removed item was last; an
    // emptied list gets none.
    if (list->count() > 0) list->setCurrentRow(std::min(row, list->count() - 1));
    takeDependent_->setText(QStringLiteral("<"));
  }
  ShowDefaultName();
  ShowEnabling();
}

void ComputeVariablesForm::ShowDefaultName() {
  if (pages_->currentIndex() == 0)
    name_->setText(Q(DefaultByGroupsName(ws_.data, dependent_, std::max(0, options_->checkedId()))));
  else
    name_->setText(Q(DefaultAcrossRowsName(ws_.computedCounters, std::max(0, stats_->checkedId()),
                                           across_->Target()->count())));
}

void ComputeVariablesForm::ShowEnabling() {
  // By groups needs a dependent; across rows needs at least two chosen variables, so one chosen
  // leaves Action disabled.
  action_->setEnabled(pages_->currentIndex() == 0 ? dependent_ != 0 : across_->Target()->count() >= 2);
}

void ComputeVariablesForm::Action() {
  // Returns without computing whenever the current page's enabling rule fails.
  if (!action_->isEnabled()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (pages_->currentIndex() == 0) ActionByGroups();
  else ActionAcrossRows();
  QApplication::restoreOverrideCursor();
  // The new column is added to the lists directly below, so counting it as seen keeps the taken
  // dependent from being reset at the next activation.
  variablesSeen_ = ws_.data.VariablesChangeCount;  // our own column: the lists stay
  if (DataForm* f = ExistingDataForm()) f->TableChanged();
}

void ComputeVariablesForm::ActionByGroups() {
  ByGroupsRequest req;
  req.option = std::max(0, options_->checkedId());
  req.dependent = dependent_;
  // Independents are passed in the order of the chosen list.
  for (int i = 0; i < independents_->Target()->count(); ++i)  // in list order
    req.independents.push_back(independents_->Target()->item(i)->data(Qt::UserRole).toInt());
  // An empty name field is filled with the proposal before it is read.
  if (name_->text().isEmpty()) ShowDefaultName();
  req.newName = NewVariableNameFromField(name_->text().toStdString());
  const ComputeOutcome out = ComputeByIndependentVariables(ws_.Analysis(), req, Prompts());
  // No column was added, so nothing is logged or listed.
  if (!out.added) return;
  Log(out.log);
  independents_->AddVariable(out.column, Q(out.name));
}

void ComputeVariablesForm::ActionAcrossRows() {
  const int stat = std::max(0, stats_->checkedId());
  const std::vector<int> cols = across_->Chosen();
  if (name_->text().isEmpty()) ShowDefaultName();
  const ComputeOutcome out = ComputeAcrossRows(ws_.Analysis(), ws_.computedCounters, stat, cols,
                                               NewVariableNameFromField(name_->text().toStdString()), Prompts());
  if (!out.added) return;
  Log(out.log);
  independents_->AddVariable(out.column, Q(out.name));
  // On this page the new column is offered in both lists, and the name is proposed again from the
  // counters the computation was given.
  across_->AddVariable(out.column, Q(out.name));
  ShowDefaultName();
}

void ComputeVariablesForm::Log(const std::vector<std::string>& lines) {
  ReportWriter out = report_->Writer();
  out.FontCourier();
  for (const std::string& line : lines) out.Line(line);
  report_->Refresh();
  // A long log shows its newest lines.
  if (report_->document()->blockCount() > 8) {
    QScrollBar* bar = report_->verticalScrollBar();
    bar->setValue(bar->value() + 4 * bar->singleStep());
  }
}

void ComputeVariablesForm::Activated() {
  // A variable change made elsewhere refills both lists and drops the dependent.
  if (ws_.data.VariablesChangeCount != variablesSeen_) RebuildLists();
  if (ws_.data.NewTableCount != newTableSeen_) {
    newTableSeen_ = ws_.data.NewTableCount;
    report_->ClearReport();
  }
  // The caret goes to the end, where the next log lines go.
  report_->Model();
  report_->moveCursor(QTextCursor::End);
}

void ComputeVariablesForm::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // Acts only when the window becomes active, not when it loses activation.
  if (e->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  LeaveDataEditor();  // the counters as the editor's leave moves them, as a kept window does
  Activated();
}

}  // namespace dorove::gui
