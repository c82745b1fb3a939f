/*
 * Implements the reference counting, naming, printing and debug output of every analysis object.
 */
#include "vkiTaban.h"

#include <QDebug>

void vkiTaban::Register()
{
  this->ReferenceCount.fetch_add(1, std::memory_order_relaxed);
}

void vkiTaban::UnRegister()
{
  // The last release sees every write made before the others' releases.
  if (this->ReferenceCount.fetch_sub(1, std::memory_order_acq_rel) <= 1)
  {
    // fetch_sub returns the count before the drop, so a result of 1 means this call took it to 0.
    this->Delete();
  }
}

void vkiTaban::Release()
{
  this->UnRegister();
}

void vkiTaban::Delete()
{
  delete this;
}

const char* vkiTaban::GetClassName() const
{
  return "vkiTaban";
}

QString vkiTaban::Print(bool withHeader) const
{
  if (!withHeader)
  {
    return QString();
  }
  // Prints the address in hex, padded with zeros to at least eight digits.
  return QString("Type: ") + this->GetClassName() + "\n" +
    QString("Adres: %1\n").arg(reinterpret_cast<quintptr>(this), 8, 16, QChar('0'));
}

void vkiTaban::DebugMesaj(const QString& text) const
{
  if (this->Debug)
  {
    qDebug().noquote() << text;
  }
}
