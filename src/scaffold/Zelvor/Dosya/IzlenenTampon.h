/**
 * @class   IzlenenTampon
 * @brief   A read buffer that tells the open's watcher how far the reading
 *          has come, and stops the reading when the watcher says so.
 *
 * The readers pull a file through a QDataStream a few bytes at a time; every
 * few thousand pulls the watcher hears the share of the payload read. Once
 * it answers false every further read fails, so the readers end as they do
 * on a short file, and IsStopped tells the two apart. A step of the readers
 * that reads nothing for a while asks it too (OkumaNabzi::Atim).
 *
 * A reader that moves on past bytes it has not read (a record passed over
 * by its length: QDataStream::skipRawData seeks) never reads them: the
 * payload's inflation drops them (AcilanYuk::Gec).
 */
#ifndef IzlenenTampon_h
#define IzlenenTampon_h

#include "Kayit/OkumaNabzi.h"
#include "Proje/AcilisIzleyicisi.h"
#include "Zelvor/Dosya/AcilanYuk.h"

#include <QBuffer>

class IzlenenTampon : public QBuffer, public OkumaNabzi
{
public:
  /// The watcher to tell (none: a plain buffer).
  void SetWatcher(AcilisIzleyicisi* izleyici) { this->Izleyici = izleyici; }
  /// The buffer's bytes inflated by `yuk` as they are read (none: all
  /// there); a read the inflation cannot give fails, as past the end.
  void SetPayload(AcilanYuk* yuk) { this->Yuk = yuk; }
  /// The rest of the payload inflated: true when it is whole, as stated.
  bool InflateRest();
  /// Whether the watcher stopped the reading.
  bool IsStopped() const { return this->Durdu; }
  /// A seek forward passes over the bytes between.
  bool seek(qint64 pos) override;

protected:
  qint64 readData(char* data, qint64 maxSize) override;
  /// The watcher hears the share read so far; false once it stopped the
  /// reading (true without a watcher).
  bool Surdur() override;

private:
  AcilisIzleyicisi* Izleyici = nullptr;
  AcilanYuk* Yuk = nullptr;
  unsigned Okumalar = 0;
  bool Durdu = false;
};

#endif
