#include "KomutSiniri.h"

#include "PencereEtkinligi.h"

#include "scaffold/Proje/vkiZelvorProjesi.h"

#include <QByteArray>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPointer>
#include <QVector>

#include <new>

void ThrowIncomplete()
{
  vkiZelvorProjesi::Current()->Degisti();
  std::throw_with_nested(YarimKalanKomut());
}

namespace
{
/// The failure nested in a YarimKalanKomut; null for any other exception.
std::exception_ptr NestedFailure(const std::exception_ptr& error)
{
  try
  {
    std::rethrow_exception(error);
  }
  catch (const YarimKalanKomut& yarim)
  {
    try
    {
      std::rethrow_if_nested(yarim);
    }
    catch (...)
    {
      return std::current_exception();
    }
  }
  catch (...)
  {
  }
  return nullptr;
}
}

QString ErrorReason(const std::exception_ptr& error)
{
  if (const std::exception_ptr ic = NestedFailure(error))
  {
    return ErrorReason(ic);
  }
  try
  {
    std::rethrow_exception(error);
  }
  catch (const std::bad_alloc&)
  {
    return QString::fromUtf8("Bellek yetersiz.");
  }
  catch (const std::exception& e)
  {
    return QString::fromLocal8Bit(e.what());
  }
  catch (...)
  {
  }
  return QString::fromUtf8("Bilinmeyen hata.");
}

QString CommandErrorText(const std::exception_ptr& error)
{
  const QString eksik = NestedFailure(error)
    ? QString::fromUtf8("\n\nİşlem geri alınamadı: proje eksik kalmış olabilir. Kaydetmeden önce denetleyiniz.")
    : QString();
  return QString::fromUtf8("İşlem tamamlanamadı!\n%1%2\n\nProgram çalışmaya devam ediyor.")
    .arg(ErrorReason(error), eksik);
}

void ShowCommandError(const std::exception_ptr& error) noexcept
{
  static bool gosteriliyor = false;
  if (gosteriliyor)
  {
    return;
  }
  gosteriliyor = true;
  try
  {
    const QPointer<QWidget> onde = WindowInFront();
    QMessageBox::critical(onde, QString::fromUtf8("Hata!"), CommandErrorText(error), QMessageBox::Ok);
    ReactivateWindow(onde);
  }
  catch (...)
  {
    // Not even the message could be shown (no memory left for it): the
    // program goes on all the same.
  }
  gosteriliyor = false;
}

namespace
{
/// Calls a window's by-name slots inside RunCommand. Its connections name
/// method ids past QObject's own, as a signal spy's do; such a call reaches
/// qt_metacall, where id k is the k-th slot routed.
class AdliSlotKoprusu final : public QObject
{
public:
  explicit AdliSlotKoprusu(QObject* window)
    : QObject(window)
    , Window(window)
  {
  }

  /// Takes over the form's connection of signal to slot; false (nothing
  /// done) when the form made none.
  bool Route(QObject* sender, const QMetaMethod& signal, const QMetaMethod& slot)
  {
    if (!QObject::disconnect(sender, signal, this->Window, slot))
    {
      return false;
    }
    const int id = this->Slots.size();
    this->Slots.append(slot.methodIndex());
    QMetaObject::connect(
      sender, signal.methodIndex(), this, QObject::staticMetaObject.methodCount() + id, Qt::DirectConnection);
    return true;
  }

  int qt_metacall(QMetaObject::Call call, int id, void** args) override
  {
    id = QObject::qt_metacall(call, id, args);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
    {
      return id;
    }
    if (id < this->Slots.size())
    {
      // The signal's arguments go on as they came: the form connected only
      // slots whose parameters begin the signal's.
      QObject* pencere = this->Window;
      const int slot = this->Slots[id];
      RunCommand(
        [pencere, slot, args]() { QMetaObject::metacall(pencere, QMetaObject::InvokeMetaMethod, slot, args); });
      return -1;
    }
    return id - this->Slots.size();
  }

private:
  QObject* Window;
  QVector<int> Slots;
};
}

void RouteNamedSlots(QObject* window)
{
  QObjectList gonderenler = window->findChildren<QObject*>();
  gonderenler << window;
  auto* kopru = new AdliSlotKoprusu(window);
  const QMetaObject* mo = window->metaObject();
  for (int i = 0; i < mo->methodCount(); ++i)
  {
    const QMetaMethod slot = mo->method(i);
    const QByteArray ad = slot.name();
    if (!ad.startsWith("on_"))
    {
      continue;
    }
    for (QObject* gonderen : gonderenler)
    {
      const QByteArray nesne = gonderen->objectName().toLatin1();
      if (nesne.isEmpty() || !ad.startsWith("on_" + nesne + '_'))
      {
        continue;
      }
      const QByteArray sinyal = ad.mid(nesne.size() + 4);
      const QMetaObject* smo = gonderen->metaObject();
      for (int k = 0; k < smo->methodCount(); ++k)
      {
        const QMetaMethod s = smo->method(k);
        if (s.methodType() == QMetaMethod::Signal && s.name() == sinyal)
        {
          kopru->Route(gonderen, s, slot);
        }
      }
    }
  }
}
