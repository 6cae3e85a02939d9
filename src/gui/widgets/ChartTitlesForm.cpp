/*
 * Runs the Titles dialog over a live chart. The constructor finds the chart's title and axes
 * through FindChartTexts, copies their texts and fonts into saved_, and builds the entries and
 * size boxes from them. Each edit or size change is written straight to the chart and replotted,
 * so the chart is the only place the edited state lives. reject writes saved_ back, and accept
 * only stores the texts in the run-wide LastTitles. The Y2 row is hidden, and Y2 is left out of
 * edits and sizes, unless the chart's Y2 axis had a title when the dialog opened.
 */
#include "gui/widgets/ChartTitlesForm.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "charting/ChartTexts.h"
#include "gui/widgets/DialogSupport.h"

namespace dorove::gui {

namespace {

// The offered sizes; ApplySize takes any whole number from the first to the last of them (6 to
// 72), whether listed or typed.
const int kSizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 36, 40, 48, 54, 60, 66, 72};

// An editable size box: typed text is cut to three characters and goes through ComboRealKeyFilter,
// and NoInsert keeps typed sizes out of the list, so the list stays kSizes while the box can still
// show a size the list lacks.
QComboBox* SizeCombo(QWidget* parent, int size) {
  auto* box = new QComboBox(parent);
  box->setEditable(true);
  for (int s : kSizes) box->addItem(QString::number(s));
  box->lineEdit()->setMaxLength(3);
  InstallKeyFilter(box->lineEdit(), ComboRealKeyFilter);
  box->setEditText(QString::number(size));
  box->setInsertPolicy(QComboBox::NoInsert);
  return box;
}

// pointSize is -1 when the font carries no point size; the rounded pointSizeF is used then.
int SizeOf(const QFont& f) { return f.pointSize() > 0 ? f.pointSize() : qRound(f.pointSizeF()); }

// Takes the font by value, so the chart's font changes only through the setter that is handed the
// copy.
QFont Sized(QFont f, int size) {
  f.setPointSize(size);
  return f;
}

QString LastHint(const QString& text) { return QStringLiteral("Last Text:\n") + text; }

}  // namespace

// One set shared by every titles dialog for the run, built on first use.
LastChartTexts& LastTitles() {
  static LastChartTexts texts;
  return texts;
}

ChartTitlesForm::ChartTitlesForm(QCustomPlot& plot, QWidget* parent) : QDialog(parent), plot_(plot) {
  setWindowTitle(QStringLiteral("Titles"));
  // Run before FindChartTexts so that a title exists to read; p.Title is used below without a null
  // check.
  charting::EnsureChartTitle(plot_);
  const charting::ChartTextParts p = charting::FindChartTexts(plot_);
  saved_.title = p.Title->text();
  saved_.titleFont = p.Title->font();
  if (p.Y) {
    saved_.y = p.Y->label();
    saved_.yLabel = p.Y->labelFont();
    saved_.yTicks = p.Y->tickLabelFont();
  }
  if (p.X) {
    saved_.x = p.X->label();
    saved_.xLabel = p.X->labelFont();
    saved_.xTicks = p.X->tickLabelFont();
  }
  if (p.Y2) {
    saved_.y2 = p.Y2->label();
    saved_.y2Label = p.Y2->labelFont();
    saved_.y2Ticks = p.Y2->tickLabelFont();
  }
  // A blank Y2 title hides the row, and Apply and ApplySize then never touch Y2.
  y2Shown_ = !saved_.y2.isEmpty();

  memo_ = new QPlainTextEdit(saved_.title, this);
  memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
  memo_->setTabChangesFocus(true);
  // Four lines of text high plus a margin, whatever the font.
  memo_->setFixedHeight(memo_->fontMetrics().lineSpacing() * 4 + 10);
  y_ = new QLineEdit(saved_.y, this);
  x_ = new QLineEdit(saved_.x, this);
  y2_ = new QLineEdit(saved_.y2, this);
  // The tooltips show the last texts as they were when the window opened; the buttons read
  // LastTitles again when clicked.
  const QString lasts[4] = {LastTitles().Title, LastTitles().Y, LastTitles().X, LastTitles().Y2};
  for (int i = 0; i < 4; ++i) {
    last_[i] = new QPushButton(QStringLiteral("Last Text"), this);
    last_[i]->setToolTip(LastHint(lasts[i]));
    // Never the dialog's default button, so Enter in an entry goes to OK.
    last_[i]->setAutoDefault(false);
  }
  // Box order is title, Y label, X label, Y ticks, X ticks, the numbering ApplySize switches on;
  // Y2 has no box of its own and follows Y's.
  const int sizes[5] = {SizeOf(saved_.titleFont), SizeOf(saved_.yLabel), SizeOf(saved_.xLabel), SizeOf(saved_.yTicks),
                        SizeOf(saved_.xTicks)};
  for (int i = 0; i < 5; ++i) sizes_[i] = SizeCombo(this, sizes[i]);

  auto* grid = new QGridLayout;
  auto label = [this](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, this);
    l->setBuddy(buddy);
    return l;
  };
  grid->addWidget(label(QStringLiteral("Char&t:"), memo_), 0, 0, Qt::AlignTop);
  grid->addWidget(memo_, 0, 1);
  grid->addWidget(last_[0], 0, 2, Qt::AlignTop);
  grid->addWidget(label(QStringLiteral("&Y:"), y_), 1, 0);
  grid->addWidget(y_, 1, 1);
  grid->addWidget(last_[1], 1, 2);
  grid->addWidget(label(QStringLiteral("&X:"), x_), 2, 0);
  grid->addWidget(x_, 2, 1);
  grid->addWidget(last_[2], 2, 2);
  QLabel* y2Label = label(QStringLiteral("Y&2:"), y2_);
  grid->addWidget(y2Label, 3, 0);
  grid->addWidget(y2_, 3, 1);
  grid->addWidget(last_[3], 3, 2);
  y2Label->setVisible(y2Shown_);
  y2_->setVisible(y2Shown_);
  last_[3]->setVisible(y2Shown_);

  auto* sizesGrid = new QGridLayout;
  // Y and X appear twice: the first three boxes sit under Title Size, and the last two, the
  // tick-label fonts, sit under Label Size.
  const char* names[5] = {"Chart", "Y", "X", "Y", "X"};
  sizesGrid->addWidget(new QLabel(QStringLiteral("Title Size"), this), 0, 0, 1, 3);
  sizesGrid->addWidget(new QLabel(QStringLiteral("Label Size"), this), 0, 3, 1, 2);
  for (int i = 0; i < 5; ++i) {
    sizesGrid->addWidget(new QLabel(QLatin1String(names[i]), this), 1, i);
    sizesGrid->addWidget(sizes_[i], 2, i);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(sizesGrid);
  layout->addWidget(buttons);

  // Connected only after every widget holds its starting text, so filling them above changes
  // nothing on the chart.
  connect(memo_, &QPlainTextEdit::textChanged, this, &ChartTitlesForm::Apply);
  for (QLineEdit* e : {y_, x_, y2_}) connect(e, &QLineEdit::textChanged, this, &ChartTitlesForm::Apply);
  for (int i = 0; i < 5; ++i)
    connect(sizes_[i], &QComboBox::editTextChanged, this, [this, i] { ApplySize(i); });
  // Setting the text fires the same change signal as typing, so a Last Text click reaches the
  // chart through Apply.
  connect(last_[0], &QPushButton::clicked, this, [this] { memo_->setPlainText(LastTitles().Title); });
  connect(last_[1], &QPushButton::clicked, this, [this] { y_->setText(LastTitles().Y); });
  connect(last_[2], &QPushButton::clicked, this, [this] { x_->setText(LastTitles().X); });
  connect(last_[3], &QPushButton::clicked, this, [this] { y2_->setText(LastTitles().Y2); });
}

// Writes every text to the chart on any one change, looking the parts up again each time rather
// than keeping pointers to them.
void ChartTitlesForm::Apply() {
  const charting::ChartTextParts p = charting::FindChartTexts(plot_);
  if (p.Title) p.Title->setText(memo_->toPlainText());
  if (p.Y) p.Y->setLabel(y_->text());
  if (p.X) p.X->setLabel(x_->text());
  if (p.Y2 && y2Shown_) p.Y2->setLabel(y2_->text());
  plot_.replot();
}

void ChartTitlesForm::ApplySize(int box) {
  // An editable box's current text is its edit text, so this runs on each keystroke: typing 14
  // first gives 1, which is below 6 and skipped, then 14, which is applied.
  const QString text = sizes_[box]->currentText().trimmed();
  bool ok = false;
  const int size = text.toInt(&ok);
  // Only whole sizes the list offers the range of: a half-typed or absurd size (0, 500)
  // would make the chart unreadable.
  if (!ok || size < 6 || size > 72) return;
  const charting::ChartTextParts p = charting::FindChartTexts(plot_);
  switch (box) {
    case 0:
      if (p.Title) p.Title->setFont(Sized(p.Title->font(), size));
      break;
    // Y and Y2 share one box, so both axis titles change size together.
    case 1:
      if (p.Y) p.Y->setLabelFont(Sized(p.Y->labelFont(), size));
      if (p.Y2 && y2Shown_) p.Y2->setLabelFont(Sized(p.Y2->labelFont(), size));
      break;
    case 2:
      if (p.X) p.X->setLabelFont(Sized(p.X->labelFont(), size));
      break;
    // Tick labels likewise: the Y box sizes Y2's tick labels too.
    case 3:
      if (p.Y) p.Y->setTickLabelFont(Sized(p.Y->tickLabelFont(), size));
      if (p.Y2 && y2Shown_) p.Y2->setTickLabelFont(Sized(p.Y2->tickLabelFont(), size));
      break;
    case 4:
      if (p.X) p.X->setTickLabelFont(Sized(p.X->tickLabelFont(), size));
      break;
  }
  plot_.replot();
}

// Only the texts are kept for next time; sizes stay on the chart alone, and Y2's last text is left
// as it was when the row is hidden.
void ChartTitlesForm::accept() {
  LastTitles().Title = memo_->toPlainText();
  LastTitles().Y = y_->text();
  LastTitles().X = x_->text();
  if (y2Shown_) LastTitles().Y2 = y2_->text();
  QDialog::accept();
}

// Puts back everything the constructor captured, Y2 included, undoing every live change the edits
// made.
void ChartTitlesForm::reject() {
  const charting::ChartTextParts p = charting::FindChartTexts(plot_);
  if (p.Title) {
    p.Title->setText(saved_.title);
    p.Title->setFont(saved_.titleFont);
  }
  if (p.Y) {
    p.Y->setLabel(saved_.y);
    p.Y->setLabelFont(saved_.yLabel);
    p.Y->setTickLabelFont(saved_.yTicks);
  }
  if (p.X) {
    p.X->setLabel(saved_.x);
    p.X->setLabelFont(saved_.xLabel);
    p.X->setTickLabelFont(saved_.xTicks);
  }
  if (p.Y2) {
    p.Y2->setLabel(saved_.y2);
    p.Y2->setLabelFont(saved_.y2Label);
    p.Y2->setTickLabelFont(saved_.y2Ticks);
  }
  plot_.replot();
  QDialog::reject();
}

// Modal; the chart is replotted after either button, both of which have already written to it.
void EditChartTitles(QWidget* parent, QCustomPlot& plot) {
  ChartTitlesForm form(plot, parent);
  form.exec();
  plot.replot();
}

}  // namespace dorove::gui
