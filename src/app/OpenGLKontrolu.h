/**
 * @file    OpenGLKontrolu.h
 * @brief   The graphics check before any window: the program needs
 *          OpenGL 3.1 or newer.
 */
#ifndef OpenGLKontrolu_h
#define OpenGLKontrolu_h

#include <QString>

/// The reason for refusing to start for a driver that has OpenGL or not
/// and reports these version flags (QGLFormat::OpenGLVersionFlags); empty
/// when the driver offers OpenGL 3.1 or newer.
QString OpenGLReason(bool hasOpenGL, int flags);
/// Asks the graphics driver and fills the reason (emptied first).
void CheckOpenGL(QString& reason);

#endif
