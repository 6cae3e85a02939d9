#pragma once

// Declarations of the Qt widget classes that window headers hold pointers to, so that a
// header names them without pulling in their definitions (the way <iosfwd> serves the
// stream classes). The window's source file includes the full headers it uses.

class QAction;
class QActionGroup;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMouseEvent;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QSpinBox;
class QTabWidget;
