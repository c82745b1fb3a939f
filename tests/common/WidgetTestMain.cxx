// The main of the window tests: one QApplication for the whole run, made
// after the default surface format that VTK's Qt widget needs is set, with
// Qt's Turkish texts as the program has them.
#include "views/QtTurkcesi.h"

#include <QApplication>
#include <QSurfaceFormat>
#include <QVTKOpenGLNativeWidget.h>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
  QSurfaceFormat::setDefaultFormat(QVTKOpenGLNativeWidget::defaultFormat());
  QApplication application(argc, argv);
  InstallQtTurkish(application);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
