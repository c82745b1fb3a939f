#include "OzellikPencereleri.h"

#include "analysis/vkiYukCesiti.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace OzellikPencereleri
{
QString YukYok()
{
  return QCoreApplication::translate("OzellikPencereleri", "Yük Sayısı 0");
}

QString AnalizYok()
{
  return QCoreApplication::translate("OzellikPencereleri", "\nHenüz Analiz Yapılmad!");
}

QVector<int> Idler(const vkiYukCesiti* cesitler)
{
  QVector<int> idler;
  for (int i = 0; cesitler && i < cesitler->GetSayi(); ++i)
  {
    idler.append(cesitler->GetId(i));
  }
  return idler;
}

QStringList Adlar(const vkiYukCesiti* cesitler, const QVector<int>& idler)
{
  QStringList adlar;
  for (int id : idler)
  {
    adlar << cesitler->GetAdi(id);
  }
  return adlar;
}

void Yaz(QPlainTextEdit* kutu, const QString& metin)
{
  kutu->clear();
  kutu->appendPlainText(metin);
  // The cursor to the start as well, so that the box shows the top also
  // when it is laid out later.
  kutu->moveCursor(QTextCursor::Start);
  kutu->verticalScrollBar()->setValue(0);
}

void Doldur(QComboBox* secim, QPlainTextEdit* metin, const QStringList& adlar)
{
  secim->clear();
  metin->clear();
  const bool var = !adlar.isEmpty();
  if (var)
  {
    // The first entry added becomes current and is shown by the choice's handler.
    secim->addItems(adlar);
    secim->setCurrentIndex(0);
  }
  else
  {
    secim->addItem(YukYok());
  }
  secim->setEnabled(var);
  metin->setEnabled(var);
}
}
