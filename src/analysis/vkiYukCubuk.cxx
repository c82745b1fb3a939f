/*
 * Turns a bar load's direction and magnitude into display text.
 */
#include "vkiYukCubuk.h"

#include <QCoreApplication>

namespace
{
QString Tr(const char* text)
{
  return QCoreApplication::translate("vkiYukCubuk", text);
}
}

QString vkiYukCubuk::GetYonAdi() const
{
  const char* const names[] = { "GlobalX", "GlobalY", "GlobalZ", "Local1", "Local2", "Local3" };
  const int yon = this->GetYon();
  // Directions outside 0 to 5 give an empty string.
  return yon >= 0 && yon < 6 ? Tr(names[yon]) : QString();
}

QString vkiYukCubuk::Print(bool withHeader) const
{
  return vkiTaban::Print(withHeader) + Tr("Büyüklüğü: ") + this->BuyuklukMetni() + Tr("\nYönü: ") +
    this->GetYonAdi() + "\n";
}

QString vkiYukCubuk::GetOzet() const
{
  // Scientific form with two decimals, unlike the six significant digits of Print.
  return ", " + QString::number(this->GetBuyukluk(), 'e', 2) + ", " + this->GetYonAdi();
}
