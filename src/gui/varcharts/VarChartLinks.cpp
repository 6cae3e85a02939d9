#include "gui/varcharts/VarChartLinks.h"

#include "gui/app/AppContext.h"

namespace dorove::gui {

VarChartSession& TheVarChartSession() {
  static VarChartSession session(TheWorkspace());
  return session;
}

int& VarChartBuildCount() {
  static int count = 0;
  return count;
}

// Until the analysis window lands.
void ShowChartInfoForm(QWidget*, const QString&) { NotAvailableYet(QStringLiteral("Chart Information")); }

}  // namespace dorove::gui
