/**
 * @file    OnaySorusu.h
 * @brief   The questions whose Yes destroys elements or discards work.
 *
 * "Hayır" (No) is the default and the answer of Escape: Return or Escape
 * pressed without reading the question leaves everything as it was. Their
 * buttons read "Evet" and "Hayır" without an accelerator: a message box
 * takes a button's key with or without Alt, so a key meant for a menu of
 * the window behind ("A&yarlar" is Alt+Y) must never answer a question
 * that destroys.
 */
#ifndef OnaySorusu_h
#define OnaySorusu_h

#include <QMessageBox>

class QString;
class QWidget;

/// A warning box with the buttons "Evet" and "Hayır" in this order. True
/// when "Evet" was pressed.
bool EvetHayirSor(QWidget* parent, const QString& baslik, const QString& metin);

/// A box with the given icon and the standard buttons Yes and No, which
/// read "Evet" and "Hayır". True when Yes was pressed.
bool YikiciSoru(QWidget* parent, QMessageBox::Icon icon, const QString& baslik, const QString& metin);

#endif
