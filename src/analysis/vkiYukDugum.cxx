/*
 * Turns a nodal load's direction and magnitude into display text.
 */
#include "vkiYukDugum.h"

#include <QCoreApplication>

QString vkiYukDugum::GetYonAdi() const
{
  const char* const names[] = { "FX", "FY", "FZ", "MX", "MY", "MZ" };
  const int yon = this->GetYon();
  // Axis names are not translated; only an unknown direction gives the fixed text.
  return yon >= 0 && yon < 6 ? QString(names[yon]) : QString("hata");
}

QString vkiYukDugum::Print(bool withHeader) const
{
  return vkiTaban::Print(withHeader) + QCoreApplication::translate("vkiYukDugum", "Büyüklüğü: ") +
    this->BuyuklukMetni() + QCoreApplication::translate("vkiYukDugum", "\nYonü: ") + this->GetYonAdi() + "\n";
}
