/**
 * @file    OzellikPencereleri.h
 * @brief   What the node and bar property windows share: the texts for no
 *          load and no result, the names of a load-case list, and filling a
 *          load-case choice with its text box.
 */
#ifndef OzellikPencereleri_h
#define OzellikPencereleri_h

#include <QStringList>
#include <QVector>

class QComboBox;
class QPlainTextEdit;
class vkiYukCesiti;

namespace OzellikPencereleri
{
/// The single entry of a choice without loads: "Yük Sayısı 0".
QString YukYok();
/// The text for a case without a result: "\nHenüz Analiz Yapılmad!".
QString AnalizYok();
/// The ids of a list in list order (none for no list).
QVector<int> Idler(const vkiYukCesiti* cesitler);
/// The names of these ids of the list.
QStringList Adlar(const vkiYukCesiti* cesitler, const QVector<int>& idler);
/// Replaces the box's text, shown from its first line: appending alone
/// leaves the box scrolled to the text's end.
void Yaz(QPlainTextEdit* kutu, const QString& metin);
/// Clears the choice and its text box and fills the choice with the names:
/// with names, both enabled and the first chosen (which shows it); without,
/// the single entry "Yük Sayısı 0" and both disabled.
void Doldur(QComboBox* secim, QPlainTextEdit* metin, const QStringList& adlar);
}

#endif
