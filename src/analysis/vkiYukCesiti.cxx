/*
 * Keeps load cases as two parallel lists of ids and names, where one index stands for one case;
 * Add and Clear keep both lists the same length.
 */
#include "vkiYukCesiti.h"

#include <QCoreApplication>

#include <algorithm>

vkiYukCesiti::vkiYukCesiti()
{
  const char* const names[] = { "OzYuk", "Kaplama", "Hareket", "Kar", "RuzgarX", "RuzgarY", "Vinc", "DepremX",
    "DepremY" };
  for (const char* name : names)
  {
    // Each name passes through Qt translation, so the stored name depends on the installed
    // translator; ids 0 to 8 come from Add's automatic rule.
    this->Add(QCoreApplication::translate("vkiYukCesiti", name));
  }
}

void vkiYukCesiti::Clear()
{
  this->Idler.clear();
  this->Adlar.clear();
}

void vkiYukCesiti::Add(const QString& name, int id)
{
  if (this->Adlar.contains(name) || (id != -1 && this->Idler.contains(id)))
  {
    this->DebugMesaj(QCoreApplication::translate("vkiYukCesiti", "aynı yukten var:"));
    return;
  }
  if (id == -1)
  {
    // Example: ids 0, 5 and 2 give 6; gaps below the largest id are never filled.
    id = this->Idler.isEmpty() ? 0 : *std::max_element(this->Idler.begin(), this->Idler.end()) + 1;
  }
  this->Idler.append(id);
  this->Adlar.append(name);
}

QString vkiYukCesiti::GetAdi(int id) const
{
  const int index = this->Idler.indexOf(id);
  return index < 0 ? QString() : this->Adlar.at(index);
}

int vkiYukCesiti::GetIdByAdi(const QString& name) const
{
  const int index = this->Adlar.indexOf(name);
  return index < 0 ? -1 : this->Idler.at(index);
}

void vkiYukCesiti::CopyFrom(const vkiYukCesiti& other)
{
  this->Idler = other.Idler;
  this->Adlar = other.Adlar;
}
