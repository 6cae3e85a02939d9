#pragma once
#include <QString>

namespace dorove::gui {

// The name the setup window gives itself as the caller of the windows it opens.
inline const QString VarSetupFormName = QStringLiteral("Variables Chart Setup Form");
inline constexpr int HelpTopicVarSetup = 3700;

}  // namespace dorove::gui
