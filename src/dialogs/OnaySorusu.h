/**
 * @file    OnaySorusu.h
 * @brief   The dialogs' "Evet"/"Hayır" confirmation.
 */
#ifndef OnaySorusu_h
#define OnaySorusu_h

class QString;
class QWidget;

/// A warning box with the buttons "Evet" and "Hayır" in this order, "Evet"
/// the default; Escape gives no answer. True when "Evet" was pressed.
bool EvetHayirSor(QWidget* parent, const QString& baslik, const QString& metin);

#endif
