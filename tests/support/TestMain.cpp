#include <gtest/gtest.h>

#ifdef QT_GUI_LIB
#include <QApplication>
#endif

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
#ifdef QT_GUI_LIB
  QApplication app(argc, argv);
#endif
  return RUN_ALL_TESTS();
}
