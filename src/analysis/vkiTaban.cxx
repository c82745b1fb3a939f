#include "vkiTaban.h"

#include <QDebug>

void vkiTaban::Register()
{
  ++this->ReferenceCount;
}

void vkiTaban::UnRegister()
{
  if (--this->ReferenceCount <= 0)
  {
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
