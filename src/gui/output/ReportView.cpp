/*
 * A QTextEdit kept in step with a core Report model. Render rebuilds the whole document from the
 * model's lines and styles. Any later user edit marks the view dirty, and Model(), Writer() and
 * ScaleFonts read the document back into the model before using it, so core code always sees the
 * text as shown. The rendering_ flag tells the view's own document changes apart from the user's.
 * A static list records every view from construction to destruction.
 */
#include "gui/output/ReportView.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <vector>

#include "core/output/ReportRtf.h"
#include "gui/output/QtPrintDevice.h"

namespace dorove::gui {

namespace {

// Live views: each constructor adds itself and each destructor removes itself.
std::vector<ReportView*>& Views() {
  static std::vector<ReportView*> views;
  return views;
}

// Uses the same font mapping as printing, so screen and paper agree; FontPropertiesAll sets every
// font property, leaving none over from an earlier format.
QTextCharFormat ToFormat(const TextStyle& s) {
  QTextCharFormat f;
  f.setFont(QtPrintDevice::ToQFont(s), QTextCharFormat::FontPropertiesAll);
  return f;
}

// Starts from the fallback, so a format that names no family or size keeps the default's; any
// weight from Bold up counts as bold.
TextStyle ToStyle(const QTextCharFormat& f, const TextStyle& fallback) {
  TextStyle s = fallback;
  const QStringList families = f.fontFamilies().toStringList();
  if (!families.isEmpty()) s.fontName = families.first().toStdString();
  s.bold = f.fontWeight() >= QFont::Bold;
  s.underline = f.fontUnderline();
  if (f.fontPointSize() > 0) s.size = f.fontPointSize();
  return s;
}

}  // namespace

ReportView::ReportView(QWidget* parent) : QTextEdit(parent) {
  Views().push_back(this);
  setAcceptRichText(false);
  setLineWrapMode(QTextEdit::NoWrap);
  // For example, 96 DPI gives tab stops 48 pixels apart.
  setTabStopDistance(logicalDpiX() / 2.0);  // every half inch
  document()->setDefaultFont(QtPrintDevice::ToQFont(model_.defaultStyle));
  setCurrentCharFormat(ToFormat(model_.defaultStyle));
  // Only the user's edits set dirty_, because Render sets rendering_ around its own changes.
  connect(document(), &QTextDocument::contentsChanged, this, [this] {
    if (!rendering_) dirty_ = true;
  });
}

ReportView::~ReportView() {
  auto& v = Views();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// The read-back is lazy: it happens only when the document changed after the last Render or
// ReadBack.
Report& ReportView::Model() {
  if (dirty_) ReadBack();
  return model_;
}

ReportWriter ReportView::Writer() {
  // Called for its read-back, so text written next goes after the user's edits.
  Model();
  moveCursor(QTextCursor::End);
  return ReportWriter(model_);
}

void ReportView::Refresh() {
  Render();
  moveCursor(QTextCursor::End);
  ensureCursorVisible();
}

void ReportView::ClearReport() {
  model_.Clear();
  Render();
}

// Rebuilds the document from scratch with undo off, which also empties the undo history, so the
// user cannot undo back into the earlier text.
void ReportView::Render() {
  rendering_ = true;
  setUndoRedoEnabled(false);
  QTextDocument* doc = document();
  doc->clear();
  QTextCursor c(doc);
  c.beginEditBlock();
  const auto& lines = model_.Lines();
  for (size_t i = 0; i < lines.size(); ++i) {
    const auto& line = lines[i];
    const TextStyle start = line.StartStyle(model_.defaultStyle);
    // The first line fills the document's existing block; each later line opens a new block in its
    // start style, so an empty line still keeps its style.
    if (i > 0) c.insertBlock(QTextBlockFormat(), ToFormat(start));
    else c.setBlockCharFormat(ToFormat(start));
    c.setCharFormat(ToFormat(start));
    // Empty pieces add no text; their style survives only as a line's start style.
    for (const auto& piece : line.pieces)
      if (!piece.text.empty()) c.insertText(QString::fromStdString(piece.text), ToFormat(piece.style));
  }
  // A closed last line ends with a line end: an empty block after it.
  if (!lines.empty() && !model_.LastLineOpen())
    c.insertBlock(QTextBlockFormat(), ToFormat(lines.back().StartStyle(model_.defaultStyle)));
  c.endEditBlock();
  setUndoRedoEnabled(true);
  rendering_ = false;
  // The document now matches the model, so nothing needs reading back.
  dirty_ = false;
}

// Each text block becomes one line, and each non-empty fragment becomes a piece styled from its
// char format. A block with no text becomes a line with one empty piece in the block's style.
void ReportView::ReadBack() {
  std::vector<Report::Line> lines;
  for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
    Report::Line line;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (!frag.isValid() || frag.text().isEmpty()) continue;
      QString text = frag.text();
      // A line separator, such as one a paste can bring, becomes a space, so a piece never holds a
      // line break.
      text.replace(QChar::LineSeparator, ' ');
      line.pieces.push_back({text.toStdString(), ToStyle(frag.charFormat(), model_.defaultStyle)});
    }
    if (line.pieces.empty())
      line.pieces.push_back({std::string(), ToStyle(b.charFormat(), model_.defaultStyle)});
    lines.push_back(std::move(line));
  }
  bool open = true;
  // For example, blocks "A", "B", "" give lines A and B with the last closed, which matches what
  // Render shows for a closed last line.
  if (!lines.empty() && lines.back().Text().empty()) {  // the block after a final line end
    lines.pop_back();
    open = false;
  }
  if (lines.empty()) open = false;
  model_.SetLines(std::move(lines), open);
  dirty_ = false;
}

// Reads back first, so the scaling applies to the user's edits; an empty report is left alone.
void ReportView::ScaleFonts(int step, double factor) {
  Model();
  if (model_.Empty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The first visible line is remembered by its block number, because Render replaces every block.
  const int firstLine = cursorForPosition(QPoint(0, 0)).blockNumber();
  const int caret = textCursor().position();
  // Painting is held off until the caret and scroll position are restored, so the jump in between
  // is not seen.
  setUpdatesEnabled(false);
  // Renders again only when ScaleReportFonts reports a change.
  if (ScaleReportFonts(model_, step, factor)) Render();
  QTextCursor c(document());
  // Keeps the caret within the document, whose last valid position is characterCount() - 1.
  c.setPosition(std::min(caret, document()->characterCount() - 1));
  setTextCursor(c);
  QTextBlock first = document()->findBlockByNumber(firstLine);
  if (first.isValid()) {
    // Scrolls so that the remembered block's laid-out top edge is at the top of the viewport
    // again.
    verticalScrollBar()->setValue(int(document()->documentLayout()->blockBoundingRect(first).top()));
  }
  setUpdatesEnabled(true);
  QApplication::restoreOverrideCursor();
}

// The object names are the command names that ReportEditCommand acts on. Undo follows the
// document's undo state, Paste needs text on the clipboard, Select All is always enabled, and the
// rest need a selection.
QMenu* ReportView::CreateReportMenu(QWidget* parent) {
  auto* menu = new QMenu(parent);
  struct Item {
    const char* caption;
    const char* name;
  };
  const Item items[] = {{"&Undo", "Undo1"},     {"Cu&t", "Cut1"},       {"&Copy", "Copy1"},
                        {"&Paste", "Paste1"},   {"&Delete", "Delete1"}, {"Select &All", "Select1"}};
  const bool hasSelection = textCursor().hasSelection();
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  const bool clipText = clip && clip->hasText();
  for (const Item& it : items) {
    QAction* a = menu->addAction(QString::fromUtf8(it.caption));
    const QString name = QString::fromUtf8(it.name);
    a->setObjectName(name);
    if (name == QLatin1String("Undo1")) a->setEnabled(document()->isUndoAvailable());
    else if (name == QLatin1String("Paste1")) a->setEnabled(clipText);
    else if (name != QLatin1String("Select1")) a->setEnabled(hasSelection);
    connect(a, &QAction::triggered, this, [this, name] { ReportEditCommand(name, this); });
    if (name == QLatin1String("Undo1") || name == QLatin1String("Delete1")) menu->addSeparator();
  }
  return menu;
}

void ReportView::contextMenuEvent(QContextMenuEvent* e) {
  QMenu* menu = CreateReportMenu(this);
  // Deleted when it closes; popup returns without waiting for a choice.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(e->globalPos());
}

// A single-line entry gets its own equivalents. Otherwise any QTextEdit is acted on, not only a
// ReportView, and any other widget, a null widget or an unknown name does nothing.
void ReportEditCommand(const QString& itemName, QWidget* focused) {
  if (auto* edit = qobject_cast<QLineEdit*>(focused)) {
    if (itemName == QLatin1String("Undo1")) edit->undo();
    else if (itemName == QLatin1String("Cut1")) edit->cut();
    else if (itemName == QLatin1String("Copy1")) edit->copy();
    else if (itemName == QLatin1String("Paste1")) edit->paste();
    else if (itemName == QLatin1String("Delete1")) edit->del();
    else if (itemName == QLatin1String("Select1")) edit->selectAll();
    return;
  }
  // The report the user is in: windows make their report the target whenever they are
  // active, so this is the target in practice, and it is never another window's report.
  QTextEdit* target = qobject_cast<QTextEdit*>(focused);
  if (!target) return;
  if (itemName == QLatin1String("Undo1")) target->undo();
  else if (itemName == QLatin1String("Cut1")) target->cut();
  else if (itemName == QLatin1String("Copy1")) target->copy();
  else if (itemName == QLatin1String("Paste1")) target->paste();
  else if (itemName == QLatin1String("Delete1")) target->textCursor().removeSelectedText();
  else if (itemName == QLatin1String("Select1")) target->selectAll();
}

}  // namespace dorove::gui
