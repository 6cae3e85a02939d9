/*
 * Saves, copies and prints a QCustomPlot graph. SaveGraph asks for a file name, picks the picture
 * format from its extension, asks for JPEG options when needed and writes the file with
 * SavePlotPicture. CopyGraph puts a bitmap and an SVG rendering on the clipboard. PrintGraph runs
 * a print preview. The JPEG options dialog and the print preview can each be replaced by an answer
 * function stored with SetJpegOptionsAnswer or SetPrintPreviewAnswer, which return the function
 * they replace.
 */
#include "gui/output/GraphOutput.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "charting/PictureExport.h"
#include "core/common/UserPrompts.h"
#include "gui/app/AppContext.h"
#include "gui/common/FileDialogs.h"
#include "gui/common/QtUserPrompts.h"
#include "gui/output/Notice.h"
#include "gui/output/ReportOutput.h"
#include "gui/widgets/WindowPieces.h"

namespace dorove::gui {

namespace {

// Function-local statics: an empty answer means the real dialog is shown.
JpegOptionsAnswer& JpegAnswer() {
  static JpegOptionsAnswer answer;
  return answer;
}
PrintPreviewAnswer& PreviewAnswer() {
  static PrintPreviewAnswer answer;
  return answer;
}

// The last JPEG options chosen in this run.
JpegOptions& LastJpegOptions() {
  static JpegOptions options;
  return options;
}

}  // namespace

// The previous answer is returned, so the caller can put it back.
JpegOptionsAnswer SetJpegOptionsAnswer(JpegOptionsAnswer answer) {
  JpegOptionsAnswer previous = JpegAnswer();
  JpegAnswer() = std::move(answer);
  return previous;
}

PrintPreviewAnswer SetPrintPreviewAnswer(PrintPreviewAnswer answer) {
  PrintPreviewAnswer previous = PreviewAnswer();
  PreviewAnswer() = std::move(answer);
  return previous;
}

bool AskJpegOptions(QWidget* parent, JpegOptions& options) {
  // A stored answer decides alone and may change `options`; its result is returned as the dialog's
  // would be.
  if (JpegAnswer()) return JpegAnswer()(options);
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("JPEG Options"));
  auto* quality = new QSpinBox(&dialog);
  // The dialog starts from the values in `options` and writes them back only on OK; Cancel returns
  // false and leaves them unchanged.
  quality->setRange(1, 100);
  quality->setValue(options.quality);
  auto* grey = new QCheckBox(QStringLiteral("&Gray scale"), &dialog);
  grey->setChecked(options.grayScale);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("% &Quality:"), quality);
  form->addRow(grey);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addLayout(form);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  options.quality = quality->value();
  options.grayScale = grey->isChecked();
  return true;
}

void SaveGraph(QWidget* parent, QCustomPlot& plot) {
  const PromptOwnerScope owner(parent);
  FileDialogRequest r;
  r.save = true;
  r.caption = QStringLiteral("Save Graph");
  r.filters = QStringList{QStringLiteral("PNG Pictures (*.png)"), QStringLiteral("JPEG Pictures (*.jpg *.jpeg)"),
                          QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("SVG Pictures (*.svg)"),
                          QStringLiteral("PDF Documents (*.pdf)"),
                          QStringLiteral("All (*.png *.jpg *.jpeg *.bmp *.svg *.pdf)")};
  r.defaultSuffix = QStringLiteral("png");
  const QString path = AskFileName(parent, r);
  // An empty name means the file dialog was cancelled.
  if (path.isEmpty()) return;
  const charting::PictureFormat format = charting::PictureFormatOf(path);
  // The extension maps to none of the formats offered, so nothing is written.
  if (format == charting::PictureFormat::Invalid) {
    Prompts().ErrorBox("File Extension Not Valid!");
    return;
  }
  charting::PictureOptions o;
  o.width = plot.width();
  o.height = plot.height();
  o.dataFile = TheWorkspace().data.DataFilename;  // never replaced by a picture
  if (format == charting::PictureFormat::Jpeg) {
    // JPEG options start from the last ones accepted in this run and are kept only when accepted;
    // cancelling them cancels the save.
    JpegOptions jpeg = LastJpegOptions();
    if (!AskJpegOptions(parent, jpeg)) return;
    LastJpegOptions() = jpeg;
    o.jpegQuality = jpeg.quality;
    o.grayScale = jpeg.grayScale;
  }
  QString message;
  {
    // The busy cursor lasts only while the picture is written, not while the error box is shown.
    BusyCursor busy;
    message = charting::SavePlotPicture(plot, path, o);
  }
  // An empty message means the picture was saved.
  if (!message.isEmpty()) Prompts().ErrorBox(message.toStdString());
}

void CopyGraph(QCustomPlot& plot) {
  {
    BusyCursor busy;
    // QClipboard::setMimeData takes ownership of the data.
    auto* data = new QMimeData;
    data->setImageData(plot.toPixmap().toImage());
    charting::PictureOptions o;
    o.width = plot.width();
    o.height = plot.height();
    // The same graph also goes on the clipboard as SVG, at the plot's on-screen size.
    data->setData(QStringLiteral("image/svg+xml"), charting::RenderPicture(plot, charting::PictureFormat::Svg, o));
    QApplication::clipboard()->setMimeData(data);
  }
  ShowNotice(QStringLiteral("Graph Copied to Clipboard!"), 2);
}

void PrintGraph(QWidget* parent, QCustomPlot& plot) {
  const PromptOwnerScope owner(parent);
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(PrintJobTitle());
  // One paint callback serves both the stored answer and the preview's paintRequested signal.
  const std::function<void(QPrinter*)> paint = [&plot](QPrinter* p) { charting::PrintPlotPage(plot, *p); };
  if (PreviewAnswer()) {
    PreviewAnswer()(printer, paint);
  } else {
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Print Preview"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
    preview.exec();
  }
  // The plot is drawn again once printing or the preview is over.
  plot.replot();
}

}  // namespace dorove::gui
