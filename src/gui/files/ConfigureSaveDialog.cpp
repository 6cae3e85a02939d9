/*
 * Asks which parts of the data a save should write, or lets tests answer instead. A function-local
 * static holds the test answer. When it is set, ConfigureSave hands it the model and the choices
 * preset to the enabled boxes, and returns its result without showing a window.
 */
#include "gui/files/ConfigureSaveDialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/Help.h"

namespace dorove::gui {

namespace {
ConfigureSaveAnswer& Answer() {
  // One answer for the whole program, made on first use and empty until a test sets one.
  static ConfigureSaveAnswer answer;
  return answer;
}
}  // namespace

ConfigureSaveAnswer SetConfigureSaveAnswer(ConfigureSaveAnswer answer) {
  ConfigureSaveAnswer previous = Answer();
  // Swapping returns the earlier answer so that a test can put it back; an empty function brings
  // back the real dialog.
  Answer() = std::move(answer);
  return previous;
}

bool ConfigureSave(QWidget* parent, const ConfigureSaveModel& model, SaveChoices& choices) {
  // Reset first so that a model with no choices returns true with every choice off.
  choices = SaveChoices{};
  if (!model.HasChoices()) return true;
  // Preset to the enabled boxes, so the test answer and the dialog start from the same ticks.
  choices = SaveChoices{model.selectionEnabled, model.namesEnabled, model.descriptionsEnabled};
  if (Answer()) return Answer()(model, choices);

  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("Configure Save"));
  auto* layout = new QVBoxLayout(&dialog);
  auto box = [&](const char* caption, bool enabled) {
    auto* b = new QCheckBox(QString::fromUtf8(caption), &dialog);
    b->setEnabled(enabled);
    b->setChecked(enabled);
    layout->addWidget(b);
    return b;
  };
  QCheckBox* selection = box("Save Selection Only", model.selectionEnabled);
  QCheckBox* names = box("Save Variable Names", model.namesEnabled);
  QCheckBox* descriptions = box("Save Descriptions", model.descriptionsEnabled);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help,
                                       &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(buttons, &QDialogButtonBox::helpRequested, &dialog, [] { ShowHelpTopic(7200); });
  layout->addWidget(buttons);
  // Fixed size, at least 260 pixels wide, with the height taken from the layout.
  dialog.setFixedSize(dialog.sizeHint().expandedTo(QSize(260, 0)));
  // Cancel or closing returns false with the choices still at the enabled preset.
  if (dialog.exec() != QDialog::Accepted) return false;
  // A disabled box starts unticked and cannot be changed, so its choice is always false.
  choices = SaveChoices{selection->isChecked(), names->isChecked(), descriptions->isChecked()};
  return true;
}

}  // namespace dorove::gui
