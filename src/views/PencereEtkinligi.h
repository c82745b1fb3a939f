/**
 * @file    PencereEtkinligi.h
 * @brief   Gives a window the keys back after a modal window in front of it
 *          has closed.
 *
 * Without a window manager nobody else does: the X server hands a closed
 * modal window's input focus to the root window; and when something moved
 * the focus to the window behind while the modal one was up, the server
 * keeps it there (Qt's request to hand it to the modal window has no
 * effect), so no focus event ever tells Qt that the window is active
 * again, and Qt matches its shortcuts against no window.
 */
#ifndef PencereEtkinligi_h
#define PencereEtkinligi_h

class QWidget;

/// The window in front for a modal window about to open: the active modal
/// window, else the active window (nullptr when there is none).
QWidget* WindowInFront();

/// Asks the X server for the window's input focus and makes it Qt's active
/// window; nothing for nullptr or a hidden window.
void ReactivateWindow(QWidget* window);

#endif
