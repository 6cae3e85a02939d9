#pragma once
#include <functional>

#include "core/files/DataFile.h"

class QWidget;

namespace dorove::gui {

// The choices of the "Configure Save" dialog.
struct SaveChoices {
  bool selection = false;
  bool names = false;
  bool descriptions = false;
};

// Shows "Configure Save" with the boxes the model enables (ticked at first); false when
// cancelled. Not shown (all choices off) when no box is enabled.
bool ConfigureSave(QWidget* parent, const ConfigureSaveModel& model, SaveChoices& choices);

// Tests answer the dialog instead of showing it. Returns the previous answer.
using ConfigureSaveAnswer = std::function<bool(const ConfigureSaveModel&, SaveChoices&)>;
ConfigureSaveAnswer SetConfigureSaveAnswer(ConfigureSaveAnswer answer);

}  // namespace dorove::gui
